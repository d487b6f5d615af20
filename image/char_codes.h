#pragma once
// Single characters to and from image bytes: DTMF digits, display characters, hex digits.
// Every function is total: unknown input gives 255, 11 or the empty text. A character is
// passed as its UTF-8 text, so any non-ASCII character is simply unknown.

#include <string>
#include <string_view>

// Dtmf_Code: 1..9 "1".."9", 10 "0", 11 "*", 12 "#", 13..15 "A".."C", 0 "D", 255 none.
inline constexpr int Dtmf_None = 255;
// Display_Code stored for a character the display cannot show.
inline constexpr int Display_Unknown = 11;

// The DTMF character of a code 0..15; the empty text for any other value.
std::string Dtmf_To_Char(int code);

// The Dtmf_Code of one character ("a".."d" as "A".."D"); 255 for anything else,
// the empty text and longer texts included.
int Char_To_Dtmf(std::string_view ch);

// The value 0..15 of one hex digit, either case; 255 for anything else.
int Hex_To_Value(std::string_view ch);

// The character of a Display_Code ("0".."9", "A".."Z", "+", "-", blank); the empty text
// for every other value, 11 and lower-case codes included.
std::string Code_To_Char(int code);

// The Display_Code of one character (lower case as its capital); 11 for any other
// character, the empty text and longer texts.
int Char_To_Code(std::string_view ch);
