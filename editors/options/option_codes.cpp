/*
 * Converts between the option rows of the shared Memory image and the texts the editor shows.
 * Offsets map to a list of 50 kHz items, and area frequencies are snapped to a 250 Hz grid that
 * can be kept inside a band. Code rows are written to the image and Opt_Data together, while
 * power-on slots are centred in eight-byte fields and read back trimmed. Every function reads or
 * writes the global Memory directly.
 */
#include "editors/options/option_codes.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "image/char_codes.h"
#include "image/freq_codec.h"
#include "image/option_region.h"
#include "image/radio_memory.h"
#include "image/text_helpers.h"
#include "platform/text_trim.h"

namespace {

// toStdString gives UTF-8, the form the character-code lookups take.
std::string One_Char(QChar c) { return QString(c).toStdString(); }

}  // namespace

// ---- Frequency-mode areas ----

QString Offset_Item_Text(int i) {
  // Item 21 is 1050 kHz, giving "01.050MHZ"; item 1999 gives "99.950MHZ".
  const int khz = 50 * i;
  return QStringLiteral("%1.%2MHZ")
      .arg(khz / 1000, 2, 10, QLatin1Char('0'))
      .arg(khz % 1000, 3, 10, QLatin1Char('0'));
}

std::array<int, 6> Offset_Item_Digits(int i) {
  const int khz = 50 * i;
  // Item 21 (1050 kHz) gives {0, 0, 1, 0, 5, 0}.
  return {0, khz / 10000 % 10, khz / 1000 % 10, khz / 100 % 10, khz / 10 % 10, khz % 10};
}

int Offset_Item_Of(int frequency_row) {
  std::string digits;
  // Each byte is joined as its decimal text: bytes 0,0,1,0,5,0 give "001050", 1050 kHz, item 21.
  for (int c = 8; c <= 13; ++c) digits += std::to_string(Memory.Radio_Image[frequency_row][c]);
  const double v = std::min(Leading_Number(digits) / 50, double(Offset_Items - 1));
  return static_cast<int>(Round_Half_Even(std::max(v, 0.0)));
}

QString Area_Freq_Text(int frequency_row) {
  QString text;
  for (int c = 0; c < 8; ++c) {
    if (c == 3) text += QLatin1Char('.');
    const int b = Memory.Radio_Image[frequency_row][c];
    // Byte values 1,4,5,0,0,5,0,0 give "145.00500".
    if (b >= 0 && b < 10) text += QChar(u'0' + b);
  }
  return text;
}

namespace {

constexpr double Steps_Per_MHz = 4000;      // 250 Hz steps
constexpr int Last_Step = 1000 * 4000 - 1;  // 999.99975 MHz, the last with three MHz digits

int Nearest_Step(double mhz) {
  // 145.0051 MHz is 580020.4 steps, so 580020.
  double steps = Round_Half_Even(mhz * Steps_Per_MHz);
  if (steps > Last_Step) steps = Floor(mhz * Steps_Per_MHz);
  // An out-of-range count goes to Last_Step if positive and to 0 otherwise.
  return Checked_Int(steps, 0, Last_Step).value_or(steps > 0 ? Last_Step : 0);
}

Area_Freq Grid_Point(int step) {
  // Last_Step times 25 is 99999975, well inside int.
  const int tens_of_hz = step * 25;  // 250 Hz is 25 x 10 Hz
  // Step 580020 is 14500500 tens of Hz, so whole 145 and rest 500, shown as "145.00500".
  const int whole = tens_of_hz / 100000, rest = tens_of_hz % 100000;
  Area_Freq out;
  out.text = QStringLiteral("%1.%2").arg(whole).arg(rest, 5, 10, QLatin1Char('0'));
  out.digits = {whole / 100, whole / 10 % 10, whole % 10,
                rest / 10000, rest / 1000 % 10, rest / 100 % 10, rest / 10 % 10, rest % 10};
  return out;
}

}  // namespace

Area_Freq Area_Freq_On_Grid(double mhz) { return Grid_Point(Nearest_Step(mhz)); }

Area_Freq Area_Freq_On_Grid_In_Band(double mhz) {
  const int nearest = Nearest_Step(mhz);
  // Freq_In_Band returns 0 for inside; the nearest point is kept unless mhz is inside and the
  // nearest point is not.
  if (Freq_In_Band(Memory, mhz) != 0 || Freq_In_Band(Memory, nearest / Steps_Per_MHz) == 0) return Grid_Point(nearest);
  // Rounding carried it over a band edge: the point on the other side of mhz is inside.
  const int other = nearest / Steps_Per_MHz > mhz ? nearest - 1 : nearest + 1;
  if (other >= 0 && other <= Last_Step && Freq_In_Band(Memory, other / Steps_Per_MHz) == 0) return Grid_Point(other);
  return Grid_Point(nearest);
}

// ---- ANI and PTT-ID codes ----

void Id_Store(int k, const QString& text) {
  const int row = Id_Row(k), first = Id_Offset(k);
  for (int j = 0; j < Id_Code_Length; ++j) {
    // Clearing all 16 places first means a shorter code leaves no old digits: "123" fills bytes 0
    // to 2 and bytes 3 to 15 stay 255.
    Memory.Radio_Image[row][j] = 255;
    Memory.Opt_Data[first + j] = 255;
  }
  const QString t = Trim_Blanks(text);
  const int n = std::min<int>(t.size(), Id_Code_Length);
  for (int j = 0; j < n; ++j) {
    const auto code = static_cast<Cell>(Char_To_Dtmf(One_Char(t[j])));
    Memory.Radio_Image[row][j] = code;
    Memory.Opt_Data[first + j] = code;
  }
}

QString Id_Row_To_Text(int k) {
  QString text;
  // Reads Opt_Data, not the image, so Opt_Data_From_Image must have run first, as it does in
  // Show_Option.
  for (int j = 0; j < Id_Code_Length; ++j) text += QString::fromStdString(Dtmf_To_Char(Memory.Opt_Data[Id_Offset(k) + j]));
  return text;
}

Ani_Verdict Ani_Check(const QString& text) {
  const QString t = Trim_Blanks(text);
  if (t.size() < 3 || t.size() > 5) return Ani_Verdict::Bad_Length;
  // The compare goes by character code, so "A123" fails because 'A' sorts after '9'.
  if (QString::compare(t, QLatin1String("00000")) < 0 || QString::compare(t, QLatin1String("99999")) > 0)
    return Ani_Verdict::Bad_Range;
  return Ani_Verdict::Passed;
}

// ---- Power-on message ----

void Pon_Store(int slot, const QString& text) {
  const int row = PowerOn_Row(slot), col = PowerOn_Col(slot);
  for (int j = 0; j < 8; ++j) Memory.Radio_Image[row][col + j] = ' ';
  const QString t = Trim_Blanks(text);
  const int n = std::min<int>(t.size(), 8);
  // Three characters start at (8 - 3) / 2 = 2, giving two blanks before them and three after.
  const int start = (8 - n) / 2;
  for (int j = 0; j < n; ++j) Memory.Radio_Image[row][col + start + j] = static_cast<Cell>(Char_To_Code(One_Char(t[j])));
}

QString Pon_Slot_To_Text(int slot) {
  const int row = PowerOn_Row(slot), col = PowerOn_Col(slot);
  QString t;
  // Trimming before each append drops the blanks around the text but keeps one at its end: "  ABC
  // " reads back as "ABC ".
  for (int j = 0; j < 8; ++j) t = Trim_Blanks(t) + QString::fromStdString(Code_To_Char(Memory.Radio_Image[row][col + j]));
  return t;
}
