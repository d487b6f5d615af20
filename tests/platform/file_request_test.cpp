/*
 * Tests File_Request_Slots, which hold at most one pending path per window name and action. Post
 * replaces an existing slot and puts it last. Take hands out a path once and removes its slot,
 * while Cancel drops one slot and Clear drops all.
 */
#include "platform/file_request.h"

#include <gtest/gtest.h>

namespace {

using enum File_Action;

TEST(File_Request_Slots, OneSlotPerWindowAndAction) {
  File_Request_Slots requests;
  requests.Post({"frm_a", Open, "a1"});
  requests.Post({"frm_a", Save, "a2"});
  requests.Post({"frm_b", Open, "b1"});
  requests.Post({"frm_a", Open, "a3"});  // replaces a1

  ASSERT_EQ(requests.All().size(), 3u);
  // After a3 replaces a1, the order is a2, b1, a3.
  EXPECT_EQ(requests.All().back().path, "a3") << "the name posted last stands last";
  struct Take {
    const char* target;
    File_Action action;
    std::optional<std::string> path;
  };
  const Take takes[] = {
      {"frm_b", Save, std::nullopt},  // another action of a window with a request
      {"frm_c", Open, std::nullopt},  // a window without any
      {"frm_a", Open, "a3"},
      {"frm_a", Open, std::nullopt},  // taken once only
      {"frm_a", Save, "a2"},
      {"frm_b", Open, "b1"},
  };
  // Each slot is taken once; after these takes nothing remains.
  for (const Take& t : takes) EXPECT_EQ(requests.Take(t.target, t.action), t.path) << t.target;
  EXPECT_TRUE(requests.All().empty());
}

TEST(File_Request_Slots, CancelDropsOneSlotAndClearDropsAll) {
  File_Request_Slots requests;
  requests.Post({"frm_a", Open, "a1"});
  requests.Post({"frm_a", Save, "a2"});
  requests.Post({"frm_b", Save, "b2"});
  requests.Cancel("frm_a", Open);
  // Cancelling a slot that is not there does nothing.
  requests.Cancel("frm_c", Save);  // nothing waits there
  EXPECT_FALSE(requests.Waiting("frm_a", Open));
  EXPECT_TRUE(requests.Waiting("frm_a", Save));
  EXPECT_TRUE(requests.Waiting("frm_b", Save));
  requests.Clear();
  EXPECT_TRUE(requests.All().empty());
  EXPECT_FALSE(requests.Waiting("frm_b", Save));
}

}  // namespace
