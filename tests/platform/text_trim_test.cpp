/*
 * Runs a table of typed strings through both trimming rules under one trace name each, comparing
 * each result with its expected column; the table doubles as the list of characters each rule
 * keeps.
 */
#include <gtest/gtest.h>

#include "platform/text_trim.h"

namespace {

// Builds a QString from raw UTF-16 units, so a case can hold a lone surrogate, a byte-order mark
// or a NUL that a narrow literal cannot carry.
QString Chars(std::initializer_list<char16_t> units) {
  QString s;
  for (char16_t u : units) s.append(QChar(u));
  return s;
}

struct Trim_Case {
  const char* name;
  QString typed;
  QString blanks_only;   // Trim_Blanks
  QString through_utf8;  // Trim_Blanks_Through_Utf8
};

}  // namespace

// The two rules agree on everything a user can type but a leading byte-order mark; an
// unpaired surrogate, which no keyboard, paste or input method delivers, differs too.
TEST(TextTrim, BlanksGoAndEveryOtherCharacterStays) {
  const QString cjk = QString::fromUtf8("操作提示");
  const QString bom_x = Chars({0xFEFF, u'x'});
  const QString lone_high = Chars({u' ', 0xD800, u'a', u' '});
  const QString pair = Chars({u' ', 0xD83D, 0xDE00, u' '});
  // Only the last three rows differ: for the leading byte-order mark, the two blanks go under both
  // rules, but only the UTF-8 rule also drops the mark, leaving "x".
  const Trim_Case cases[] = {
      {"empty", "", "", ""},
      {"blanks only", "   ", "", ""},
      {"blanks both sides", "  a b  ", "a b", "a b"},
      {"tabs stay", "\ta\t", "\ta\t", "\ta\t"},
      {"no-break spaces stay", Chars({0xA0, u'a', 0xA0}), Chars({0xA0, u'a', 0xA0}), Chars({0xA0, u'a', 0xA0})},
      {"ideographic space stays", Chars({0x3000, u'a'}), Chars({0x3000, u'a'}), Chars({0x3000, u'a'})},
      {"CJK", " " + cjk + " ", cjk, cjk},
      {"a pair of surrogates stays", pair, pair.mid(1, 2), pair.mid(1, 2)},
      {"NUL stays", Chars({u' ', 0, u' '}), Chars({0}), Chars({0})},
      {"byte-order mark inside stays", Chars({u'x', 0xFEFF}), Chars({u'x', 0xFEFF}), Chars({u'x', 0xFEFF})},
      {"leading byte-order mark", "  " + bom_x, bom_x, "x"},
      {"byte-order mark then blank", Chars({u' ', 0xFEFF, u' ', u'x'}), Chars({0xFEFF, u' ', u'x'}), " x"},
      {"unpaired surrogate", lone_high, lone_high.mid(1, 2), "?a"},
  };
  for (const Trim_Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Trim_Blanks(c.typed), c.blanks_only);
    EXPECT_EQ(Trim_Blanks_Through_Utf8(c.typed), c.through_utf8);
  }
}
