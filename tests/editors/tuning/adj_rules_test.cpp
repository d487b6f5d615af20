/*
 * Checks the rules the tuning editor applies to table cells. These cover band limits kept as three
 * decimal digit cells, the six-cell user and super codes with their centring and character filter,
 * and numeric entry boxes checked against a maximum. The last test covers the copy of received
 * radio blocks into the table. Each test sets cells directly, calls one rule, and compares cells
 * or return values with worked expectations, mostly from tables of named rows whose name is
 * printed on failure.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <optional>
#include <string>

#include "editors/tuning/adj_rules.h"
#include "image/tuning_table.h"

namespace {

using Code = std::array<int, 6>;

// Reads the six code cells of Adj_Code_Row that start at first_col.
Code Code_Cells(const Adj_Table& t, int first_col) {
  Code out{};
  for (int k = 0; k < 6; ++k) out[k] = t[Adj_Code_Row][first_col + k];
  return out;
}

void Set_Code(Adj_Table& t, int first_col, const Code& cells) {
  for (int k = 0; k < 6; ++k) t[Adj_Code_Row][first_col + k] = static_cast<Cell>(cells[k]);
}

}  // namespace

TEST(AdjRules, BandLimitValueReadsTheDigitCellsOfEachBand) {
  Adj_Table t{};
  Adj_Default_Load(t);
  const int expected[4][2] = {{130, 179}, {200, 270}, {400, 480}, {350, 390}};
  for (int b = 0; b < 4; ++b) {
    EXPECT_EQ(Band_Limit_Value(t, b, false), expected[b][0]) << b;
    EXPECT_EQ(Band_Limit_Value(t, b, true), expected[b][1]) << b;
  }
  // With three 255 digit cells weighted 100, 10 and 1, each limit reads 255 * 111 = 28305. Cells 0
  // to 5 of a band's row hold both of its limits, so both ends change.
  for (int c = 0; c < 6; ++c) t[Adj_Band_Row + 2][c] = 255;  // a blank radio
  EXPECT_EQ(Band_Limit_Value(t, 2, false), 28305);
  EXPECT_EQ(Band_Limit_Value(t, 2, true), 28305);
}

TEST(AdjRules, BandLimitDigits) {
  struct Row {
    const char* name;
    double v;
    std::optional<std::array<int, 3>> digits;
  };
  // The value is rounded half to even to whole MHz and then split into hundreds, tens and units.
  // It fails once the rounded value is above 999 or below zero, or when it is infinite; -0.4
  // rounds to zero and passes.
  const Row rows[] = {
      {"whole number", 135, std::array<int, 3>{1, 3, 5}},
      {"two digits", 45, std::array<int, 3>{0, 4, 5}},
      {"zero", 0, std::array<int, 3>{0, 0, 0}},
      {"a fraction rounds to whole MHz first", 139.6, std::array<int, 3>{1, 4, 0}},
      {"a fraction below the half", 139.4, std::array<int, 3>{1, 3, 9}},
      {"half goes to the even 140", 139.5, std::array<int, 3>{1, 4, 0}},
      {"half goes to the even 138", 138.5, std::array<int, 3>{1, 3, 8}},
      {"a carry into the hundreds", 199.7, std::array<int, 3>{2, 0, 0}},
      {"largest three digits", 999.4, std::array<int, 3>{9, 9, 9}},
      {"rounds past three digits", 999.5, std::nullopt},
      {"four digits", 5000, std::nullopt},
      {"a blank radio's 28305", 28305, std::nullopt},
      {"a small negative rounds to zero", -0.4, std::array<int, 3>{0, 0, 0}},
      {"negative", -5, std::nullopt},
      {"infinity", INFINITY, std::nullopt},
  };
  for (const Row& r : rows) EXPECT_EQ(Band_Limit_Digits(r.v), r.digits) << r.name;
}

TEST(AdjRules, StoreBandLimitLeavesCellsThatCannotHoldTheValue) {
  Adj_Table t{};
  for (int c = 0; c < 16; ++c) t[Adj_Band_Row][c] = 255;
  EXPECT_TRUE(Store_Band_Limit(t, 0, true, 174));
  // Band 0's upper limit 174 goes into cells 3 to 5 as 1, 7 and 4. The lower limit 28305 has no
  // three-digit form, so cells 0 to 2 keep their 255.
  EXPECT_FALSE(Store_Band_Limit(t, 0, false, 28305));
  const std::array<int, 16> expected{255, 255, 255, 1, 7, 4, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255};
  for (int c = 0; c < 16; ++c) EXPECT_EQ(t[Adj_Band_Row][c], expected[c]) << c;
}

TEST(AdjRules, StoreCode) {
  struct Row {
    const char* name;
    std::string text;
    Code cells;
  };
  // The text is trimmed, raised to upper case, cut to six characters and centred with (6 - n) / 2
  // blanks on the left. For example, "1" gets two blanks on the left and three on the right, and
  // five characters start at cell 0. An inner blank or a character outside the display's set is
  // stored as 11. "中1" is centred as two characters.
  const Row rows[] = {
      {"two letters centred", "AB", {32, 32, 65, 66, 32, 32}},
      {"seventh character dropped, lower case raised", "abc123x", {65, 66, 67, 49, 50, 51}},
      {"empty", "", {32, 32, 32, 32, 32, 32}},
      {"blanks only", "    ", {32, 32, 32, 32, 32, 32}},
      {"inner blank stored as 11", "A B", {32, 65, 11, 66, 32, 32}},
      {"trimmed first", "  12  ", {32, 32, 49, 50, 32, 32}},
      {"odd blank on the right", "1", {32, 32, 49, 32, 32, 32}},
      {"five from cell 0", "12345", {49, 50, 51, 52, 53, 32}},
      {"plus and minus", "+-", {32, 32, 43, 45, 32, 32}},
      {"a character the display lacks", "中1", {32, 32, 11, 49, 32, 32}},
  };
  for (const Row& r : rows) {
    Adj_Table t{};
    // A marker in the super code's first cell shows whether storing the user code writes past its
    // own six cells.
    t[Adj_Code_Row][Adj_Super_Code_Col] = 77;
    Store_Code(t, Adj_User_Code_Col, r.text);
    EXPECT_EQ(Code_Cells(t, Adj_User_Code_Col), r.cells) << r.name;
    EXPECT_EQ(t[Adj_Code_Row][Adj_Super_Code_Col], 77) << r.name << ": the other code is left alone";
  }
  Adj_Table t{};
  // The reverse case: storing the super code must leave the zeroed user-code cells untouched.
  Store_Code(t, Adj_Super_Code_Col, "AB");
  EXPECT_EQ(Code_Cells(t, Adj_Super_Code_Col), (Code{32, 32, 65, 66, 32, 32}));
  EXPECT_EQ(Code_Cells(t, Adj_User_Code_Col), (Code{0, 0, 0, 0, 0, 0}));
}

TEST(AdjRules, CodeText) {
  struct Row {
    const char* name;
    Code cells;
    std::string text;
  };
  // Expected display: codes 11, 255 and lower-case letters show nothing, and blanks in cells 0 to
  // 4 are dropped. A blank in the last cell shows as one trailing blank.
  const Row rows[] = {
      {"centred digits keep one blank from the last cell", {32, 49, 50, 51, 32, 32}, "123 "},
      {"six blanks show one", {32, 32, 32, 32, 32, 32}, " "},
      {"no display codes show nothing", {255, 255, 255, 255, 255, 255}, ""},
      {"inner blank dropped", {65, 32, 66, 67, 68, 69}, "ABCDE"},
      {"a stored 11 shows nothing", {65, 11, 66, 32, 32, 32}, "AB "},
      {"full code", {49, 50, 51, 52, 53, 54}, "123456"},
      {"lower-case codes show nothing", {97, 98, 49, 50, 51, 52}, "1234"},
  };
  for (const Row& r : rows) {
    Adj_Table t{};
    Set_Code(t, Adj_Super_Code_Col, r.cells);
    EXPECT_EQ(Code_Text(t, Adj_Super_Code_Col), r.text) << r.name;
  }
}

TEST(AdjRules, ACodeOfDisplayCharactersSurvivesShowAndStore) {
  for (const std::string code : {"1", "AB", "A+-", "1234", "12345", "Z9Z9Z9"}) {
    Adj_Table t{};
    Store_Code(t, Adj_User_Code_Col, code);
    const Code stored = Code_Cells(t, Adj_User_Code_Col);
    const std::string shown = Code_Text(t, Adj_User_Code_Col);
    // Shorter codes come back with the trailing blank from the last cell. Storing that text trims
    // the blank, so the cells match the first store.
    EXPECT_EQ(shown, code.size() < 6 ? code + " " : code);
    Store_Code(t, Adj_User_Code_Col, shown);
    EXPECT_EQ(Code_Cells(t, Adj_User_Code_Col), stored) << code;
  }
}

TEST(AdjRules, BoxValue) {
  struct Row {
    const char* name;
    std::string text;
    int max;
    std::optional<int> value;
  };
  // Only blanks at the ends are trimmed, and empty gives 0. A value must be plain ASCII digits no
  // greater than max. The two long rows show that twenty digits are refused only for their size,
  // while twenty characters that make 5 are accepted.
  const Row rows[] = {
      {"blanks around", "  42 ", 100, 42},
      {"leading zeros", "007", 100, 7},
      {"empty", "", 100, 0},
      {"blanks only", "   ", 10, 0},
      {"the maximum", "100", 100, 100},
      {"above the maximum", "101", 100, std::nullopt},
      {"offset above ten", "11", 10, std::nullopt},
      {"power above 63", "64", 63, std::nullopt},
      {"a letter", "7a", 100, std::nullopt},
      {"a sign", "-1", 100, std::nullopt},
      {"a point", "1.5", 100, std::nullopt},
      {"an inner blank", "1 2", 100, std::nullopt},
      {"a tab", "\t5", 100, std::nullopt},
      {"full-width digit", "１", 100, std::nullopt},
      {"long digits", "99999999999999999999", 100, std::nullopt},
      {"long zeros", "00000000000000000005", 10, 5},
  };
  for (const Row& r : rows) EXPECT_EQ(Adj_Box_Value(r.text, r.max), r.value) << r.name;
}

TEST(AdjRules, ReadCopyTakesBytes5To68OfBlocks2To9) {
  auto rx = std::make_unique<Rx_Table>();
  for (int b = 0; b <= 10; ++b)
    for (int i = 0; i < 71; ++i) (*rx)[b][i] = static_cast<Cell>(b == 1 || b == 10 ? 0xEE : (b * 31 + i) % 256);
  Adj_Table t{};
  // These two cells lie outside the 32 by 16 region, and the copy must leave them at 9.
  t[32][0] = 9;
  t[0][16] = 9;
  Rx_To_Adj_Table(*rx, t);
  for (int r = 0; r < 32; ++r) {
    for (int c = 0; c < 16; ++c) {
      const int k = 16 * r + c;
      // Cell k takes byte 5 + k mod 64 of block 2 + k / 64: 64 bytes from each of the 8 blocks
      // fill 512 cells.
      ASSERT_EQ(t[r][c], (*rx)[2 + k / 64][5 + k % 64]) << r << "," << c;
    }
  }
  // The first cell comes from block 2 byte 5: (62 + 5) mod 256 = 67.
  EXPECT_EQ(t[0][0], (2 * 31 + 5) % 256);
  // The last cell, k = 511, comes from block 9 byte 68: (279 + 68) mod 256 = 91.
  EXPECT_EQ(t[31][15], (9 * 31 + 68) % 256);
  EXPECT_EQ(t[32][0], 9);
  EXPECT_EQ(t[0][16], 9);
}
