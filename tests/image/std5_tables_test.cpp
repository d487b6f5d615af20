/*
 * Checks the five-tone standard tables that Std5_Table_Load writes into the image, and the text
 * and name lookups that go with them. For standard s and digit d the four bytes sit in column d of
 * rows 512 + s, 528 + s, 544 + s and 560 + s: frequency low and high, then divisor low and high.
 * SetUp empties the image before loading, so the checks see only what the loader writes.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "image/image_map.h"
#include "image/radio_memory.h"
#include "image/std5_tables.h"
#include "tests/image/memory_fixture.h"

namespace {

class Std5Tables : public Memory_Fixture {
 protected:
  void SetUp() override {
    Image_Fill_Empty(Memory.Radio_Image);
    Std5_Table_Load(Memory.Radio_Image);
  }
  static std::array<int, 4> Image_Bytes(int s, int d) {
    return {Memory.Radio_Image[512 + s][d], Memory.Radio_Image[528 + s][d], Memory.Radio_Image[544 + s][d],
            Memory.Radio_Image[560 + s][d]};
  }
};

TEST_F(Std5Tables, ExamplesInTheImage) {
  struct Case {
    int standard, digit;
    std::array<int, 4> bytes;  // freq lo, freq hi, divisor lo, divisor hi
    const char* text;
  } cases[] = {
      {0, 0, {189, 7, 139, 4}, "   1981.0  "},    // 1981 Hz, divisor 1163
      {0, 1, {100, 4, 1, 8}, "   1124.0  "},      // 1124 Hz, divisor 2049
      {11, 0, {211, 3, 47, 9}, "   979.8   "},    // 979.8 stored as 979, divisor 2351
      {10, 14, {203, 1, 155, 19}, "   459.0   "},  // 459 Hz, divisor 5019
      {14, 10, {0, 0, 0, 0}, "   0.0     "},
      {11, 13, {0, 0, 0, 0}, "   0.0     "},
  };
  // 1981 Hz gives 189 + 7 × 256, and floor(1000 / (1981 × 0.000434028)) = 1163 = 139 + 4 × 256;
  // 1124 Hz truncates to divisor 2049, while the two-tone period rounds it to 2050.
  for (const auto& c : cases) {
    EXPECT_EQ(Image_Bytes(c.standard, c.digit), c.bytes) << c.standard << ' ' << c.digit;
    EXPECT_EQ(Std5_Freq_Text[c.standard][c.digit], c.text);
  }
  for (int d = 10; d <= 13; ++d) EXPECT_EQ(Image_Bytes(11, d), (std::array<int, 4>{0, 0, 0, 0}));
}

// Every cell follows the formulas: floor of the frequency, truncated divisor.
TEST_F(Std5Tables, EveryCellFollowsTheFormulas) {
  for (int s = 0; s < Std5_Count; ++s) {
    for (int d = 0; d < 16; ++d) {
      double f = Std5_Freq(s, d);
      int hz = static_cast<int>(std::floor(f));
      // Zero-frequency cells expect a zero divisor instead of a division by zero.
      int div = f > 0 ? static_cast<int>(std::floor(1000 / (f * 0.000434028))) : 0;
      EXPECT_EQ(Image_Bytes(s, d), (std::array<int, 4>{hz % 256, hz / 256, div % 256, div / 256}))
          << s << ' ' << d;
      EXPECT_EQ(Std5_Freq_Text[s][d].size(), 11u);
    }
  }
  for (int d = 0; d < 16; ++d) {
    // Table row 15 lies past the standards and stays zero and empty.
    EXPECT_EQ(Std5_Freq_Lo[15][d], 0);
    EXPECT_EQ(Std5_Freq_Text[15][d], "");
  }
}

TEST_F(Std5Tables, LeavesTheSpareRowsAndRestoresTheTables) {
  // Rows 527, 543, 559 and 575 follow each block of standards and are not written by the loader.
  for (int row : {527, 543, 559, 575}) Memory.Radio_Image[row][0] = 42;
  Memory.Radio_Image[512][0] = 1;
  Std5_Table_Load(Memory.Radio_Image);
  for (int row : {527, 543, 559, 575}) EXPECT_EQ(Memory.Radio_Image[row][0], 42) << row;
  EXPECT_EQ(Memory.Radio_Image[512][0], 189);
}

TEST(Std5Names, BothWays) {
  const char* names[] = {"CCIR1", "CCIR2", "PCCIR", "ZVEI1", "ZVEI2", "ZVEI3", "PZVEI", "DZVEI",
                         "PDZVEI", "EEA", "EIA", "EURO", "CCITT", "NATEL", "MODAT"};
  for (int s = 0; s < Std5_Count; ++s) {
    EXPECT_EQ(Std5_Index_To_Name(s), names[s]);
    std::string padded = std::string("  ") + names[s] + " ";
    // Lookup trims its argument in place and matches exactly and case-sensitively; a miss gives
    // 255, and an index outside the standards gives an empty name.
    EXPECT_EQ(Std5_Name_To_Index(padded), s);
    EXPECT_EQ(padded, names[s]);
  }
  for (int index : {-1, 15, 255}) EXPECT_EQ(Std5_Index_To_Name(index), "");
  for (std::string other : {"ccir1", "", "EUR", "MODAT2"}) EXPECT_EQ(Std5_Name_To_Index(other), 255);
}

}  // namespace
