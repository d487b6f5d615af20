#include <gtest/gtest.h>

#include "editors/channels/chann_codec.h"
#include "editors/channels/chann_rows.h"
#include "image/image_map.h"
#include "platform/grid.h"
#include "tests/support/program_state_fixture.h"

namespace {

// Each test gets 16 columns and 202 rows, header row 0 plus rows 1 to 201, with every data cell
// set to "x".
class ChannRows : public Program_State_Fixture {
 protected:
  void SetUp() override {
    grid.set_format_string("^0|^1|^2|^3|^4|^5|^6|^7|^8|^9|^10|^11|^12|^13|^14|^15");
    grid.set_rows(202);
    for (int r = 1; r <= 201; ++r)
      for (int c = 0; c < Chann_Cols; ++c) grid.set_cell_text(r, c, "x");
  }
  // Gathers all Chann_Cols texts of one row so a whole row is compared in one expectation.
  QStringList Row_Texts(int r) const {
    QStringList texts;
    for (int c = 0; c < Chann_Cols; ++c) texts << grid.cell_text(r, c);
    return texts;
  }
  // True only if every cell of the line equals v; the tests use it with 0xFF to check that a
  // record or name line was wiped.
  static bool All(const Image_Line& line, Cell v) {
    for (int c = 0; c < Image_Cols; ++c)
      if (line[c] != v) return false;
    return true;
  }
  Grid grid;
};

TEST_F(ChannRows, RefreshDrawsTheRowAndKeepsTheCurrentCell) {
  grid.set_row(9);
  grid.set_col(4);
  // The literal has seven characters and its terminating zero, so c = 7 stores 0xFF; the space at
  // index 2 does not appear in the drawn name "ABCD12".
  for (int c = 0; c < 8; ++c) Memory.Radio_Image[256][c] = "AB CD12"[c] ? Cell("AB CD12"[c]) : Cell(0xFF);
  Chann_Row_Refresh(grid, 1);
  // Column 0 keeps "x": the refresh leaves the number column to others.
  EXPECT_EQ(Row_Texts(1), (QStringList{"x", "VHF/UHF ", "155.02500", "155.02500", "67.0", "67.0", "HIGH", "W",
                                       "OFF", "OFF", "ON", "1", "OFF", "QT", "OFF", "ABCD12"}));
  EXPECT_EQ(grid.row(), 9);
  EXPECT_EQ(grid.col(), 4);
}

// Record 7 is a copy of record 0 except for a first byte of 0xFF, which makes it no channel: the
// row is drawn empty and both the record and its name line, which held 'A', are wiped.
TEST_F(ChannRows, AMissingChannelIsEmptiedWithItsRecords) {
  Memory.Radio_Image[7] = Memory.Radio_Image[0];
  Memory.Radio_Image[7][0] = 0xFF;
  Memory.Radio_Image[263][0] = 'A';
  Chann_Row_Refresh(grid, 8);
  EXPECT_EQ(Row_Texts(8), (QStringList{"x", "", "", "", "", "", "", "", "", "", "", "", "", "", "", ""}));
  EXPECT_TRUE(All(Memory.Radio_Image[7], 0xFF));
  EXPECT_TRUE(All(Memory.Radio_Image[263], 0xFF));

  // The spare row reads image rows 200 and 456.
  Memory.Radio_Image[456][0] = 'A';
  Chann_Row_Refresh(grid, 201);
  EXPECT_EQ(grid.cell_text(201, Col_Band), "");
  EXPECT_TRUE(All(Memory.Radio_Image[456], 0xFF));
}

TEST_F(ChannRows, DeleteClearAndDefault) {
  Chann_Row_Refresh(grid, 2);
  Chann_Delete(grid, 2);
  // After a delete only the two frequency cells keep their text; every other drawn cell is empty.
  EXPECT_EQ(Row_Texts(2), (QStringList{"x", "", "136.10000", "136.10000", "", "", "", "", "", "", "", "", "", "", "", ""}));
  EXPECT_TRUE(All(Memory.Radio_Image[1], 0xFF));
  EXPECT_TRUE(All(Memory.Radio_Image[257], 0xFF));

  Memory.Radio_Image[258][0] = 'A';
  Chann_Row_Refresh(grid, 3);
  Chann_Clear_Keep_Band(grid, 3);
  EXPECT_EQ(Row_Texts(3), (QStringList{"x", "VHF/UHF ", "", "", "", "", "", "", "", "", "", "", "", "", "", ""}));
  EXPECT_TRUE(All(Memory.Radio_Image[2], 0xFF));
  EXPECT_TRUE(All(Memory.Radio_Image[258], 0xFF));

  // Image row 300 is row 45's name line; the mark shows that the default wipes the name.
  Memory.Radio_Image[300][3] = 0x41;
  Chann_Set_Default(grid, 45);
  // Columns 1 to 3 keep "x" and byte 0 stays 0xFF: the default writes options only, bytes 8 to 14
  // as zero and byte 15 as 0x04.
  EXPECT_EQ(Row_Texts(45), (QStringList{"x", "x", "x", "x", "OFF", "OFF", "HIGH", "W", "OFF", "OFF", "ON", "1", "OFF",
                                        "QT", "OFF", ""}));
  EXPECT_EQ(Memory.Radio_Image[44][0], 0xFF);  // the frequencies are the caller's
  for (int b = 8; b <= 14; ++b) EXPECT_EQ(Memory.Radio_Image[44][b], 0) << b;
  EXPECT_EQ(Memory.Radio_Image[44][15], 0x04);
  EXPECT_TRUE(All(Memory.Radio_Image[300], 0xFF));
}

// The decode takes a block, a grid row and an offset into the block, and writes only the grid name
// cell. A first code of 0xFF gives an empty name, and row 6 keeps the other cells the refresh
// drew.
TEST_F(ChannRows, NameFromAReceivedBlockLeavesTheImage) {
  const Image_Table before = Memory.Radio_Image;
  Rx_Table Rx_Block2{};
  const int line[] = {0x01, 0x02, 0x11, 0x12, 0xFB, 0xFD, 0xFF, 0xFF};
  for (int i = 0; i < 8; ++i) Rx_Block2[3][5 + 16 + i] = Cell(line[i]);
  Rx_Block2[3][5 + 32] = 0xFF;
  Chann_Row_Refresh(grid, 6);
  Name_Frame_Decode(grid, Rx_Block2, 3, 5, 16);
  Name_Frame_Decode(grid, Rx_Block2, 3, 6, 32);
  EXPECT_EQ(grid.cell_text(5, Col_Name), "12AB+-");
  EXPECT_EQ(grid.cell_text(6, Col_Name), "");
  EXPECT_EQ(grid.cell_text(6, Col_Scr), "OFF");
  EXPECT_EQ(Memory.Radio_Image, before);
}

}  // namespace
