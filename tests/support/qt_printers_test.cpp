/*
 * Checks how GoogleTest prints a QString: in quotes, as UTF-8, with quotes, backslashes, tab, CR,
 * LF and other control bytes escaped, the last as \x with two capital hex digits.
 */
#include <gtest/gtest.h>

#include <QString>
#include <QStringList>

struct Printer_Case {
  const char* name;
  QString text;
  std::string printed;
};

TEST(QtPrinters, PrintAQStringAsItsText) {
  const Printer_Case cases[] = {
      {"plain", QStringLiteral("Read Data is Ok"), "\"Read Data is Ok\""},
      {"chinese", QString::fromUtf8("原密码错误 ！"), "\"原密码错误 ！\""},
      {"trailing blank", QStringLiteral("V1.02 "), "\"V1.02 \""},
      {"empty", QString(), "\"\""},
      {"controls", QStringLiteral("a\tb\r\n\x01\x7F"), "\"a\\tb\\r\\n\\x01\\x7F\""},
      {"quote and backslash", QStringLiteral("say \"C:\\\""), "\"say \\\"C:\\\\\\\"\""},
  };
  // The case name follows any failure, as all rows share this one line.
  for (const auto& c : cases) EXPECT_EQ(::testing::PrintToString(c.text), c.printed) << c.name;
  // Inside containers too.
  EXPECT_EQ(::testing::PrintToString(QStringList{"A", "B"}), "{ \"A\", \"B\" }");
  EXPECT_EQ(::testing::PrintToString(std::vector<QString>{"A"}), "{ \"A\" }");
}
