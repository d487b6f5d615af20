/*
 * Checks the free functions that turn option-region bytes into editor texts and back: offset
 * items, area frequencies on a grid, sixteen-byte ID rows and eight-byte power-on slots. Each test
 * writes bytes straight into Memory.Radio_Image or Memory.Opt_Data, calls one conversion and
 * compares the result with values worked out by hand. Some cases read what the fixture's starting
 * image supplies, such as 136.02500 in row 240.
 */
#include <gtest/gtest.h>

#include "editors/options/option_codes.h"
#include "image/option_region.h"
#include "image/radio_memory.h"
#include "tests/support/program_state_fixture.h"

namespace {

class OptionCodes : public Program_State_Fixture {};

// Offset digits sit in columns 8 to 13 of a row, most significant first.
void Set_Offset(int row, std::array<int, 6> bytes) {
  for (int k = 0; k < 6; ++k) Memory.Radio_Image[row][8 + k] = static_cast<Cell>(bytes[k]);
}

// Item n is n × 50 kHz: item 213 is 10650 kHz, stored as the digits 0 1 0 6 5 0. Each case also
// stores its digits and reads the item back, so the text, the digits and the lookup must all
// agree.
TEST_F(OptionCodes, OffsetItemsAndTheirDigits) {
  struct Case {
    int item;
    const char* text;
    std::array<int, 6> digits;
  };
  const Case cases[] = {
      {0, "00.000MHZ", {0, 0, 0, 0, 0, 0}},    {1, "00.050MHZ", {0, 0, 0, 0, 5, 0}},
      {10, "00.500MHZ", {0, 0, 0, 5, 0, 0}},   {21, "01.050MHZ", {0, 0, 1, 0, 5, 0}},
      {213, "10.650MHZ", {0, 1, 0, 6, 5, 0}},  {1999, "99.950MHZ", {0, 9, 9, 9, 5, 0}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Offset_Item_Text(c.item), QString::fromLatin1(c.text)) << c.item;
    EXPECT_EQ(Offset_Item_Digits(c.item), c.digits) << c.item;
    // What an item writes, a show finds again.
    Set_Offset(240, c.digits);
    EXPECT_EQ(Offset_Item_Of(240), c.item) << c.item;
  }
}

// Offset_Item_Of divides the stored kHz by 50 and rounds to the nearest item, with halves going to
// the even item. So 1625 kHz is 32.5 items and gives 32, and 1675 kHz is 33.5 and gives 34. Both
// 100000 kHz (item 2000) and a row of 255 bytes end at item 1999.
TEST_F(OptionCodes, StoredOffsetsGoToTheNearestItem) {
  struct Case {
    const char* name;
    std::array<int, 6> bytes;
    int item;
  };
  // Each byte joins as its decimal text, so 0 0 0 0 10 0 reads as 100 kHz, and 100 / 50 gives item
  // 2.
  const Case cases[] = {
      {"10.655 rounds down", {0, 1, 0, 6, 5, 5}, 213},
      {"1.625 is a half, to the even item", {0, 0, 1, 6, 2, 5}, 32},
      {"1.675 is a half, to the even item", {0, 0, 1, 6, 7, 5}, 34},
      {"past the list", {1, 0, 0, 0, 0, 0}, 1999},
      {"empty bytes", {255, 255, 255, 255, 255, 255}, 1999},
      {"a byte of 10 joins as two digits", {0, 0, 0, 0, 10, 0}, 2},  // "000000100" kHz
  };
  for (const Case& c : cases) {
    Set_Offset(242, c.bytes);
    EXPECT_EQ(Offset_Item_Of(242), c.item) << c.name;
  }
}

// Columns 0 to 2 give the MHz part and columns 3 to 7 the part after the dot. A byte that is not a
// digit is skipped, so eight 255 bytes leave only the dot.
TEST_F(OptionCodes, AreaFrequencyText) {
  EXPECT_EQ(Area_Freq_Text(240), "136.02500");
  Memory.Radio_Image[240][0] = 0;
  Memory.Radio_Image[240][5] = 12;  // not a digit: left out
  EXPECT_EQ(Area_Freq_Text(240), "036.0200");
  for (int c = 0; c < 8; ++c) Memory.Radio_Image[240][c] = 255;
  EXPECT_EQ(Area_Freq_Text(240), ".");
}

// Area_Freq_On_Grid rounds to the nearest 0.25 kHz: 136.0124 is 12.4 kHz past 136 and gives 12.50,
// while 136.0121 gives 12.00. The text drops leading MHz zeros but keeps one (87.50000, 0.02500),
// while the digits keep all three. 999.99999 would round up to 1000 MHz, so it stops at the top
// point, 999.99975.
TEST_F(OptionCodes, FrequenciesGoToTheNearestQuarterKilohertz) {
  struct Case {
    double mhz;
    const char* text;
    std::array<int, 8> digits;
  };
  const Case cases[] = {
      {145.005, "145.00500", {1, 4, 5, 0, 0, 5, 0, 0}},
      {136, "136.00000", {1, 3, 6, 0, 0, 0, 0, 0}},
      {87.5, "87.50000", {0, 8, 7, 5, 0, 0, 0, 0}},
      {136.00625, "136.00625", {1, 3, 6, 0, 0, 6, 2, 5}},
      {136.01875, "136.01875", {1, 3, 6, 0, 1, 8, 7, 5}},
      {136.0124, "136.01250", {1, 3, 6, 0, 1, 2, 5, 0}},
      {136.0121, "136.01200", {1, 3, 6, 0, 1, 2, 0, 0}},
      // Carries into the MHz digits instead of growing a fourth kHz digit.
      {145.99996, "146.00000", {1, 4, 6, 0, 0, 0, 0, 0}},
      {9.5, "9.50000", {0, 0, 9, 5, 0, 0, 0, 0}},
      {999.99999, "999.99975", {9, 9, 9, 9, 9, 9, 7, 5}},
      {0.025, "0.02500", {0, 0, 0, 0, 2, 5, 0, 0}},
  };
  for (const Case& c : cases) {
    const Area_Freq f = Area_Freq_On_Grid(c.mhz);
    EXPECT_EQ(f.text, QString::fromLatin1(c.text)) << c.mhz;
    EXPECT_EQ(f.digits, c.digits) << c.mhz;
  }
}

// With area A's lower edge at 136.0001, the nearest point 136.00000 would fall below it, so
// 136.00025 is taken instead. At the top, 175.00000 gives way to 174.99975.
TEST_F(OptionCodes, RoundingNeverCarriesAFrequencyOutOfItsBand) {
  Memory.Band_A_Low = 136.0001;  // an edge between two grid points
  struct Case {
    double mhz;
    const char* text;
  };
  const Case cases[] = {
      {174.9999, "174.99975"},   // up over the upper edge: the point below
      {136.0001, "136.00025"},   // down under the lower edge: the point above
      {173.99999, "174.00000"},  // inside either way: the nearest
      {600, "600.00000"},        // refused by the band check anyway: the nearest
  };
  for (const Case& c : cases) EXPECT_EQ(Area_Freq_On_Grid_In_Band(c.mhz).text, QString::fromLatin1(c.text)) << c.mhz;
}

std::array<int, 16> Row(int row) {
  std::array<int, 16> out{};
  for (int c = 0; c < 16; ++c) out[c] = Memory.Radio_Image[row][c];
  return out;
}

std::array<int, 16> Opt(int first) {
  std::array<int, 16> out{};
  for (int c = 0; c < 16; ++c) out[c] = Memory.Opt_Data[first + c];
  return out;
}

std::array<int, 16> Codes(std::initializer_list<int> codes) {
  std::array<int, 16> out;
  out.fill(255);
  int i = 0;
  for (int c : codes) out[i++] = c;
  return out;
}

// Each character maps to a code: 1 to 9 as themselves, 0 as 10, * as 11, # as 12, A to C as 13 to
// 15 and D as 0, in either case. Outer blanks are trimmed and unused columns get 255. Running
// every case for each ID in turn also shows that a shorter code clears what a longer one left.
TEST_F(OptionCodes, IdCodesAreStoredInTheRowAndInOptData) {
  struct Case {
    const char* text;
    std::array<int, 16> row;
  };
  const Case cases[] = {
      {"80808", Codes({8, 10, 8, 10, 8})},
      {"ab*#", Codes({13, 14, 11, 12})},
      {"dD", Codes({0, 0})},
      {"1 2", Codes({1, 255, 2})},  // a character without a code keeps its place
      {"  42  ", Codes({4, 2})},
      {"", Codes({})},
      {"1234567890ABCD*#", Codes({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 13, 14, 15, 0, 11, 12})},
  };
  for (int k = 0; k < 3; ++k) {
    for (const Case& c : cases) {
      Id_Store(k, QString::fromLatin1(c.text));
      EXPECT_EQ(Row(Id_Row(k)), c.row) << k << " " << c.text;
      EXPECT_EQ(Opt(Id_Offset(k)), c.row) << k << " " << c.text;
    }
  }
}

// Id_Row(2) is row 239, and its Opt_Data copy ends at index 255. Cutting the code to sixteen
// characters keeps the store out of row 240 and out of Opt_Data[256].
TEST_F(OptionCodes, APastedCodeBeyondSixteenCharactersStaysInItsRow) {
  Memory.Radio_Image[240][0] = 1;
  Id_Store(2, QStringLiteral("12345678901234567890"));
  EXPECT_EQ(Row(239), Codes({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 1, 2, 3, 4, 5, 6}));
  EXPECT_EQ(Memory.Radio_Image[240][0], 1);  // area A's frequency row is untouched
  EXPECT_EQ(Memory.Opt_Data[256], 0);
}

// Id_Row_To_Text reads Opt_Data rather than the image, so the image is copied across first. Only
// codes 0 to 15 have characters, so the bytes 200 and 16 give nothing.
TEST_F(OptionCodes, IdRowTextSkipsBytesWithoutACharacter) {
  Opt_Data_From_Image(Memory);
  EXPECT_EQ(Id_Row_To_Text(0), "80808");
  EXPECT_EQ(Id_Row_To_Text(1), "12345");
  EXPECT_EQ(Id_Row_To_Text(2), "98765");
  const int first = Id_Offset(1);
  for (int j = 0; j < 16; ++j) Memory.Opt_Data[first + j] = 255;
  Memory.Opt_Data[first] = 1;
  Memory.Opt_Data[first + 1] = 200;
  Memory.Opt_Data[first + 2] = 16;
  Memory.Opt_Data[first + 3] = 0;
  Memory.Opt_Data[first + 15] = 12;
  EXPECT_EQ(Id_Row_To_Text(1), "1D#");
}

// The trimmed code must be 3 to 5 characters long. A first character of A, # or * gives Bad_Range,
// though a letter later in the code, as in 1A2, passes.
TEST_F(OptionCodes, AniCheck) {
  struct Case {
    const char* text;
    Ani_Verdict verdict;
  };
  const Case cases[] = {
      {"80808", Ani_Verdict::Passed},    {"123", Ani_Verdict::Passed},      {" 1234 ", Ani_Verdict::Passed},
      {"1A2", Ani_Verdict::Passed},      {"12", Ani_Verdict::Bad_Length},   {"", Ani_Verdict::Bad_Length},
      {"123456", Ani_Verdict::Bad_Length}, {"A123", Ani_Verdict::Bad_Range}, {"#123", Ani_Verdict::Bad_Range},
      {"*12", Ani_Verdict::Bad_Range},
  };
  for (const Case& c : cases) EXPECT_EQ(Ani_Check(QString::fromLatin1(c.text)), c.verdict) << c.text;
}

std::array<int, 8> Slot(int s) {
  std::array<int, 8> out{};
  for (int j = 0; j < 8; ++j) out[j] = Memory.Radio_Image[PowerOn_Row(s)][PowerOn_Col(s) + j];
  return out;
}

// Pon_Store trims, uppercases and cuts the text to eight characters, then puts (8 − length) / 2
// blanks in front, using integer division. So 5 characters get 1 blank in front, 3 get 2 and 2 get
// 3. A ! is stored as 11.
TEST_F(OptionCodes, PowerOnTextsAreStoredCentred) {
  struct Case {
    int slot;
    const char* text;
    std::array<int, 8> bytes;
  };
  const Case cases[] = {
      {0, "HELLO", {0x20, 0x48, 0x45, 0x4C, 0x4C, 0x4F, 0x20, 0x20}},
      {1, "HI", {0x20, 0x20, 0x20, 0x48, 0x49, 0x20, 0x20, 0x20}},
      {2, "  hello  ", {0x20, 0x48, 0x45, 0x4C, 0x4C, 0x4F, 0x20, 0x20}},
      {3, "ABCDEFGHIJ", {0x41, 0x42, 0x43, 0x44, 0x45, 0x46, 0x47, 0x48}},
      {4, "", {0x20, 0x20, 0x20, 0x20, 0x20, 0x20, 0x20, 0x20}},
      {5, "A!", {0x20, 0x20, 0x20, 0x41, 11, 0x20, 0x20, 0x20}},
      {6, "+-9", {0x20, 0x20, 0x2B, 0x2D, 0x39, 0x20, 0x20, 0x20}},
  };
  for (const Case& c : cases) {
    Pon_Store(c.slot, QString::fromLatin1(c.text));
    EXPECT_EQ(Slot(c.slot), c.bytes) << c.text;
  }
  EXPECT_EQ(Memory.Radio_Image[251][8], 'R');  // slot 7 untouched
}

// Going by these cases, every blank is dropped, and one blank ends the text when the slot held
// any. HELLO centred gives HELLO and one blank, a full slot gives no blank, and eight 255 bytes
// give nothing.
TEST_F(OptionCodes, PowerOnSlotTexts) {
  EXPECT_EQ(Pon_Slot_To_Text(0), " ");           // eight blanks
  EXPECT_EQ(Pon_Slot_To_Text(2), "WELCOME");     // the "!" has no display character
  EXPECT_EQ(Pon_Slot_To_Text(7), "RM-5120K");
  Pon_Store(0, QStringLiteral("HELLO"));
  EXPECT_EQ(Pon_Slot_To_Text(0), "HELLO ");
  Pon_Store(1, QStringLiteral("A B"));
  EXPECT_EQ(Pon_Slot_To_Text(1), "AB ");
  for (int j = 0; j < 8; ++j) Memory.Radio_Image[250][j] = 255;
  EXPECT_EQ(Pon_Slot_To_Text(4), "");
  const int off_centre[8] = {'A', 'B', ' ', ' ', ' ', ' ', ' ', ' '};
  for (int j = 0; j < 8; ++j) Memory.Radio_Image[250][8 + j] = static_cast<Cell>(off_centre[j]);
  EXPECT_EQ(Pon_Slot_To_Text(5), "AB ");
}

}  // namespace
