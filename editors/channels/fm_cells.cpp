#include "editors/channels/fm_cells.h"

#include <array>
#include <cmath>

#include "image/radio_memory.h"
#include "image/text_helpers.h"
#include "platform/text_trim.h"

namespace {

constexpr Cell Fill = 0xFF;
constexpr int Freq_Digits = 8;

double Number_Of(const QString& text) { return Leading_Number(text.toStdString()); }

QString Pad_Zeros(QString text, qsizetype width) {
  if (text.size() < width) text.append(QString(width - text.size(), u'0'));
  return text;
}

// The eight digits a frequency cell stores, by position: three before the point (a value
// below 100 gains a leading "0"), five after it; a character that is not a digit, or one
// past the end, gives 0.
std::array<int, Freq_Digits> Cell_Digits(const QString& cell) {
  QString s = Trim_Blanks(cell);
  if (Number_Of(s) < 100) s.prepend(u'0');
  const auto digit = [&s](qsizetype at) {
    return at < s.size() && s[at] >= u'0' && s[at] <= u'9' ? s[at].unicode() - u'0' : 0;
  };
  return {digit(0), digit(1), digit(2), digit(4), digit(5), digit(6), digit(7), digit(8)};
}

// The frequency cell the steps of a commit give for an accepted text: 98 -> 98.00000,
// 100 -> 100.00000, 100.987654 -> 100.98765, 98abc -> 98abc000. A text longer than its
// width (8 below 100 MHz, 9 from 100 MHz) is cut to it.
QString Freq_Steps(QString text) {
  if (text.size() == 3) {
    if (!text.contains(u'.')) text.append(QStringLiteral(".0"));
    text = Pad_Zeros(text, 9);
  } else if (text.size() == 2) {
    text = Pad_Zeros(text + QStringLiteral(".0"), 8);
  }
  if (text.size() > 9) text.truncate(9);
  const qsizetype width = Number_Of(text) >= 100 ? 9 : 8;
  text = Pad_Zeros(text, width);
  text.truncate(width);
  return text;
}

// Whether the digits stored from `cell` are the value typed, cut to 10 Hz.
bool Stores_Value(const QString& cell, double value) {
  const std::array<int, Freq_Digits> d = Cell_Digits(cell);
  double units = 0;
  for (int k : d) units = units * 10 + k;
  const double typed = value * 100000;
  return units <= typed + 0.001 && units > typed - 1.001;
}

}  // namespace

QString Cov_Freq(int m_freq0, int m_freq1, int m_freq2, int m_freq3, int m_freq4, int m_freq5, int m_freq6,
                 int m_freq7) {
  // The last four digits always passed through single bytes on their way here.
  const auto byte = [](int v) { return v & 0xFF; };
  const double value = 100.0 * m_freq0 + 10.0 * m_freq1 + m_freq2 + 0.1 * m_freq3 + 0.01 * byte(m_freq4) +
                       0.001 * byte(m_freq5) + 0.0001 * byte(m_freq6) + 0.00001 * byte(m_freq7);
  QString text = QString::fromStdString(Decimal_Text(value));
  if (text.size() >= 9) return text;
  if (text.size() == 2 || text.size() == 3) text.append(u'.');
  return Pad_Zeros(text, Number_Of(text) < 100 ? 8 : 9);
}

FM_Row_Texts FM_Record_Texts(int r) {
  if (r < 1 || r > 16) return {};
  const auto& record = Memory.Radio_Image[FM_Record_Row(r)];
  if (record[0] == 0 && record[1] == 0 && record[2] == 0) return {};
  FM_Row_Texts texts;
  texts.freq = Cov_Freq(record[0], record[1], record[2], record[3], record[4], record[5], record[6], record[7]);
  for (int c = 8; c <= 15; ++c) {
    const int b = record[c];
    // Fill bytes and blanks have no character; values beyond a byte come only from a damaged file.
    if (b == Fill || b == ' ' || b < 0 || b > 0xFF) continue;
    texts.name.append(QChar(char16_t(b)));
  }
  texts.name = Trim_Blanks(texts.name);
  return texts;
}

FM_Freq_Result FM_Freq_Commit(const QString& typed) {
  const QString trimmed = Trim_Blanks(typed);
  const double v = Number_Of(typed);
  if (!(v >= FM_Low && v <= FM_High)) {
    if (trimmed.isEmpty()) return {QString(), false, true};
    return {Freq_Steps(QString::number(FM_Low)), true, false};
  }
  QString cell = Freq_Steps(trimmed);
  // A sign, an exponent, leading zeros, blanks or digits after other characters would have
  // the digits stored by position make another frequency than the one typed.
  if (!Stores_Value(cell, v)) cell = Freq_Steps(QString::fromStdString(Decimal_Text(v)));
  return {cell, false, false};
}

FM_Name_Result FM_Name_Commit(const QString& typed, bool has_freq) {
  // A blank inside a name would be stored but never shown again: it is dropped.
  QString name = Trim_Blanks(typed);
  name.remove(u' ');
  FM_Name_Result result{QString(), name.size() > FM_Name_Max};
  if (!has_freq) return result;
  for (const QChar c : name.toUpper()) {
    // A record holds one byte a character, and 0xFF marks a byte without one.
    if (c.unicode() < 0xFF) result.cell.append(c);
  }
  result.cell.truncate(FM_Name_Max);
  return result;
}

void FM_Row_To_Image(int r, const QString& freq_cell, const QString& name_cell) {
  if (r < 1 || r > 16) return;
  auto& record = Memory.Radio_Image[FM_Record_Row(r)];
  for (int c = 8; c <= 15; ++c) record[c] = Fill;
  if (Trim_Blanks(freq_cell).isEmpty()) {
    for (int c = 0; c < Freq_Digits; ++c) record[c] = 0;
    return;
  }
  const std::array<int, Freq_Digits> digits = Cell_Digits(freq_cell);
  for (int c = 0; c < Freq_Digits; ++c) record[c] = Cell(digits[c]);

  const QString name = Trim_Blanks(name_cell);
  const int n = std::min<int>(int(name.size()), FM_Name_Max);
  if (n == 0) return;
  // Names stand right-placed in bytes 8 to 13 by their length.
  const int first = n == 6 ? 8 : n == 5 ? 9 : n >= 3 ? 10 : 11;
  for (int i = 0; i < n; ++i) {
    const int code = name[i].unicode();
    record[first + i] = Cell(code < 0xFF ? code : '?');
  }
}

void Rx_Row_To_FM(const Rx_Table& Rx_Block, int base_hi, int block, int line, int offset) {
  const int row = 16 * base_hi + line;
  if (row < 0 || row >= Image_Rows || block < 0 || block >= int(Rx_Block.size()) || offset < 0 || offset > 48)
    return;
  for (int i = 0; i < 16; ++i) Memory.Radio_Image[row][i] = Rx_Block[block][offset + 5 + i];
}

void FM_Rx_Copy(const Rx_Table& Rx_Block) {
  int line = 0;
  for (int k = 2; k <= 5; ++k)
    for (int offset = 0; offset < 64; offset += 16) Rx_Row_To_FM(Rx_Block, FM_Base_Hi, k, line++, offset);
}
