/*
 * Checks that a Box_Recorder captures each Warning_Box's text and title, and that ending an inner
 * recorder hands the boxes back to the outer one.
 */
#include <gtest/gtest.h>

#include "platform/message_box.h"

TEST(MessageBox, RecorderTakesTheBoxAndNestedRecordersRestore) {
  Box_Recorder outer;
  {
    Box_Recorder inner;
    Warning_Box("inner text", "Operate prompt");
    ASSERT_EQ(inner.boxes().size(), 1u);
    EXPECT_EQ(inner.boxes()[0].title, "Operate prompt");
  }
  Warning_Box("outer text", "操作提示");
  ASSERT_EQ(outer.boxes().size(), 1u);
  EXPECT_EQ(outer.boxes()[0].text, "outer text");
  EXPECT_EQ(outer.boxes()[0].title, QString::fromUtf8("操作提示"));
}
