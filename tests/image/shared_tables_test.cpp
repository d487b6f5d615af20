/*
 * Checks that Link_Head holds the expected eight-byte opening frame.
 */
#include <gtest/gtest.h>

#include "image/shared_tables.h"

TEST(SharedTables, LinkHeadIsTheOpeningFrame) {
  const std::array<int, 8> expected{0x55, 0x20, 0x16, 0x08, 0x01, 0xFF, 0xDC, 0x02};
  EXPECT_EQ(Link_Head, expected);
}
