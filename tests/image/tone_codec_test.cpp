/*
 * Tests the tone codec: the Tone_List texts, Tone_To_Image, Ctcss_Split, the decoders from a
 * stored byte pair to a list position and text, and Tone_Text_To_Code. Each test starts from an
 * empty image and uses columns 3 and 4 of row 1000 as scratch. Position 0 is OFF, tone positions
 * up to Tone_Ctcss_Last store the tone in tenths, and later positions store position − 50 in the
 * low byte, so 51 gives {1, 0} and 260 gives {210, 0}.
 */
#include <gtest/gtest.h>

#include "image/image_map.h"
#include "image/radio_memory.h"
#include "image/text_helpers.h"
#include "image/tone_codec.h"
#include "tests/image/memory_fixture.h"

namespace {

constexpr int Row = 1000;

class ToneCodec : public Memory_Fixture {
 protected:
  static void SetUpTestSuite() { }
  void SetUp() override { Image_Fill_Empty(Memory.Radio_Image); }
  Tone_Bytes Stored() const { return {Memory.Radio_Image[Row][3], Memory.Radio_Image[Row][4]}; }
};

TEST_F(ToneCodec, ListEntriesAsStored) {
  struct Case {
    int index;
    const char* text;
  } cases[] = {
      {0, "   OFF      "}, {1, "   67.0    "}, {9, "   88.5    "},  {10, "  91.5    "},
      {12, "  97.4    "},  {13, "  100.0   "}, {50, "  254.1   "},  {51, "  D023N   "},
      {99, "  D266N   "},  {100, " D271N   "},  {155, " D754N   "},  {156, " D023I   "},
      {260, " D754I   "},
  };
  // Leading blanks shrink by one at index 10 and again at 100, and the texts are compared with
  // that padding.
  for (const auto& c : cases) EXPECT_EQ(Tone_List[c.index], c.text) << c.index;
}

TEST_F(ToneCodec, ToneToImage) {
  struct Case {
    const char* text;
    bool writes;
    Tone_Bytes bytes;
  } cases[] = {
      {"67.0", true, {158, 2}},   {"100.0", true, {232, 3}}, {"127.3", true, {249, 4}},
      {"254.1", true, {237, 9}},  {"FF", true, {255, 255}},  {"76.75", true, {0x00, 0x03}},
      {"ff", false, {}},          {" FF", false, {}},        {"0", false, {}},
      {"-5", false, {}},          {"255", false, {}},        {"300", false, {}},
      {"", false, {}},            {"1e999", false, {}},
  };
  for (const auto& c : cases) {
    Memory.Radio_Image[Row][3] = Memory.Radio_Image[Row][4] = 77;
    // 67.0 is 670 tenths = 2 × 256 + 158, stored low byte first; only exact uppercase "FF" writes
    // the 255 pair, and a refused text leaves both 77s.
    EXPECT_EQ(Tone_To_Image(Memory.Radio_Image, c.text, Row, 3), c.writes) << c.text;
    EXPECT_EQ(Stored(), (c.writes ? c.bytes : Tone_Bytes{77, 77})) << c.text;
  }
  EXPECT_FALSE(Tone_To_Image(Memory.Radio_Image, "67.0", Row, 15));  // would reach the unused column 16
}

// Rounding the whole of v x 10 first: the low byte never reaches 256.
TEST_F(ToneCodec, CtcssSplitKeepsTheLowByteInRange) {
  EXPECT_EQ(Ctcss_Split(76.75), (Tone_Bytes{0x00, 0x03}));
  EXPECT_EQ(Ctcss_Split(67.0), (Tone_Bytes{158, 2}));
  // 76.75 × 10 = 767.5 rounds half to even to 768 = 3 × 256 + 0, the same code as 76.8.
  EXPECT_EQ(Ctcss_Split(76.8), (Tone_Bytes{0x00, 0x03}));
  for (int hundredths = 6000; hundredths <= 25990; ++hundredths) {
    auto code = Ctcss_Split(hundredths / 100.0);
    ASSERT_TRUE(code);
    ASSERT_GE(code->low, 0);
    ASSERT_LE(code->low, 255) << hundredths;
  }
  EXPECT_FALSE(Ctcss_Split(1e30));
  EXPECT_FALSE(Ctcss_Split(-1));
}

// Every list position gives a code that reads back to the same position and text.
TEST_F(ToneCodec, EveryPositionRoundTrips) {
  for (int p = 0; p < Tone_List_Count; ++p) {
    auto code = Tone_Index_To_Code(p);
    ASSERT_TRUE(code) << p;
    if (p > Tone_Ctcss_Last) {
      // Code positions read back exactly, while tone positions decode to position -1 with trimmed
      // text.
      EXPECT_EQ(Tone_Code_To_Position(code->low, code->high), p);
      EXPECT_EQ(Tone_Code_To_Text(code->low, code->high), Tone_List[p]);
    } else if (p > 0) {
      EXPECT_EQ(Tone_Code_To_Position(code->low, code->high), -1);
      EXPECT_EQ(Tone_Code_To_Text(code->low, code->high), Trimmed(Tone_List[p]));
    }
    EXPECT_EQ(Tone_Text_To_Code(Trimmed(Tone_List[p])), code) << p;
  }
  EXPECT_EQ(Tone_Index_To_Code(155), (Tone_Bytes{105, 0}));
  EXPECT_EQ(Tone_Index_To_Code(156), (Tone_Bytes{106, 0}));
  EXPECT_EQ(Tone_Index_To_Code(260), (Tone_Bytes{210, 0}));
  EXPECT_EQ(Tone_Index_To_Code(51), (Tone_Bytes{1, 0}));
  EXPECT_FALSE(Tone_Index_To_Code(-1));
  EXPECT_FALSE(Tone_Index_To_Code(261));
}

TEST_F(ToneCodec, StoredCodesToText) {
  struct Case {
    int low, high;
    const char* text;
    int position;
  } cases[] = {
      {0, 0, "OFF", 0},          {255, 255, "OFF", 0},      {181, 2, "69.3", -1},
      {232, 3, "100.0", -1},     {1, 0, "  D023N   ", 51},  {210, 0, " D754I   ", 260},
      {211, 0, "", -1},          {255, 0, "", 0},           {0, 255, "6528.0", 0},
      {5, 3, "77.3", -1},
  };
  // A tone pair decodes to its tenths as text, so 181 + 2 × 256 = 693 reads "69.3", at position -1
  // even when, like 100.0, the value is in the list; low byte 211 is past the last code.
  for (const auto& c : cases) {
    EXPECT_EQ(Tone_Code_To_Text(c.low, c.high), c.text) << c.low << '/' << c.high;
    EXPECT_EQ(Tone_Code_To_Position(c.low, c.high), c.position) << c.low << '/' << c.high;
  }
}

TEST_F(ToneCodec, DecodersAreTotalOverEveryBytePair) {
  for (int low = 0; low < 256; ++low) {
    for (int high = 0; high < 256; ++high) {
      int p = Tone_Code_To_Position(low, high);
      // All 65536 pairs are tried: no pair may give a position outside -1 to Tone_List_Count - 1,
      // and a positive position must come with that entry's text.
      ASSERT_TRUE(p >= -1 && p < Tone_List_Count);
      std::string text = Tone_Code_To_Text(low, high);
      if (p > 0) {
        ASSERT_EQ(text, Tone_List[p]);
      }
    }
  }
}

TEST_F(ToneCodec, TypedText) {
  struct Case {
    const char* text;
    std::optional<Tone_Bytes> code;
  } cases[] = {
      {"88.5", Tone_Bytes{117, 3}},  {"60", Tone_Bytes{88, 2}},     {"259.9", Tone_Bytes{39, 10}},
      {"123.4", Tone_Bytes{210, 4}}, {"D754I", Tone_Bytes{210, 0}}, {"  D023N ", Tone_Bytes{1, 0}},
      {"OFF", Tone_Bytes{0, 0}},     {"d023n", std::nullopt},       {"59.9", std::nullopt},
      {"260", std::nullopt},         {"", std::nullopt},            {"D999N", std::nullopt},
  };
  // Typed tones from 60 to 259.9 are accepted, and 123.4 is 1234 = 4 × 256 + 210; codes must be
  // uppercase and in the list.
  for (const auto& c : cases) EXPECT_EQ(Tone_Text_To_Code(c.text), c.code) << c.text;
}

}  // namespace
