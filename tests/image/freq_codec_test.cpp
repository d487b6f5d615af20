/*
 * Tests the frequency codec. Typed text is snapped down to the nearest 2.5 kHz or 6.25 kHz raster
 * point, then packed as eight BCD digits in 10 Hz units, lowest digit pair first, into four bytes.
 * Store_Freq_Bcd writes those bytes into four adjacent cells of an image row. The tests also cover
 * decoding bytes back to text, whole-megahertz formatting, and the band check against the limits
 * set by the fixture's reset.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "image/freq_codec.h"
#include "image/image_map.h"
#include "image/radio_memory.h"
#include "image/text_helpers.h"
#include "tests/image/memory_fixture.h"

namespace {

constexpr int Row = 1000;  // a row no region uses

class FreqCodec : public Memory_Fixture {
 protected:
  // The image is emptied first, so Stored() sees only what this test wrote into Row.
  void SetUp() override { Image_Fill_Empty(Memory.Radio_Image); }
  std::array<int, 4> Stored(int col = 0) const {
    return {Memory.Radio_Image[Row][col], Memory.Radio_Image[Row][col + 1], Memory.Radio_Image[Row][col + 2],
            Memory.Radio_Image[Row][col + 3]};
  }
  static std::array<int, 4> Bytes_Of(const Freq_Bcd& bcd) {
    return {bcd.bytes[0], bcd.bytes[1], bcd.bytes[2], bcd.bytes[3]};
  }
};

TEST_F(FreqCodec, SnapsToTheNearerRasterBelowAndNormalises) {
  struct Case {
    const char* typed;
    const char* text;
    std::array<int, 4> bytes;
  } cases[] = {
      {"145.125", "145.12500", {0x00, 0x25, 0x51, 0x14}},
      {"145.0124", "145.01000", {0x00, 0x10, 0x50, 0x14}},
      {"145.0124999", "145.01250", {0x50, 0x12, 0x50, 0x14}},  // 0.1 Hz below a point
      {"145.00624", "145.00500", {0x00, 0x05, 0x50, 0x14}},
      {"145.00625", "145.00625", {0x25, 0x06, 0x50, 0x14}},
      {"145.0187", "145.01750", {0x50, 0x17, 0x50, 0x14}},
      {"145.01875", "145.01875", {0x75, 0x18, 0x50, 0x14}},
      {"438", "438.00000", {0x00, 0x00, 0x80, 0x43}},
      {"438.00625", "438.00625", {0x25, 0x06, 0x80, 0x43}},
      {"87.5", "87.500000", {0x00, 0x00, 0x75, 0x08}},
      {"5", "5.0000000", {0x00, 0x00, 0x50, 0x00}},
      {"2.5", "2.5000000", {0x00, 0x00, 0x25, 0x00}},  // a fraction gets no second point
      {"", "0.0000000", {0, 0, 0, 0}},
      {"abc", "0.0000000", {0, 0, 0, 0}},
      {" 155.025", "155.02500", {0x00, 0x25, 0x50, 0x15}},
      {"999.99375", "999.99375", {0x75, 0x93, 0x99, 0x99}},
  };
  // For example, "145.125" is 14512500 tens of Hz; its digit pairs from the lowest are 00, 25, 51
  // and 14. The 0.1 Hz shortfall case still snaps up to 145.01250 rather than down to 145.01000.
  // Empty or non-numeric text is not refused; it encodes as zero.
  for (const auto& c : cases) {
    std::optional<Freq_Snapped> f = Freq_Snap(c.typed);
    ASSERT_TRUE(f) << c.typed;
    EXPECT_EQ(f->text, c.text) << c.typed;
    EXPECT_EQ(Bytes_Of(f->bcd), c.bytes) << c.typed;
    EXPECT_TRUE(Store_Freq_Bcd(Memory.Radio_Image, Row, 0, f->bcd)) << c.typed;
    EXPECT_EQ(Stored(), c.bytes) << c.typed;
  }
}

TEST_F(FreqCodec, RefusesValuesOutsideTheCodecRangeAndCellsOutsideTheImage) {
  for (const char* typed : {"1e30", "1e999", "-5", "-0.001", "1000", "999.9999999"})
    EXPECT_FALSE(Freq_Snap(typed)) << typed;
  const Image_Table before = Memory.Radio_Image;
  const Freq_Bcd bcd = Freq_Snap("145")->bcd;
  // Row 1025 lies past the image's rows, so the store is refused.
  EXPECT_FALSE(Store_Freq_Bcd(Memory.Radio_Image, 1025, 0, bcd));
  EXPECT_FALSE(Store_Freq_Bcd(Memory.Radio_Image, Row, 13, bcd));  // would reach the unused column 16
  EXPECT_FALSE(Store_Freq_Bcd(Memory.Radio_Image, -1, 0, bcd));
  // A refused store must leave the whole image unchanged, compared cell by cell.
  EXPECT_TRUE(Memory.Radio_Image == before);
  EXPECT_FALSE(Freq_To_Bcd("1e30"));
}

// Every raster point, passed as its normalised text, yields exactly its eight digits,
// and decodes back to the same text.
TEST_F(FreqCodec, EveryRasterPointEncodesExactly) {
  auto check = [&](long long units10hz) {
    // units10hz is the frequency in 10 Hz units; build the expected packed bytes.
    long long u = units10hz;
    std::array<int, 4> expected{};
    // For example, u = 14512500 gives pairs (0,0), (2,5), (5,1) and (1,4), so the bytes are 0x00,
    // 0x25, 0x51 and 0x14.
    for (int b = 0; b < 4; ++b) {
      int lo = static_cast<int>(u % 10);
      int hi = static_cast<int>((u / 10) % 10);
      expected[b] = 16 * hi + lo;
      u /= 100;
    }
    std::string text = Bcd_To_Freq(expected[0], expected[1], expected[2], expected[3]);
    std::optional<Freq_Snapped> f = Freq_Snap(text);
    ASSERT_TRUE(f) << text;
    ASSERT_EQ(Bytes_Of(f->bcd), expected) << text;
    // Only the numeric value is compared, because decoded and snapped texts can differ in form:
    // bytes for 87.5 decode as "87.50000" but snap as "87.500000".
    ASSERT_EQ(Leading_Number(f->text), Leading_Number(text)) << text;
  };
  // 2.5 kHz = 250 units of 10 Hz; 6.25 kHz = 625 units.
  for (long long u = 100000; u <= 99999375; u += 250) check(u);
  for (long long u = 100000; u <= 99999375; u += 625) check(u);
}

// Digits above 9 are not refused but weighted as they stand. Each 0xFF byte counts as 15*10+15 =
// 165, so 1650 + 16.5 + 0.165 + 0.00165 gives 1666.66665. All-zero bytes give eight zeros with no
// point.
TEST_F(FreqCodec, BcdToFreqTexts) {
  struct Case {
    std::array<int, 4> bytes;
    const char* text;
  } cases[] = {
      {{0x00, 0x25, 0x51, 0x14}, "145.12500"}, {{0x25, 0x06, 0x80, 0x43}, "438.00625"},
      {{0x00, 0x00, 0x75, 0x08}, "87.50000"},  {{0, 0, 0, 0}, "00000000"},
      {{0xFF, 0xFF, 0xFF, 0xFF}, "1666.66665"}, {{0x00, 0x00, 0x00, 0x01}, "10.00000"},
      {{0x00, 0x00, 0x55, 0x00}, "5.500000"},  // no second point after a fraction
      {{0x00, 0x00, 0x50, 0x00}, "5.000000"},  // not "50000000"
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Bcd_To_Freq(c.bytes[0], c.bytes[1], c.bytes[2], c.bytes[3]), c.text);
  }
}

TEST_F(FreqCodec, BcdToFreqIsTotalOverEveryByte) {
  for (int pos = 0; pos < 4; ++pos) {
    for (int b = 0; b < 256; ++b) {
      std::array<int, 4> bytes{0x00, 0x25, 0x51, 0x14};
      bytes[pos] = b;
      std::string text = Bcd_To_Freq(bytes[0], bytes[1], bytes[2], bytes[3]);
      EXPECT_GE(text.size(), 8u);
      // Byte k holds 10*high + low, scaled by its weight. The text must always carry at least
      // eight characters and this exact value.
      double weights[4] = {0.00001, 0.001, 0.1, 10};
      double expected = 0;
      for (int k = 0; k < 4; ++k)
        expected += weights[k] * (10 * (bytes[k] / 16) + bytes[k] % 16);
      EXPECT_NEAR(Leading_Number(text), expected, 1e-9) << pos << ' ' << b;
    }
  }
}

// Mode 0 rounds to the nearest whole megahertz, with ties going to the even number: 172.5 gives
// 172 and 173.5 gives 174. Mode 1 keeps the fraction.
TEST_F(FreqCodec, FreqTextFormatRoundsToWholeMegahertz) {
  EXPECT_EQ(Freq_Text_Format("136", 0), "136.00000");
  EXPECT_EQ(Freq_Text_Format("136.2", 0), "136.00000");
  EXPECT_EQ(Freq_Text_Format("173.6", 0), "174.00000");
  EXPECT_EQ(Freq_Text_Format("172.5", 0), "172.00000");
  EXPECT_EQ(Freq_Text_Format("173.5", 0), "174.00000");
  EXPECT_EQ(Freq_Text_Format("1e30", 0), "");
  EXPECT_EQ(Freq_Text_Format("145.125", 1), "145.12500");
}

// Under the reset limits, a low bound such as 136 is inside and a high bound such as 175 is
// outside. Zero, negatives, huge values, infinity and NaN all give 255.
TEST_F(FreqCodec, BandCheckAtItsLimits) {
  struct Case {
    double f;
    int result;
  } cases[] = {
      {136, 0},      {135.99999, 255}, {174.99999, 0}, {175, 255},   {199.9, 255},
      {270.5, 0},    {271, 255},       {339.99, 255},  {399.9, 0},   {520.9, 0},
      {521, 255},    {0, 255},         {-1, 255},      {1e300, 255},
      {std::numeric_limits<double>::infinity(), 255},  {std::nan(""), 255},
  };
  for (const auto& c : cases) EXPECT_EQ(Freq_In_Band(Memory, c.f), c.result) << c.f;
}

TEST_F(FreqCodec, ABandOfZeroToZeroIsNoBand) {
  // A band whose low and high are both 0 is treated as absent, so 0, and the 0 that
  // Leading_Number("") yields, match no band. A band from 0 to 5 does match 0.
  Memory.Band_D_Low = 0, Memory.Band_D_High = 0;
  EXPECT_EQ(Freq_In_Band(Memory, 0), 255);
  EXPECT_EQ(Freq_In_Band(Memory, 0.5), 255);
  EXPECT_EQ(Freq_In_Band(Memory, Leading_Number("")), 255);
  EXPECT_EQ(Freq_In_Band(Memory, 145), 0);
  Memory.Band_A_Low = 0, Memory.Band_A_High = 5;  // a band from 0 is still a band
  EXPECT_EQ(Freq_In_Band(Memory, 0), 0);
}

}  // namespace
