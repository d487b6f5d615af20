/*
 * Checks the FM preset helpers against the shared radio image. The sixteen 16-byte records at
 * image rows 768 to 783 are turned into frequency and name texts, typed frequencies and names are
 * checked and normalised, a row is written back, and read replies are copied in. The small helpers
 * read or overwrite records directly, so each expectation can be stated in raw bytes. Bytes 0 to 7
 * hold one decimal digit each, and bytes 8 to 15 hold the name with 0xFF as filler. The tests rely
 * on the fixture providing the default presets, such as preset 1 at 88.9 with the name RVNEW.
 */
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "editors/channels/fm_cells.h"
#include "image/fm_region.h"
#include "image/radio_memory.h"
#include "tests/support/program_state_fixture.h"

namespace {

using Digits = std::array<int, 8>;
using Record = std::array<int, 16>;

// Copies all sixteen cells of preset r, numbered from 1 as FM_Record_Row takes it, so a whole
// record can be compared in one expectation.
Record Record_Of(int r) {
  Record out{};
  for (int c = 0; c < 16; ++c) out[c] = Memory.Radio_Image[FM_Record_Row(r)][c];
  return out;
}

// Only the first eight cells: the frequency digits, one per byte.
Digits Stored_Digits(int r) {
  Digits out{};
  for (int c = 0; c < 8; ++c) out[c] = Memory.Radio_Image[FM_Record_Row(r)][c];
  return out;
}

// Overwrites preset r byte by byte with the values as given, so out-of-byte values such as 300 or
// -1 can be planted to mimic a damaged image.
void Set_Record(int r, const Record& bytes) {
  for (int c = 0; c < 16; ++c) Memory.Radio_Image[FM_Record_Row(r)][c] = Cell(bytes[c]);
}

class FmCells : public Program_State_Fixture {};

// Preset numbers start at 1: preset 1 sits at row 768 and preset 16 at row 783, so the row is 767
// plus the preset number.
TEST_F(FmCells, PresetRowsAreImageRows768To783) {
  EXPECT_EQ(FM_Record_Row(1), 768);
  EXPECT_EQ(FM_Record_Row(16), 783);
}

// Cov_Freq places the decimal point after the first three digits and drops one leading zero. So
// 0,9,8,1,0,0,0,0 gives "98.10000", while 1,0,8,0,0,0,0,0 keeps all three digits as "108.00000".
TEST_F(FmCells, FrequencyTextOfEightDigits) {
  struct Row {
    Digits digits;
    const char* text;
  };
  const std::vector<Row> rows = {
      {{0, 9, 8, 1, 0, 0, 0, 0}, "98.10000"},
      {{1, 0, 8, 0, 0, 0, 0, 0}, "108.00000"},
      {{0, 8, 7, 0, 0, 0, 0, 0}, "87.00000"},
      {{0, 8, 8, 9, 0, 0, 0, 0}, "88.90000"},
      {{1, 0, 3, 9, 0, 0, 0, 0}, "103.90000"},
      {{0, 9, 9, 9, 9, 9, 9, 9}, "99.99999"},
      {{1, 0, 0, 9, 8, 7, 6, 5}, "100.98765"},
      {{0, 9, 8, 0, 0, 0, 0, 5}, "98.00005"},
      // A text of nine characters or more is left as it is.
      {{255, 255, 255, 255, 255, 255, 255, 255}, "28333.33305"},
  };
  // The expected text is streamed into each failure so the failing row can be told apart.
  for (const Row& r : rows) {
    const Digits& d = r.digits;
    EXPECT_EQ(Cov_Freq(d[0], d[1], d[2], d[3], d[4], d[5], d[6], d[7]), r.text) << r.text;
  }
}

TEST_F(FmCells, RecordTextsShowFrequencyAndNameOrNothing) {
  // The defaults: names left-aligned from byte 8.
  EXPECT_EQ(FM_Record_Texts(1).freq, "88.90000");
  EXPECT_EQ(FM_Record_Texts(1).name, "RVNEW");
  EXPECT_EQ(FM_Record_Texts(10).name, "WSQX");
  // Preset 3 is unused in the defaults, so its frequency text is empty.
  EXPECT_EQ(FM_Record_Texts(3).freq, "");

  // Bytes 0 to 2 all 0: an empty preset, whatever the rest holds.
  Set_Record(2, {0, 0, 0, 5, 5, 5, 5, 5, 'A', 'B', 'C', 0xFF, 0xFF, 0xFF, 0xFF, 0xFF});
  EXPECT_EQ(FM_Record_Texts(2).freq, "");
  EXPECT_EQ(FM_Record_Texts(2).name, "");

  // An all-0xFF record still yields a frequency text, while its name, made only of fill bytes, is
  // empty.
  Set_Record(4, Record{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF});
  EXPECT_EQ(FM_Record_Texts(4).freq, "28333.33305");
  EXPECT_EQ(FM_Record_Texts(4).name, "");

  // Blanks and fill bytes drop out; the other characters close up.
  Set_Record(5, {0, 9, 9, 0, 0, 0, 0, 0, ' ', 'A', 0xFF, 'B', ' ', 'C', 0xFF, 'D'});
  EXPECT_EQ(FM_Record_Texts(5).name, "ABCD");
  // Values beyond a byte (a damaged file) show nothing instead of a stray character.
  Set_Record(6, {0, 9, 9, 0, 0, 0, 0, 0, 300, 'A', -1, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF});
  // Of bytes 8 to 15 only 'A' survives: 300 and -1 lie outside 0 to 255, and the rest are 0xFF
  // fill.
  EXPECT_EQ(FM_Record_Texts(6).name, "A");
}

// A typed frequency: the cell it leaves and the digits the row then stores.
TEST_F(FmCells, TypedFrequencyGivesCellAndStoredDigits) {
  struct Row {
    const char* typed;
    const char* cell;
    bool out_of_range;
    Digits stored;
  };
  // Input below 87 or above 108, or input that is no number or overflows, leaves "87.00000" and
  // sets out_of_range. In-range values are padded or cut to five decimals, e.g. "100.987654"
  // becomes "100.98765".
  const std::vector<Row> rows = {
      {"98", "98.00000", false, {0, 9, 8, 0, 0, 0, 0, 0}},
      {"100", "100.00000", false, {1, 0, 0, 0, 0, 0, 0, 0}},
      {"98.1", "98.10000", false, {0, 9, 8, 1, 0, 0, 0, 0}},
      {"107.9", "107.90000", false, {1, 0, 7, 9, 0, 0, 0, 0}},
      {"99.5", "99.50000", false, {0, 9, 9, 5, 0, 0, 0, 0}},
      {"99.99999", "99.99999", false, {0, 9, 9, 9, 9, 9, 9, 9}},
      {"87", "87.00000", false, {0, 8, 7, 0, 0, 0, 0, 0}},
      {"108", "108.00000", false, {1, 0, 8, 0, 0, 0, 0, 0}},
      {"100.987654", "100.98765", false, {1, 0, 0, 9, 8, 7, 6, 5}},
      {"98abc", "98abc000", false, {0, 9, 8, 0, 0, 0, 0, 0}},
      {"  98.5  ", "98.50000", false, {0, 9, 8, 5, 0, 0, 0, 0}},
      {"86.99999", "87.00000", true, {0, 8, 7, 0, 0, 0, 0, 0}},
      {"108.00001", "87.00000", true, {0, 8, 7, 0, 0, 0, 0, 0}},
      {"abc", "87.00000", true, {0, 8, 7, 0, 0, 0, 0, 0}},
      {"1e999", "87.00000", true, {0, 8, 7, 0, 0, 0, 0, 0}},
      // Longer than the width: cut to it, so the cell shows what is stored.
      {"98.707070", "98.70707", false, {0, 9, 8, 7, 0, 7, 0, 7}},
      {"87.", "87.00000", false, {0, 8, 7, 0, 0, 0, 0, 0}},
      // Texts whose characters by position would store another frequency than their value
      // are written out plainly.
      {"1e2", "100.00000", false, {1, 0, 0, 0, 0, 0, 0, 0}},
      {"+98", "98.00000", false, {0, 9, 8, 0, 0, 0, 0, 0}},
      {"0098", "98.00000", false, {0, 9, 8, 0, 0, 0, 0, 0}},
      {"9 8", "98.00000", false, {0, 9, 8, 0, 0, 0, 0, 0}},
      {"98a5", "98.00000", false, {0, 9, 8, 0, 0, 0, 0, 0}},
      {"98.1.2", "98.10000", false, {0, 9, 8, 1, 0, 0, 0, 0}},
  };
  // Each typed text is committed, and the resulting cell is then written into preset 7 with an
  // empty name, so that the digits the commit leads to are checked as well.
  for (const Row& r : rows) {
    SCOPED_TRACE(r.typed);
    const FM_Freq_Result result = FM_Freq_Commit(QString::fromUtf8(r.typed));
    EXPECT_EQ(result.cell, r.cell);
    EXPECT_EQ(result.out_of_range, r.out_of_range);
    EXPECT_FALSE(result.deleted);
    FM_Row_To_Image(7, result.cell, QString());
    EXPECT_EQ(Stored_Digits(7), r.stored);
  }
}

// Text made only of blanks counts as empty: the commit reports deleted, with an empty cell and no
// range error.
TEST_F(FmCells, EmptiedFrequencyDeletesThePreset) {
  for (const char* typed : {"", "   "}) {
    const FM_Freq_Result result = FM_Freq_Commit(QString::fromUtf8(typed));
    EXPECT_TRUE(result.deleted) << typed;
    EXPECT_FALSE(result.out_of_range) << typed;
    EXPECT_EQ(result.cell, "") << typed;
  }
  Set_Record(3, {1, 0, 0, 0, 0, 0, 0, 0, 'A', 'B', 'C', 'D', 'E', 'F', 'G', 'H'});
  // A null frequency writes the empty form of a record: digits 0 and name bytes 0xFF. This happens
  // even though "ABC" is passed as the name, and the old "ABCDEFGH" is gone.
  FM_Row_To_Image(3, QString(), QStringLiteral("ABC"));
  EXPECT_EQ(Record_Of(3), (Record{0, 0, 0, 0, 0, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}));
}

// Names are placed by length. Six characters start at byte 8, five at byte 9, four and three at
// byte 10, and two and one at byte 11, with 0xFF on both sides.
TEST_F(FmCells, StoredNamesStandRightPlacedByTheirLength) {
  constexpr int F = 0xFF;
  struct Row {
    const char* name;
    std::array<int, 8> bytes;  // bytes 8 to 15
  };
  const std::vector<Row> rows = {
      {"ABCDEF", {'A', 'B', 'C', 'D', 'E', 'F', F, F}},
      {"ABCDE", {F, 'A', 'B', 'C', 'D', 'E', F, F}},
      {"ABCD", {F, F, 'A', 'B', 'C', 'D', F, F}},
      {"ABC", {F, F, 'A', 'B', 'C', F, F, F}},
      {"AB", {F, F, F, 'A', 'B', F, F, F}},
      {"A", {F, F, F, 'A', F, F, F, F}},
      {"", {F, F, F, F, F, F, F, F}},
      // A name read from the radio may hold eight characters; a store keeps six.
      {"ABCDEFGH", {'A', 'B', 'C', 'D', 'E', 'F', F, F}},
  };
  for (const Row& r : rows) {
    // The record is reset to name bytes 1 to 8 before each store, so any byte the store left alone
    // would show up in the comparison.
    Set_Record(9, {0, 9, 0, 0, 0, 0, 0, 0, 1, 2, 3, 4, 5, 6, 7, 8});
    FM_Row_To_Image(9, QStringLiteral("98.10000"), QString::fromUtf8(r.name));
    const Record rec = Record_Of(9);
    // The frequency half comes from "98.10000", whatever the name is.
    EXPECT_EQ(std::vector<int>(rec.begin(), rec.begin() + 8), (std::vector<int>{0, 9, 8, 1, 0, 0, 0, 0}));
    EXPECT_EQ(std::vector<int>(rec.begin() + 8, rec.end()), std::vector<int>(r.bytes.begin(), r.bytes.end()))
        << r.name;
  }
}

// The expected name is trimmed, upper-cased and cut to six characters, and too_long reports text
// beyond six. Without a frequency the cell is empty, but too_long is still reported. too_long is
// judged after blanks go, so "ab cd ef" gives "ABCDEF" without the flag.
TEST_F(FmCells, TypedNameIsUpperCasedCutAndNeedsAFrequency) {
  struct Row {
    const char* typed;
    bool has_freq;
    const char* cell;
    bool too_long;
  };
  const std::vector<Row> rows = {
      {"abc", true, "ABC", false},
      {"  cctv1 ", true, "CCTV1", false},
      {"abcdefgh", true, "ABCDEF", true},
      {"abcdef", true, "ABCDEF", false},
      {"abc", false, "", false},
      {"abcdefgh", false, "", true},
      // A blank inside would be stored but never shown: it goes.
      {"ab cd ef", true, "ABCDEF", false},
      // Characters a record byte cannot hold go too.
      {"名a台b", true, "AB", false},
      {"ÿx", true, "X", false},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.typed);
    const FM_Name_Result result = FM_Name_Commit(QString::fromUtf8(r.typed), r.has_freq);
    EXPECT_EQ(result.cell, QString::fromUtf8(r.cell));
    EXPECT_EQ(result.too_long, r.too_long);
  }
}

// Rewriting preset 1 with its own texts moves the five-letter "RVNEW" from byte 8 to byte 9, while
// the digits 0,8,8,9 stay.
TEST_F(FmCells, DefaultNamesMoveToTheirPlaceWhenStoredAgain) {
  const FM_Row_Texts texts = FM_Record_Texts(1);
  FM_Row_To_Image(1, texts.freq, texts.name);
  EXPECT_EQ(Record_Of(1), (Record{0, 8, 8, 9, 0, 0, 0, 0, 0xFF, 'R', 'V', 'N', 'E', 'W', 0xFF, 0xFF}));
}

// FM_Rx_Copy takes reply blocks 2 to 5, 64 bytes each starting at index 5, and lays block k over
// four rows starting at 768 + 4(k - 2). For example, block 3, index 23 lands in row 773, cell 2.
TEST_F(FmCells, ReadRepliesFillRows768To783FromByte5) {
  Rx_Table Rx_Block{};
  for (int k = 2; k <= 5; ++k) {
    // Heads that a copier searching for 'X' would read differently.
    Rx_Block[k][0] = k == 3 ? 0x58 : 0x06;
    Rx_Block[k][1] = k == 4 ? 0x00 : 0x58;
    // The filler differs by block and position, so a copy from the wrong block or offset would
    // mismatch.
    for (int i = 5; i < 69; ++i) Rx_Block[k][i] = Cell((k * 64 + i) & 0xFF);
  }
  // The rows on either side are saved to prove the copy stays within rows 768 to 783.
  const auto before_767 = Memory.Radio_Image[767], before_784 = Memory.Radio_Image[784];
  FM_Rx_Copy(Rx_Block);
  for (int k = 2; k <= 5; ++k)
    for (int j = 0; j < 4; ++j)
      for (int i = 0; i < 16; ++i)
        ASSERT_EQ(Memory.Radio_Image[768 + 4 * (k - 2) + j][i], Rx_Block[k][5 + 16 * j + i]) << k << ":" << j << ":" << i;
  EXPECT_EQ(Memory.Radio_Image[767], before_767);
  EXPECT_EQ(Memory.Radio_Image[784], before_784);
}

}  // namespace
