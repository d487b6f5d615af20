/*
 * Checks the start-up bytes that each default builder leaves in the shared Memory image, region by
 * region, against literal rows, and checks the writers that store two-tone and FM values.
 * Image_Row_Of copies the Image_Cols bytes of one row so a whole row compares as a vector, and
 * Fill and Cat assemble the expected rows. The Regions fixture restores Current_Model after each
 * test, because one test switches Memory to the second model and resets it, which changes row 251
 * for every later test.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "image/channel_region.h"
#include "image/fm_region.h"
#include "image/image_map.h"
#include "image/option_region.h"
#include "image/radio_memory.h"
#include "image/signal_regions.h"
#include "image/tuning_table.h"
#include "tests/image/memory_fixture.h"

namespace {

using Row = std::vector<int>;

Row Image_Row_Of(int r) {
  return Row(Memory.Radio_Image[r].begin(), Memory.Radio_Image[r].begin() + Image_Cols);
}

// n copies of v.
Row Fill(int n, int v) { return Row(n, v); }
Row Cat(std::initializer_list<Row> parts) {
  Row out;
  for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}

class Regions : public Memory_Fixture {
 protected:
  void TearDown() override { Memory.Current_Model = &Model_RM5120K; }
};

// The whole start-up image against the region map: the map covers every row once, and
// rows it marks as holding nothing are 255 everywhere.
TEST_F(Regions, StartupImageFollowsTheRegionMap) {
  // Regions must follow one another with no gap or overlap: the first starts at row 0, each
  // first_row is the previous last_row plus one, and the last must end at Image_Rows - 1.
  int next = 0;
  for (const auto& region : Image_Region_Map()) {
    ASSERT_EQ(region.first_row, next) << region.content;
    ASSERT_LE(region.first_row, region.last_row);
    next = region.last_row + 1;
    bool all_empty = true;
    for (int r = region.first_row; r <= region.last_row; ++r) {
      for (int c = 0; c < Image_Cols; ++c) {
        ASSERT_GE(Memory.Radio_Image[r][c], 0);
        ASSERT_LE(Memory.Radio_Image[r][c], 255);
        if (Memory.Radio_Image[r][c] != 255) all_empty = false;
      }
    }
    // A region with defaults must hold at least one byte other than 255, and a region without them
    // must be 255 throughout.
    EXPECT_EQ(all_empty, !region.holds_defaults) << region.content;
  }
  EXPECT_EQ(next, Image_Rows);
}

TEST_F(Regions, ChannelDefaults) {
  struct Case {
    int channel;
    Row bytes;
  } cases[] = {
      {0, {0x00, 0x25, 0x50, 0x15, 0x00, 0x25, 0x50, 0x15, 0x9E, 0x02, 0x9E, 0x02, 0, 0, 0, 4}},
      {1, {0x00, 0x00, 0x61, 0x13, 0x00, 0x00, 0x61, 0x13, 0xE8, 0x03, 0xE8, 0x03, 0, 0, 0, 4}},
      {2, {0x00, 0x50, 0x39, 0x17, 0x00, 0x50, 0x39, 0x17, 0xF9, 0x04, 0xF9, 0x04, 0, 0, 0, 4}},
      {3, {0x00, 0x25, 0x00, 0x40, 0x00, 0x25, 0x00, 0x40, 0xF3, 0x07, 0xF3, 0x07, 0, 0, 0, 4}},
      {4, {0x00, 0x50, 0x99, 0x47, 0x00, 0x50, 0x99, 0x47, 0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0, 4}},
      {5, {0x00, 0x00, 0x65, 0x43, 0x00, 0x00, 0x65, 0x43, 0xC7, 0x09, 0xC7, 0x09, 0, 0, 0, 4}},
      {6, {0x00, 0x00, 0x55, 0x15, 0x00, 0x00, 0x55, 0x15, 0xD2, 0x00, 0xD2, 0x00, 0, 0, 0, 4}},
      {199, {0x00, 0x25, 0x06, 0x48, 0x00, 0x25, 0x06, 0x48, 0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0, 4}},
  };
  for (const auto& c : cases) EXPECT_EQ(Image_Row_Of(Channel_Row(c.channel)), c.bytes) << c.channel;
  // Rows 7 to 198 are 255 at start-up, as is every channel's name row.
  for (int ch = 7; ch <= 198; ++ch) EXPECT_EQ(Image_Row_Of(ch), Fill(16, 255)) << ch;
  for (int ch = 0; ch < 200; ++ch) EXPECT_EQ(Image_Row_Of(Name_Row(ch)), Fill(16, 255)) << ch;
}

TEST_F(Regions, ChannelDefaultKeepsNames) {
  Memory.Radio_Image[Name_Row(3)][0] = 'A';
  Memory.Radio_Image[Channel_Row(50)][0] = 0x12;
  // Reloading channel defaults rewrites channel rows, so channel 50 goes back to 255, but leaves
  // name rows alone and the 'A' survives.
  Chann_Default_Load(Memory.Radio_Image);
  EXPECT_EQ(Memory.Radio_Image[Name_Row(3)][0], 'A');
  EXPECT_EQ(Image_Row_Of(50), Fill(16, 255));
}

TEST_F(Regions, OptionDefaults) {
  // Each item's default must be in both the image cell for its offset and Opt_Data; an item tied
  // to a control must default below its entry count.
  for (const auto& item : Opt_Table()) {
    EXPECT_EQ(Memory.Radio_Image[Opt_Row(item.offset)][Opt_Col(item.offset)], item.default_value)
        << item.offset;
    EXPECT_EQ(Memory.Opt_Data[item.offset], item.default_value);
    if (item.control) {
      EXPECT_LT(item.default_value, item.entries) << item.control;
    }
  }
  EXPECT_EQ(Memory.Radio_Image[Opt_Row(Opt_Offset::Tot)][Opt_Col(Opt_Offset::Tot)], 3);
  EXPECT_EQ(Memory.Radio_Image[Opt_Row(Opt_Offset::Dtmf_Gain)][Opt_Col(Opt_Offset::Dtmf_Gain)], 20);
  EXPECT_EQ(Memory.Radio_Image[Opt_Row(132)][Opt_Col(132)], 31);
  // Offsets 58 to 131 and 134 to 207 have no default and hold 0 at start-up, as the range ends and
  // one middle value show.
  for (int i : {58, 100, 131, 134, 207}) EXPECT_EQ(Memory.Radio_Image[Opt_Row(i)][Opt_Col(i)], 0) << i;
  EXPECT_EQ(Image_Row_Of(237), Cat({{8, 10, 8, 10, 8}, Fill(11, 255)}));
  EXPECT_EQ(Image_Row_Of(238), Cat({{1, 2, 3, 4, 5}, Fill(11, 255)}));
  EXPECT_EQ(Image_Row_Of(239), Cat({{9, 8, 7, 6, 5}, Fill(11, 255)}));
  // Address 0x0E25 is row 226, column 5, Memory.Opt_Data entry 37.
  EXPECT_EQ(Image_Row(0x0E25), 226);
  EXPECT_EQ(Image_Col(0x0E25), 5);
  EXPECT_EQ(Opt_Row(37), 226);
  EXPECT_EQ(Opt_Col(37), 5);
}

TEST_F(Regions, AreaAndPowerOnDefaults) {
  // Rows 240 to 247 hold four area entries of two rows each; the second row of each pair ends in
  // four 255 bytes.
  EXPECT_EQ(Image_Row_Of(240), (Row{1, 3, 6, 0, 2, 5, 0, 0, 0, 1, 0, 6, 5, 5, 0, 0}));
  EXPECT_EQ(Image_Row_Of(242), (Row{2, 4, 5, 6, 2, 5, 0, 0, 0, 0, 1, 6, 2, 5, 0, 0}));
  EXPECT_EQ(Image_Row_Of(244), (Row{3, 5, 0, 0, 2, 5, 0, 0, 0, 1, 0, 6, 5, 5, 0, 0}));
  EXPECT_EQ(Image_Row_Of(246), (Row{4, 6, 0, 6, 2, 5, 0, 0, 0, 0, 1, 6, 2, 5, 0, 0}));
  EXPECT_EQ(Image_Row_Of(241), Cat({Fill(12, 0), Fill(4, 255)}));
  EXPECT_EQ(Image_Row_Of(243), Cat({{0, 0, 0, 0, 14}, Fill(7, 0), Fill(4, 255)}));
  EXPECT_EQ(Image_Row_Of(245), Cat({Fill(12, 0), Fill(4, 255)}));
  EXPECT_EQ(Image_Row_Of(247), Cat({{0, 0, 0, 0, 14}, Fill(7, 0), Fill(4, 255)}));
  // Rows 248 to 251 hold the power-on text, blank (32) where nothing is set; slot 7, the model
  // text, is the last eight bytes of row 251.
  EXPECT_EQ(Image_Row_Of(248), Fill(16, 32));
  EXPECT_EQ(Image_Row_Of(249), Cat({{87, 69, 76, 67, 79, 77, 69, 33}, Fill(8, 32)}));
  EXPECT_EQ(Image_Row_Of(250), Fill(16, 32));
  EXPECT_EQ(Image_Row_Of(251), Cat({Fill(8, 32), {'R', 'M', '-', '5', '1', '2', '0', 'K'}}));
}

// The two builds differ only in the model text of power-on slot 7.
TEST_F(Regions, SecondBuildDiffersOnlyInTheModelText) {
  Image_Table first = Memory.Radio_Image;
  Memory.Current_Model = &Model_RM6230EXT;
  Radio_Memory_Reset(Memory);
  EXPECT_EQ(Image_Row_Of(251), Cat({Fill(8, 32), {'R', 'M', '-', '6', '2', '3', '0', ' '}}));
  for (int r = 0; r < Image_Rows; ++r) {
    if (r != 251) {
      EXPECT_EQ(Memory.Radio_Image[r], first[r]) << r;
    }
  }
}

TEST_F(Regions, OptionDefaultKeepsBytesWithoutDefaults) {
  // A read brings bytes for offsets that have no default; the Default button keeps them.
  for (int i = 0; i < 256; ++i) Memory.Radio_Image[Opt_Row(i)][Opt_Col(i)] = 99;
  // Opt_Data is loaded from the image first, so both hold 99 at every offset before the default
  // load.
  Opt_Data_From_Image(Memory);
  Opt_Default_Load(Memory);
  for (int i = 0; i < 256; ++i) {
    // Offsets with no default keep the read byte; every other offset must be overwritten, and
    // Opt_Data must match the image afterwards for all 256 offsets.
    bool kept = (i >= 58 && i <= 131) || (i >= 134 && i <= 207);
    if (kept) {
      EXPECT_EQ(Memory.Radio_Image[Opt_Row(i)][Opt_Col(i)], 99) << i;
    } else {
      EXPECT_NE(Memory.Radio_Image[Opt_Row(i)][Opt_Col(i)], 99) << i;
    }
    EXPECT_EQ(Memory.Opt_Data[i], Memory.Radio_Image[Opt_Row(i)][Opt_Col(i)]);
  }
}

TEST_F(Regions, DtmfDefaults) {
  // Rows 657, 669, 678 and 684 lie inside the DTMF block but stay 255.
  EXPECT_EQ(Image_Row_Of(656), Cat({{2, 10, 2, 10, 2}, Fill(11, 255)}));
  EXPECT_EQ(Image_Row_Of(670), Cat({{3, 10, 3, 10, 3}, Fill(11, 255)}));
  EXPECT_EQ(Image_Row_Of(671), Cat({{3, 3}, Fill(14, 255)}));
  EXPECT_EQ(Image_Row_Of(674), Cat({{1, 1, 9}, Fill(13, 255)}));
  EXPECT_EQ(Image_Row_Of(686), Cat({{7, 10, 7, 10, 7}, Fill(11, 255)}));
  EXPECT_EQ(Image_Row_Of(687), Cat({{1, 31, 3, 0, 11, 12, 4, 159}, Fill(8, 255)}));
  for (int r : {657, 669, 678, 684}) EXPECT_EQ(Image_Row_Of(r), Fill(16, 255)) << r;
}

TEST_F(Regions, TwoToneDefaults) {
  EXPECT_EQ(Image_Row_Of(720), Cat({{189, 7}, Fill(6, 255), {100, 4}, Fill(6, 255)}));
  EXPECT_EQ(Image_Row_Of(734), Cat({{134, 6}, Fill(6, 255), {38, 7}, Fill(6, 255)}));
  EXPECT_EQ(Image_Row_Of(735), Cat({{60, 60, 30}, Fill(13, 255)}));
  EXPECT_EQ(Image_Row_Of(749), Cat({{0, 1, 1, 4, 2, 2, 8, 3, 3, 9, 0, 4}, Fill(4, 255)}));
  EXPECT_EQ(Image_Row_Of(750), Cat({{9, 0, 4, 8, 3, 3, 4, 2, 2, 0, 1, 1}, Fill(4, 255)}));
  // Each entry row has four two-byte frequencies, low byte first, in columns 0 to 7 and their
  // periods in columns 8 to 15: 189 + 7 × 256 = 1981 Hz pairs with 139 + 4 × 256 = 1163.
  EXPECT_EQ(Image_Row_Of(752), (Row{189, 7, 100, 4, 173, 4, 251, 4, 139, 4, 2, 8, 133, 7, 15, 7}));
  EXPECT_EQ(Image_Row_Of(753), (Row{78, 5, 166, 5, 4, 6, 104, 6, 161, 6, 57, 6, 216, 5, 125, 5}));
  EXPECT_EQ(Image_Row_Of(765), (Row{152, 8, 202, 3, 36, 4, 136, 4, 23, 4, 71, 9, 126, 8, 194, 7}));
  EXPECT_EQ(Image_Row_Of(766), (Row{120, 5, 250, 5, 134, 6, 38, 7, 110, 6, 226, 5, 100, 5, 235, 4}));
  EXPECT_EQ(Image_Row_Of(767), Cat({{59}, Fill(15, 255)}));
  for (int r : {723, 730, 738, 748, 751, 754, 764}) EXPECT_EQ(Image_Row_Of(r), Fill(16, 255)) << r;
}

TEST_F(Regions, TwoToneStoreHelpers) {
  struct Case {
    int entry, slot, hz;
    int row;
    Row freq_bytes, period_bytes;
  } cases[] = {
      {0, 1, 1124, 752, {100, 4}, {2, 8}},
      {14, 3, 3000, 766, {184, 11}, {0, 3}},
      {5, 0, 300, 757, {44, 1}, {0, 30}},
  };
  for (const auto& c : cases) {
    // Entry e is row 752 + e; slot s stores the frequency at columns 2s and 2s + 1 and the period
    // eight columns later. For 1124 Hz, 1124 = 4 × 256 + 100 gives {100, 4}, and its period 2050 =
    // 8 × 256 + 2 gives {2, 8}.
    ASSERT_TRUE(Tone2_Freq_To_Image(Memory, Tone2_Set_Group, c.entry, c.slot, c.hz));
    EXPECT_EQ((Row{Memory.Radio_Image[c.row][2 * c.slot], Memory.Radio_Image[c.row][2 * c.slot + 1]}), c.freq_bytes);
    EXPECT_EQ((Row{Memory.Radio_Image[c.row][2 * c.slot + 8], Memory.Radio_Image[c.row][2 * c.slot + 9]}),
              c.period_bytes);
  }
  // The period is rounded, not truncated: 1000 / (1000 × 0.000434028) is about 2303.99 and gives
  // 2304, and 1124 Hz gives about 2049.8, stored as 2050.
  EXPECT_EQ(Tone2_Period(1000, Tone_Unit_Startup), 2304);
  EXPECT_EQ(Tone2_Period(1124, Tone_Unit_Startup), 2050);
  // A zero frequency has no period: nothing is written.
  Row before = Image_Row_Of(757);
  EXPECT_FALSE(Tone2_Freq_To_Image(Memory, Tone2_Set_Group, 5, 0, 0));
  EXPECT_FALSE(Tone2_Freq_To_Image(Memory, Tone2_Set_Group, 5, 0, -300));
  // Slot 4 is past the four slots of a row and group 100 is not accepted, so both calls return
  // false without writing.
  EXPECT_FALSE(Tone2_Freq_To_Image(Memory, Tone2_Set_Group, 5, 4, 300));
  EXPECT_FALSE(Tone2_Freq_To_Image(Memory, 100, 0, 0, 300));
  EXPECT_EQ(Image_Row_Of(757), before);
  // 70000 is larger than 65535, the largest value two bytes hold, and the call must return false.
  EXPECT_FALSE(Tone2_Pair_To_Image(Memory.Radio_Image, Tone2_Encode_Group, 0, 70000, 1000));
}

TEST_F(Regions, FiveToneDefaults) {
  Row lengths;
  // Sequences run one per row from 576: column 0 holds the length, and columns 1 and 2 hold 10 and
  // 14 in every sequence.
  for (int s = 0; s < 15; ++s) {
    lengths.push_back(Memory.Radio_Image[576 + s][0]);
    EXPECT_EQ(Memory.Radio_Image[576 + s][1], 10);
    EXPECT_EQ(Memory.Radio_Image[576 + s][2], 14);
  }
  EXPECT_EQ(lengths, (Row{8, 5, 5, 5, 5, 5, 5, 5, 5, 2, 1, 8, 5, 5, 2}));
  EXPECT_EQ(Image_Row_Of(592), (Row{1, 2, 3, 4, 5, 3, 4, 5, 6, 7, 5, 6, 7, 8, 9, 0}));
  EXPECT_EQ(Image_Row_Of(606), (Row{2, 3, 4, 5, 6, 4, 5, 6, 7, 8, 6, 7, 8, 9, 0, 14}));
  EXPECT_EQ(Image_Row_Of(607), Cat({{20, 20, 20, 0}, Fill(4, 255), {0, 1, 6, 59}, Fill(4, 255)}));
  for (int r : {593, 605, 591}) EXPECT_EQ(Image_Row_Of(r), Fill(16, 255)) << r;
}

TEST_F(Regions, FiveToneDefaultLeavesUntouchedCells) {
  // Cells the builder has no default for keep their values, here including row 591, which lies
  // outside the builder's rows.
  Memory.Radio_Image[591][4] = 7;
  Memory.Radio_Image[576][3] = 8;
  Memory.Radio_Image[590][15] = 9;
  Tone5_Default_Load(Memory.Radio_Image);
  EXPECT_EQ(Memory.Radio_Image[591][4], 7);
  EXPECT_EQ(Memory.Radio_Image[576][3], 8);
  EXPECT_EQ(Memory.Radio_Image[590][15], 9);
}

TEST_F(Regions, FMDefaults) {
  // Each preset row holds eight frequency digits in columns 0 to 7 and up to eight name characters
  // from column 8, padded with 255; even presets start with zero digits and no name.
  EXPECT_EQ(Image_Row_Of(768), Cat({{0, 8, 8, 9, 0, 0, 0, 0}, {'R', 'V', 'N', 'E', 'W'}, Fill(3, 255)}));
  EXPECT_EQ(Image_Row_Of(777), Cat({{0, 9, 8, 3, 0, 0, 0, 0}, {'W', 'S', 'Q', 'X'}, Fill(4, 255)}));
  EXPECT_EQ(Image_Row_Of(779), Cat({{1, 0, 3, 9, 0, 0, 0, 0}, {'C', 'C', 'T', 'V', '6'}, Fill(3, 255)}));
  EXPECT_EQ(Image_Row_Of(781), Cat({{1, 0, 0, 7, 0, 0, 0, 0}, {'D', 'N', 'Z', 'S', '3'}, Fill(3, 255)}));
  for (int p : {2, 4, 6, 8, 10, 12, 14}) EXPECT_EQ(Image_Row_Of(FM_Row(p)), Cat({Fill(8, 0), Fill(8, 255)}));
}

TEST_F(Regions, FMWriters) {
  struct Case {
    double mhz;
    Row digits;
  } cases[] = {
      {101.1, {1, 0, 1, 1, 0, 0, 0, 0}},  // not 1, 0, 1, 0, 9, 9, 9, 9
      {88.9, {0, 8, 8, 9, 0, 0, 0, 0}},
      {0.00001, {0, 0, 0, 0, 0, 0, 0, 1}},
      {999.99999, {9, 9, 9, 9, 9, 9, 9, 9}},
      {107.99, {1, 0, 7, 9, 9, 0, 0, 0}},
  };
  for (const auto& c : cases) {
    // Three digits hold whole megahertz and five the fraction, so 0.00001 sets only the last digit
    // and 999.99999 is the largest value that fits.
    ASSERT_TRUE(FM_Freq_To_Image(Memory.Radio_Image, c.mhz, 2));
    EXPECT_EQ(Row(Memory.Radio_Image[FM_Row(2)].begin(), Memory.Radio_Image[FM_Row(2)].begin() + 8), c.digits) << c.mhz;
  }
  Row before = Image_Row_Of(FM_Row(2));
  // Negative, four-digit, huge and NaN frequencies, and preset 16, are refused and leave the row
  // as the 107.99 case wrote it.
  for (double bad : {-1.0, 1000.0, 1e30, std::nan("")})
    EXPECT_FALSE(FM_Freq_To_Image(Memory.Radio_Image, bad, 2)) << bad;
  EXPECT_FALSE(FM_Freq_To_Image(Memory.Radio_Image, 100, 16));
  EXPECT_EQ(Image_Row_Of(FM_Row(2)), before);

  std::string name = "  AB1 ";
  // The name is trimmed in place and written from column 8 with the rest of the row set to 255;
  // the digits from the earlier write stay.
  ASSERT_TRUE(FM_Name_To_Image(Memory.Radio_Image, name, 2));
  EXPECT_EQ(name, "AB1");
  EXPECT_EQ(Image_Row_Of(FM_Row(2)), Cat({{1, 0, 7, 9, 9, 0, 0, 0}, {'A', 'B', '1'}, Fill(5, 255)}));
  std::string long_name = "ABCDEFGHIJ";
  ASSERT_TRUE(FM_Name_To_Image(Memory.Radio_Image, long_name, 15));
  // A ten-character name is cut to the eight name columns, so column 15 holds the eighth
  // character.
  EXPECT_EQ(Memory.Radio_Image[FM_Row(15)][15], 'H');
}

TEST_F(Regions, TuningDefaults) {
  for (int r = 0; r < 8; ++r) EXPECT_EQ(Memory.Adj_Default[r][0], (Row{60, 50, 40, 63, 30, 20, 10, 15})[r]);
  EXPECT_EQ(Memory.Adj_Default[8][0], 38);
  EXPECT_EQ(Memory.Adj_Default[8][9], 48);
  EXPECT_EQ(Memory.Adj_Default[14][1], 31);
  EXPECT_EQ(Memory.Adj_Default[15][3], 1);
  EXPECT_EQ(Memory.Adj_Default[16][13], 50);
  struct Band {
    int row, low, high;
  } bands[] = {{24, 130, 179}, {25, 200, 270}, {26, 400, 480}, {27, 350, 390}};
  // Rows 24 to 27 hold a band's low and high limits as three decimal digits each, read as 100 ×
  // r[0] + 10 × r[1] + r[2], with column 7 set to 1.
  for (const auto& b : bands) {
    auto& r = Memory.Adj_Default[b.row];
    EXPECT_EQ(100 * r[0] + 10 * r[1] + r[2], b.low);
    EXPECT_EQ(100 * r[3] + 10 * r[4] + r[5], b.high);
    EXPECT_EQ(r[7], 1);
  }
  EXPECT_EQ(Row_Sql_A, (std::array<int, 2>{8, 10}));
  EXPECT_EQ(Row_Sql_B, (std::array<int, 2>{12, 14}));
  EXPECT_EQ(Row_Offset_A, (std::array<int, 2>{9, 11}));
  EXPECT_EQ(Row_Offset_B, (std::array<int, 2>{13, 15}));
  for (int c = 0; c < 12; ++c) EXPECT_EQ(Memory.Adj_Default[31][c], ' ');  // no password
  for (int r : {17, 23, 28, 30}) EXPECT_EQ(Memory.Adj_Default[r][5], 0);
  for (int r = 0; r < 32; ++r)
    for (int c = 0; c < 16; ++c) ASSERT_EQ(Memory.Adj_Data[r][c], Memory.Adj_Default[r][c]);
  // The image's own tuning rows 960 to 991 stay 255 at start-up; the tuning values are checked in
  // Adj_Data and Adj_Default instead.
  for (int r = 960; r <= 991; ++r) EXPECT_EQ(Image_Row_Of(r), Fill(16, 255));
}

// Each builder writes only its own rows, and a second run gives the same bytes.
TEST_F(Regions, BuildersWriteOnlyTheirRowsAndRepeat) {
  struct Builder {
    const char* name;
    std::function<void()> run;
    std::vector<std::pair<int, int>> rows;
  } builders[] = {
      {"channels", [] { Chann_Default_Load(Memory.Radio_Image); }, {{0, 199}}},
      {"options", [] { Opt_Default_Load(Memory); }, {{224, 251}}},
      {"dtmf", [] { Dtmf_Default_Load(Memory.Radio_Image); }, {{656, 687}}},
      {"two-tone", [] { Tone2_Default_Load(Memory); }, {{720, 767}}},
      {"five-tone", [] { Tone5_Default_Load(Memory.Radio_Image); }, {{512, 526}, {528, 542}, {544, 558}, {560, 574}, {576, 590}, {592, 607}}},
      {"fm", [] { FM_Default_Load(Memory.Radio_Image); }, {{768, 783}}},
  };
  // Every row is set to the sentinel 77 before each builder runs, so any row outside the builder's
  // ranges that differs from it was written by that builder.
  Image_Table::value_type sentinel;
  sentinel.fill(77);
  for (const auto& b : builders) {
    for (auto& row : Memory.Radio_Image) row = sentinel;
    b.run();
    Image_Table first = Memory.Radio_Image;
    b.run();
    EXPECT_EQ(Memory.Radio_Image, first) << b.name;
    for (int r = 0; r < Image_Rows; ++r) {
      bool own = false;
      for (auto [lo, hi] : b.rows) own = own || (r >= lo && r <= hi);
      if (!own) {
        ASSERT_EQ(Memory.Radio_Image[r], sentinel) << b.name << " row " << r;
      }
    }
  }
  Adj_Table before = Memory.Adj_Default;
  // Loading the tuning defaults again over the start-up table must leave it unchanged.
  Adj_Default_Load(Memory.Adj_Default);
  EXPECT_EQ(Memory.Adj_Default, before);
}

}  // namespace
