/*
 * Tests Replies_To_Rows, which copies each reply row's 64 data bytes into four 16-cell image rows,
 * for a list of runs of {table, first reply, count, first image row}. Either every reply of every
 * run fits and is copied, or the image is left as it was. The Replies fixture fills two tables
 * with replies that have their 'X' at 1. It presets every image cell to Untouched, so written
 * cells show.
 */
#include <gtest/gtest.h>

#include <memory>

#include "image/radio_memory.h"
#include "link/protocol.h"
#include "link/reply_rows.h"

namespace {

// 0x1FF is above any byte, so no copied cell can equal it.
constexpr Cell Untouched = 0x1FF;

// Two reply tables whose every row is a well-formed reply (0x06, 'X', ...) with its own
// data bytes, and an image that shows which cells were written.
struct Replies {
  Replies() {
    for (Rx_Table* table : {&records, &names})
      for (int b = 0; b < int(table->size()); ++b) {
        auto& row = (*table)[b];
        row.fill(0);
        // Values stay below 0x50, so none is 0x58. The 'X' set at index 1 is then the only head,
        // and the data start at 5. The names table is offset by 40 so its values differ from the
        // records table's.
        for (int i = 0; i < 69; ++i) row[i] = Cell((b * 7 + i + (table == &names ? 40 : 0)) % 0x50);
        row[0] = 0x06;
        row[1] = Byte_Write;
      }
    for (auto& row : image) row.fill(Untouched);
  }
  bool Image_Untouched() const {
    for (const auto& row : image)
      for (Cell c : row)
        if (c != Untouched) return false;
    return true;
  }
  // A head at byte `head`, and no 'X' before it.
  static void Head_At(Rx_Row& row, int head) {
    // Clearing 0..5 removes the 'X' at 1 when the new head is placed later.
    for (int i = 0; i <= 5; ++i) row[i] = 0;
    row[head] = Byte_Write;
  }

  Rx_Table records{};
  Rx_Table names{};
  Image_Table image{};
};

TEST(Reply_Rows, EveryReplyFillsItsFourRows) {
  auto w = std::make_unique<Replies>();
  Replies::Head_At(w->records[3], 0);  // no leading 0x06: data from byte 4
  Replies::Head_At(w->records[4], 3);  // the data end in the row's two unwritten zero entries
  // Records 1..50 go to image rows 0..199, and names 2..51 go to rows 256..455.
  ASSERT_TRUE(Replies_To_Rows(w->image, {{w->records, 1, 50, 0}, {w->names, 2, 50, 256}}));
  for (int k = 0; k < 50; ++k)
    for (int i = 0; i < 64; ++i) {
      const Rx_Row& record = w->records[1 + k];
      const Rx_Row& name = w->names[2 + k];
      ASSERT_EQ(w->image[4 * k + i / 16][i % 16], record[Block_Data_Start(record) + i]) << k << " " << i;
      ASSERT_EQ(w->image[256 + 4 * k + i / 16][i % 16], name[Block_Data_Start(name) + i]) << k << " " << i;
    }
  EXPECT_EQ(w->image[8][0], w->records[3][4]);
  // Row 15 is the last row of records[4], whose head at 3 starts its data at 7. Its 64th byte is
  // entry 70, one of the zeros from fill(0).
  EXPECT_EQ(w->image[15][15], 0);
  EXPECT_EQ(w->image[200][0], Untouched);
  EXPECT_EQ(w->image[456][0], Untouched);
  EXPECT_EQ(w->image[0][16], Untouched) << "column 16 is never written";
}

TEST(Reply_Rows, AnyReplyThatDoesNotFitWritesNothing) {
  struct Case {
    const char* name;
    int bad_table;  // 0 records, 1 names, -1 none
    int bad_row;
    int head;
    int first_name, name_count, first_name_row;  // the second run
  };
  // A head at 4 starts the data at 8, and 8 + 64 = 72 entries is more than the row's 71. Each case
  // also carries the good first run, which is not written either.
  const Case cases[] = {
      {"head at 4 in the first reply", 0, 1, 4, 2, 50, 256},
      {"head at 5 in the last reply of the last run", 1, 51, 5, 2, 50, 256},
      {"replies past the table", -1, 0, 0, 250, 8, 256},
      {"rows past the image", -1, 0, 0, 2, 2, Image_Rows - 7},
      {"a negative count", -1, 0, 0, 2, -1, 256},
      {"a negative first reply", -1, 0, 0, -1, 2, 256},
      {"a negative first row", -1, 0, 0, 2, 2, -4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto w = std::make_unique<Replies>();
    if (c.bad_table >= 0) Replies::Head_At((c.bad_table == 0 ? w->records : w->names)[c.bad_row], c.head);
    EXPECT_FALSE(Replies_To_Rows(w->image, {{w->records, 1, 50, 0},
                                            {w->names, c.first_name, c.name_count, c.first_name_row}}));
    EXPECT_TRUE(w->Image_Untouched());
  }
}

TEST(Reply_Rows, TheLastReplyAndTheLastRowFit) {
  auto w = std::make_unique<Replies>();
  // With the head at 1, the last data byte is entry 5 + 63 = 68, and it lands in the image's last
  // cell.
  EXPECT_TRUE(Replies_To_Rows(w->image, {{w->records, 256, 1, Image_Rows - 4}}));
  EXPECT_EQ(w->image[Image_Rows - 1][15], w->records[256][68]);
  EXPECT_EQ(w->image[Image_Rows - 5][15], Untouched);
  // A count of 0 is accepted and writes nothing.
  EXPECT_TRUE(Replies_To_Rows(w->image, {{w->records, 1, 0, 0}}));
  EXPECT_EQ(w->image[0][0], Untouched);
}

}  // namespace
