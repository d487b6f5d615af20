/*
 * Checks the character tables in both directions over every single byte. DTMF characters map to
 * codes 0..15, hex digits map to values, and display characters map to codes. Input outside a
 * table gives 255 or 11, and a code outside a table gives an empty string.
 */
#include <gtest/gtest.h>

#include <string>

#include "image/char_codes.h"

namespace {

TEST(DtmfCodes, BothWays) {
  // The array index is the code. Code 0 is "D", 1..9 are the digits, 10 is "0", and "*", "#", A, B
  // and C take 11..15.
  const char* chars[16] = {"D", "1", "2", "3", "4", "5", "6", "7",
                           "8", "9", "0", "*", "#", "A", "B", "C"};
  for (int code = 0; code < 16; ++code) {
    EXPECT_EQ(Dtmf_To_Char(code), chars[code]);
    EXPECT_EQ(Char_To_Dtmf(chars[code]), code);
  }
  for (int code : {-1, 16, 255, 256, 1000}) EXPECT_EQ(Dtmf_To_Char(code), "") << code;
  // Lower-case a..d take the code of their upper-case form, so "a" gives 13 like "A".
  EXPECT_EQ(Char_To_Dtmf("a"), 13);
  EXPECT_EQ(Char_To_Dtmf("d"), 0);
  // Text longer than one byte, such as "12" or a UTF-8 character, is refused with 255 rather than
  // read by its first byte.
  for (const char* other : {"E", "e", "", " ", "12", "中", "!"})
    EXPECT_EQ(Char_To_Dtmf(other), 255) << other;
}

// Every single byte: only the sixteen DTMF characters and a..d give a code.
TEST(DtmfCodes, EveryCharacter) {
  const std::string known = "D1234567890*#ABCabcd";
  for (int c = 0; c < 256; ++c) {
    std::string ch(1, static_cast<char>(c));
    int code = Char_To_Dtmf(ch);
    if (known.find(static_cast<char>(c)) == std::string::npos) {
      EXPECT_EQ(code, 255) << c;
    } else {
      ASSERT_LT(code, 16);
      std::string back = Dtmf_To_Char(code);
      // The table gives back only upper-case letters, so a lower-case byte must round-trip to its
      // std::toupper form.
      EXPECT_EQ(back[0], std::toupper(c)) << c;
    }
  }
}

TEST(HexValues, EveryCharacter) {
  for (int c = 0; c < 256; ++c) {
    std::string ch(1, static_cast<char>(c));
    int expected = 255;
    if (c >= '0' && c <= '9') expected = c - '0';
    if (c >= 'A' && c <= 'F') expected = c - 'A' + 10;
    if (c >= 'a' && c <= 'f') expected = c - 'a' + 10;
    EXPECT_EQ(Hex_To_Value(ch), expected) << c;
  }
  EXPECT_EQ(Hex_To_Value(""), 255);
  EXPECT_EQ(Hex_To_Value("1F"), 255);
}

TEST(DisplayCodes, EveryCharacterAndCode) {
  auto shown = [](int c) {
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || c == '+' || c == '-' || c == ' ';
  };
  for (int c = 0; c < 256; ++c) {
    std::string ch(1, static_cast<char>(c));
    // For example, 'q' (113) expects 81, which is 'Q', and '!' expects 11.
    int expected = shown(c) ? c : (c >= 'a' && c <= 'z') ? c - 32 : 11;
    EXPECT_EQ(Char_To_Code(ch), expected) << c;
    EXPECT_EQ(Code_To_Char(c), shown(c) ? ch : "") << c;
    // A round trip upper-cases letters and turns the rest into nothing.
    EXPECT_EQ(Code_To_Char(Char_To_Code(ch)), shown(expected) ? std::string(1, char(expected)) : "");
  }
  // Code 11 is what unknown characters get, and 97 is lower-case 'a'; neither decodes to text.
  for (int code : {-1, 256, 300, 11, 97}) EXPECT_EQ(Code_To_Char(code), "") << code;
  for (const char* other : {"", "AB", "中", "!"}) EXPECT_EQ(Char_To_Code(other), 11) << other;
}

}  // namespace
