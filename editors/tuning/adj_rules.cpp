/*
 * Converts between the tuning table's cells and what the tuning editor shows: three-digit band
 * limits, six-cell codes built from UTF-8 characters, the digit check of the hidden pages' boxes,
 * and the copy of a read's block replies into the table.
 */
#include "editors/tuning/adj_rules.h"

#include <vector>

#include "image/char_codes.h"
#include "image/text_helpers.h"
#include "image/tuning_table.h"

namespace {

// The characters of a UTF-8 text, each as its own bytes; a stray byte counts as one.
std::vector<std::string_view> Characters(std::string_view text) {
  std::vector<std::string_view> out;
  std::size_t i = 0;
  while (i < text.size()) {
    const auto lead = static_cast<unsigned char>(text[i]);
    // The lead byte sets the length, for example 0xE0..0xEF starts three bytes. The inner loop
    // stops at the first byte that is not a continuation byte, so a cut sequence becomes a shorter
    // item of its own.
    std::size_t n = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
    std::size_t end = i + 1;
    while (end < text.size() && end < i + n && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) ++end;
    out.push_back(text.substr(i, end - i));
    i = end;
  }
  return out;
}

}  // namespace

int Band_Limit_Value(const Adj_Table& table, int band, bool upper) {
  const auto& row = table[Adj_Band_Row + band];
  const int c = upper ? 3 : 0;
  // Cells 1, 7, 4 give 174.
  return 100 * row[c] + 10 * row[c + 1] + row[c + 2];
}

std::optional<std::array<int, 3>> Band_Limit_Digits(double v) {
  const auto mhz = Round_Half_Even_Int(v, 0, 999);
  if (!mhz) return std::nullopt;
  return std::array<int, 3>{*mhz / 100, *mhz / 10 % 10, *mhz % 10};
}

bool Store_Band_Limit(Adj_Table& table, int band, bool upper, double v) {
  const auto digits = Band_Limit_Digits(v);
  if (!digits) return false;
  const int c = upper ? 3 : 0;
  for (int k = 0; k < 3; ++k) table[Adj_Band_Row + band][c + k] = static_cast<Cell>((*digits)[k]);
  return true;
}

std::string Code_Text(const Adj_Table& table, int first_col) {
  std::string text;
  for (int k = 0; k < Adj_Code_Length; ++k)
    text = Trimmed(text) + Code_To_Char(table[Adj_Code_Row][first_col + k]);
  return text;
}

void Store_Code(Adj_Table& table, int first_col, std::string_view text) {
  const std::string s = Trimmed(text);
  auto& row = table[Adj_Code_Row];
  for (int k = 0; k < Adj_Code_Length; ++k) row[first_col + k] = ' ';
  const std::vector<std::string_view> chars = Characters(s);
  const int n = std::min(static_cast<int>(chars.size()), Adj_Code_Length);
  // Three characters get offset (6 - 3) / 2 = 1, so they fill cells 1..3, with blanks in 0, 4 and
  // 5.
  const int offset = (Adj_Code_Length - n) / 2;
  for (int i = 0; i < n; ++i)
    row[first_col + offset + i] = static_cast<Cell>(Char_To_Code(Trimmed(chars[i])));
}

std::optional<int> Adj_Box_Value(std::string_view text, int max) {
  const std::string t = Trimmed(text);
  int value = 0;
  for (char ch : t) {
    if (ch < '0' || ch > '9') return std::nullopt;
    value = value * 10 + (ch - '0');
    // The check runs after every digit, so a long run of digits is refused before value can
    // overflow. With max 63, "64" fails at its second digit.
    if (value > max) return std::nullopt;
  }
  return value;
}

void Rx_To_Adj_Table(const Rx_Table& rx, Adj_Table& table) {
  int k = 0;
  for (int b = Adj_First_Block; b <= Adj_Last_Block; ++b) {
    // Eight blocks of 64 bytes fill 512 cells. Block 3's byte 5 is k = 64, which is row 4, column
    // 0.
    for (int i = Adj_Data_Byte; i < Adj_Data_Byte + 64; ++i, ++k) table[k / 16][k % 16] = rx[b][i];
  }
}
