/*
 * Converts single characters to and from DTMF codes, hex values and display codes. Each function
 * checks the length or range first and otherwise returns the empty text, 255 or 11.
 */
#include "image/char_codes.h"

namespace {

// Indexed by code, so code 0 gives "D" and code 10 gives "0".
constexpr const char* Dtmf_Chars[16] = {"D", "1", "2", "3", "4", "5", "6", "7",
                                        "8", "9", "0", "*", "#", "A", "B", "C"};

bool Is_Display_Char(char c) {
  return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || c == '+' || c == '-' || c == ' ';
}

}  // namespace

std::string Dtmf_To_Char(int code) {
  if (code < 0 || code > 15) return {};
  return Dtmf_Chars[code];
}

int Char_To_Dtmf(std::string_view ch) {
  if (ch.size() != 1) return Dtmf_None;
  char c = ch[0];
  if (c >= '1' && c <= '9') return c - '0';
  switch (c) {
    case '0': return 10;
    case '*': return 11;
    case '#': return 12;
    case 'A': case 'a': return 13;
    case 'B': case 'b': return 14;
    case 'C': case 'c': return 15;
    case 'D': case 'd': return 0;
    default: return Dtmf_None;
  }
}

int Hex_To_Value(std::string_view ch) {
  if (ch.size() != 1) return 255;
  char c = ch[0];
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return 255;
}

std::string Code_To_Char(int code) {
  // Lower-case letters (codes 97 to 122) and code 11 fail Is_Display_Char, so they give the empty
  // text.
  if (code < 0 || code > 127 || !Is_Display_Char(static_cast<char>(code))) return {};
  return std::string(1, static_cast<char>(code));
}

int Char_To_Code(std::string_view ch) {
  if (ch.size() != 1) return Display_Unknown;
  char c = ch[0];
  // Upper-cased before the check, so "a" gives 65, the same as "A".
  if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return Is_Display_Char(c) ? c : Display_Unknown;
}
