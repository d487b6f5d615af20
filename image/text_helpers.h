#pragma once
// Text and number helpers used by every window. Locale-independent: a decimal-comma
// locale changes no result. std::string in and out so Qt code converts at the edge
// (QString::toStdString / QString::fromStdString, both UTF-8).

#include <optional>
#include <string>
#include <string_view>

// The value of a text read from its start as a decimal number: optional sign, digits,
// one point, optional exponent (E or e); blanks, tabs and line feeds are skipped
// wherever they stand. Stops at the first character that cannot continue the number; 0 when no
// digit came before it. Never throws and never gives NaN: "1e999" gives +infinity,
// which fails every range check.
double Leading_Number(std::string_view text);

// The shortest decimal form of x (at most 15 significant digits, never an exponent),
// with a point only where a fraction remains: 87.5 -> "87.5", 145 -> "145",
// 0.5 -> "0.5", -2.25 -> "-2.25". With leading_blank, a blank stands before a number
// that is not negative. Infinity and NaN give "Infinity", "-Infinity" and "NaN".
std::string Decimal_Text(double x, bool leading_blank = false);

// x rounded to a whole number, a half going to the even neighbour (2.5 -> 2, 3.5 -> 4,
// -2.5 -> -2). Non-finite values come back unchanged.
double Round_Half_Even(double x);

// The largest whole number not above x (floor of -0.5 is -1).
double Floor(double x);

// x with its fraction dropped, towards zero.
double Truncate(double x);

// The whole number x as an int when lo <= x <= hi, else nothing (NaN and infinity give
// nothing). x must already be whole (round, floor or truncate it first). This is the
// one gate every double-to-integer conversion goes through.
std::optional<int> Checked_Int(double x, int lo, int hi);

// Round_Half_Even then Checked_Int: a result outside lo..hi is an overflow (nothing).
std::optional<int> Round_Half_Even_Int(double x, int lo, int hi);

// The text without leading and trailing blanks (code 32); tabs and other white space stay.
std::string Trimmed(std::string_view text);
