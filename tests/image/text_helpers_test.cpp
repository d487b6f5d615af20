/*
 * Tests the text and number helpers: Leading_Number's lenient reading of a number at the start of
 * text, Decimal_Text's formatting, three rounding functions, Checked_Int's range refusal and
 * Trimmed. The last test switches the process to a decimal-comma locale and checks that parsing
 * and formatting still use a point.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <cmath>
#include <limits>

#include "image/text_helpers.h"

namespace {

struct Number_Case {
  const char* text;
  double value;
};

TEST(LeadingNumber, ReadsTheNumberAtTheStart) {
  // Blanks, tabs and newlines are skipped even inside the number and after a sign, but a carriage
  // return ends it; a second point, a letter, a comma or an incomplete exponent also ends it, and
  // text with no digits gives 0.
  const Number_Case cases[] = {
      {"145.125", 145.125},   {"  438", 438},        {"1 4 5.1 2 5", 145.125},
      {"\t12\n3", 123},       {"-5", -5},            {"+7.5", 7.5},
      {"- 2", -2},            {".5", 0.5},           {"5.", 5},
      {"1.2.3", 1.2},         {"12abc", 12},         {"1e3", 1000},
      {"1E-2", 0.01},         {"2.5e+1", 25},        {"1 e 2", 100},
      {"1e", 1},              {"1e+", 1},            {"1ex", 1},
      {"", 0},                {"abc", 0},            {"-", 0},
      {".", 0},               {"+.e5", 0},           {"FF", 0},
      {"&H10", 0},            {"0012", 12},          {"1,5", 1},
      {"\r5", 0},             {"0.000", 0},          {"1e-999", 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Leading_Number(c.text), c.value) << '"' << c.text << '"';
  }
}

TEST(LeadingNumber, HugeValuesFailRangeChecksWithoutThrowing) {
  const std::string many_nines(400, '9');
  for (const std::string& text : {std::string("1e999"), std::string("1e99999999999999999999"),
                                  std::string("9999e400"), many_nines}) {
    double v = Leading_Number(text);
    // Values too large for a double come back as positive infinity instead of throwing, and
    // Checked_Int then refuses them.
    EXPECT_TRUE(std::isinf(v) && v > 0) << text;
    EXPECT_FALSE(Checked_Int(v, -32768, 32767));
  }
  EXPECT_EQ(Leading_Number("-1e999"), -std::numeric_limits<double>::infinity());
  // A zero mantissa with a huge exponent stays 0 rather than NaN, while a tiny mantissa with a
  // larger exponent still overflows.
  EXPECT_FALSE(std::isnan(Leading_Number("0e999999")));
  EXPECT_EQ(Leading_Number("0.0000000000000000000000000001e9999"), std::numeric_limits<double>::infinity());
}

TEST(DecimalText, ShortestFormWithoutExponent) {
  struct Case {
    double x;
    bool blank;
    const char* text;
  } cases[] = {
      {145.125, false, "145.125"}, {145, false, "145"},         {87.5, false, "87.5"},
      {0, false, "0"},             {-0.0, false, "0"},          {0.5, false, "0.5"},
      {-2.25, false, "-2.25"},     {0.1 + 0.2, false, "0.3"},   {1e15, false, "1000000000000000"},
      {1e-5, false, "0.00001"},    {155.025, true, " 155.025"}, {-3, true, "-3"},
      {0, true, " 0"},             {1666.66665, false, "1666.66665"},
      {145.0125, false, "145.0125"},
  };
  // The blank flag puts a space before values that are not negative, so " 155.025" lines up with
  // "-3"; negative zero prints as "0", and 0.1 + 0.2, not exactly 0.3 as a double, still prints
  // "0.3".
  for (const auto& c : cases) {
    EXPECT_EQ(Decimal_Text(c.x, c.blank), c.text) << c.x;
  }
}

TEST(Rounding, HalfToEvenFloorAndTruncate) {
  struct Case {
    double x, even, floor, trunc;
  } cases[] = {
      {2.5, 2, 2, 2},     {3.5, 4, 3, 3},     {-2.5, -2, -3, -2}, {-0.5, -0.0, -1, -0.0},
      {0.49, 0, 0, 0},    {1.51, 2, 1, 1},    {-1.2, -1, -2, -1}, {767.5, 768, 767, 767},
  };
  // Half-to-even sends 2.5 to 2 and 3.5 to 4; Floor goes toward minus infinity and Truncate toward
  // zero, so -2.5 gives -3 and -2.
  for (const auto& c : cases) {
    EXPECT_EQ(Round_Half_Even(c.x), c.even) << c.x;
    EXPECT_EQ(Floor(c.x), c.floor) << c.x;
    EXPECT_EQ(Truncate(c.x), c.trunc) << c.x;
  }
}

TEST(CheckedInt, RefusesWhatDoesNotFit) {
  // Both bounds are inclusive; values outside them, NaN and infinity give an empty result.
  EXPECT_EQ(Checked_Int(255, 0, 255), 255);
  EXPECT_EQ(Checked_Int(0, 0, 255), 0);
  EXPECT_FALSE(Checked_Int(256, 0, 255));
  EXPECT_FALSE(Checked_Int(-1, 0, 255));
  EXPECT_FALSE(Checked_Int(1e30, 0, 255));
  EXPECT_FALSE(Checked_Int(std::nan(""), 0, 255));
  EXPECT_FALSE(Checked_Int(std::numeric_limits<double>::infinity(), 0, 255));
  EXPECT_EQ(Round_Half_Even_Int(32767.4, -32768, 32767), 32767);
  EXPECT_FALSE(Round_Half_Even_Int(32767.5, -32768, 32767));  // rounds to 32768: overflow
}

TEST(Trimmed, RemovesBlanksOnly) {
  EXPECT_EQ(Trimmed("  D023N   "), "D023N");
  EXPECT_EQ(Trimmed("   "), "");
  EXPECT_EQ(Trimmed(""), "");
  // Only spaces are removed, so the leading tab and trailing newline stay.
  EXPECT_EQ(Trimmed("\tA B\n "), "\tA B\n");
}

// Selects an installed decimal-comma locale. ./test generates de_DE.UTF-8 once when it
// installs what is missing; compiling it here took half a minute on every run.
bool Select_Comma_Locale() {
  for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "fr_FR.utf8"}) {
    if (std::setlocale(LC_ALL, name)) return true;
  }
  return false;
}

// A decimal-comma locale must change nothing.
TEST(TextHelpers, IgnoreTheLocale) {
  // setlocale may reuse the buffer it returns, so the name is copied into restore before the
  // locale changes.
  const char* saved = std::setlocale(LC_ALL, nullptr);
  std::string restore = saved ? saved : "C";
  if (!Select_Comma_Locale()) {
    const char* missing = "no decimal-comma locale installed: run ./test once, or generate one "
                          "with 'localedef -i de_DE -f UTF-8 de_DE.UTF-8' as root";
    const char* ci = std::getenv("CI");
    // With CI set to "true" a missing locale is a failure; elsewhere the test is skipped.
    if (ci && std::string(ci) == "true") FAIL() << missing;
    GTEST_SKIP() << missing;
  }
  char probe[16];
  std::snprintf(probe, sizeof probe, "%.1f", 1.5);
  ASSERT_STREQ(probe, "1,5");  // the comma locale is really in force
  EXPECT_EQ(Leading_Number("145.125"), 145.125);
  EXPECT_EQ(Leading_Number("1,5"), 1);
  EXPECT_EQ(Leading_Number("2.5e1"), 25);
  EXPECT_EQ(Decimal_Text(87.5), "87.5");
  EXPECT_EQ(Decimal_Text(-0.25, true), "-0.25");
  EXPECT_EQ(Round_Half_Even(2.5), 2);
  EXPECT_TRUE(std::setlocale(LC_ALL, restore.c_str()));
}

}  // namespace
