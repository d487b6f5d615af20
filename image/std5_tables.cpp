/*
 * Builds five lookup tables once, at static initialisation, from one grid of tone frequencies with
 * fifteen standards by sixteen digits. The tables hold a padded text form, the whole-hertz value
 * split into low and high bytes, and a timer divisor split the same way. Std5_Table_Of applies one
 * per-frequency function to every cell, so all five tables share one layout and give 0 for a digit
 * with no tone. Std5_Table_Load copies the four byte tables into fixed image rows. The name
 * functions convert between a standard's index and its name.
 */
#include "image/std5_tables.h"

#include <charconv>

#include "image/radio_memory.h"
#include "image/text_helpers.h"

namespace {

constexpr std::array<const char*, Std5_Count> Std5_Names{
    "CCIR1", "CCIR2", "PCCIR", "ZVEI1", "ZVEI2", "ZVEI3", "PZVEI", "DZVEI",
    "PDZVEI", "EEA", "EIA", "EURO", "CCITT", "NATEL", "MODAT"};

// Tone frequency in hertz by standard and digit 0..F; 0 where the standard has no tone.
constexpr double Std5_Hz[Std5_Count][16] = {
    {1981, 1124, 1197, 1275, 1358, 1446, 1540, 1640, 1747, 1860, 2400, 930, 2247, 991, 2110, 1055},
    {1981, 1124, 1197, 1275, 1358, 1446, 1540, 1640, 1747, 1860, 2400, 930, 2247, 991, 2110, 1055},
    {1981, 1124, 1197, 1275, 1358, 1446, 1540, 1640, 1747, 1860, 1050, 930, 2400, 991, 2110, 0},
    {2400, 1060, 1160, 1270, 1400, 1530, 1670, 1830, 2000, 2200, 2800, 810, 970, 885, 2600, 680},
    {2400, 1060, 1160, 1270, 1400, 1530, 1670, 1830, 2000, 2200, 885, 810, 740, 680, 970, 2600},
    {2200, 970, 1060, 1160, 1270, 1400, 1530, 1670, 1830, 2000, 885, 0, 0, 0, 2400, 0},
    {2400, 1060, 1160, 1270, 1400, 1530, 1670, 1830, 2000, 2200, 970, 810, 2800, 885, 2600, 680},
    {2200, 970, 1060, 1160, 1270, 1400, 1530, 1670, 1830, 2000, 825, 740, 2600, 885, 2400, 680},
    {2200, 970, 1060, 1160, 1270, 1400, 1530, 1670, 1830, 2000, 825, 886, 2600, 856, 2400, 0},
    {1981, 1124, 1197, 1275, 1358, 1446, 1540, 1640, 1747, 1860, 1055, 930, 2400, 991, 2110, 2247},
    {600, 741, 882, 1023, 1164, 1305, 1446, 1587, 1728, 1869, 2151, 2433, 2010, 2292, 459, 1091},
    {979.8, 903.1, 832.5, 767.4, 707.4, 652.0, 601.0, 554.0, 510.7, 470.8, 0, 0, 0, 0, 1062.9, 0},
    {400, 697, 770, 852, 941, 1209, 1335, 1477, 1633, 1800, 1900, 2000, 2100, 2200, 2300, 0},
    {1633, 631, 697, 770, 852, 941, 1040, 1209, 1336, 1477, 1995, 571, 2205, 2437, 1805, 2694},
    {657.5, 787.5, 937.5, 1087.5, 1237.5, 1387.5, 1537.5, 1687.5, 1837.5, 1987.5, 0, 0, 0, 0, 487.5, 0},
};

// Formats in fixed notation with one decimal, then pads on the right to 11 characters. For
// example, 1981 becomes "1981.0", then "   1981.0" (9 characters), then gets two more blanks.
// Longer text is left as it is.
std::string Freq_Text(double f) {
  char buf[32];
  auto res = std::to_chars(buf, buf + sizeof buf, f, std::chars_format::fixed, 1);
  std::string text = "   " + std::string(buf, res.ptr);
  if (text.size() < 11) text.append(11 - text.size(), ' ');
  return text;
}

// A cell with no tone gives 0, and so does a floor outside 0..65535, through value_or. For
// example, 979.8 floors to 979, which is stored as low byte 211 and high byte 3.
int Whole_Hz(double f) { return f > 0 ? Checked_Int(Floor(f), 0, 65535).value_or(0) : 0; }

// Fixed by the radio's tone timer, whatever Tone_Unit holds later.
int Divisor(double f) {
  // Uses the same guards as Whole_Hz: a missing tone gives 0 instead of a division by zero, and a
  // quotient outside 0..65535 also gives 0.
  return f > 0 ? Checked_Int(Floor(1000 / (f * Tone_Unit_Startup)), 0, 65535).value_or(0) : 0;
}

// One cell per standard and digit; row 15 stays empty.
template <typename T, typename Cell_Of>
Std5_Table<T> Std5_Table_Of(Cell_Of cell) {
  Std5_Table<T> table{};
  for (int s = 0; s < Std5_Count; ++s) {
    for (int d = 0; d < 16; ++d) table[s][d] = cell(Std5_Hz[s][d]);
  }
  return table;
}

}  // namespace

const Std5_Table<std::string> Std5_Freq_Text = Std5_Table_Of<std::string>(Freq_Text);
// In each Lo/Hi pair, Lo + 256 x Hi gives the value back. For example, 1981 splits into 189 and 7.
const Std5_Table<int> Std5_Freq_Lo = Std5_Table_Of<int>([](double f) { return Whole_Hz(f) % 256; });
const Std5_Table<int> Std5_Freq_Hi = Std5_Table_Of<int>([](double f) { return Whole_Hz(f) / 256; });
const Std5_Table<int> Std5_Div_Lo = Std5_Table_Of<int>([](double f) { return Divisor(f) % 256; });
const Std5_Table<int> Std5_Div_Hi = Std5_Table_Of<int>([](double f) { return Divisor(f) / 256; });

double Std5_Freq(int s, int d) {
  // Out-of-range arguments give 0.0, the same value as a digit with no tone.
  if (s < 0 || s >= Std5_Count || d < 0 || d > 15) return 0.0;
  return Std5_Hz[s][d];
}

void Std5_Table_Load(Image_Table& image) {
  for (int s = 0; s < Std5_Count; ++s) {
    for (int d = 0; d < 16; ++d) {
      // Each image row takes one standard's sixteen digits. The four blocks sit 16 rows apart, so
      // block k starts at row 512 + 16k.
      image[512 + s][d] = static_cast<Cell>(Std5_Freq_Lo[s][d]);
      image[528 + s][d] = static_cast<Cell>(Std5_Freq_Hi[s][d]);
      image[544 + s][d] = static_cast<Cell>(Std5_Div_Lo[s][d]);
      image[560 + s][d] = static_cast<Cell>(Std5_Div_Hi[s][d]);
    }
  }
}

std::string Std5_Index_To_Name(int index) {
  if (index < 0 || index >= Std5_Count) return {};
  return Std5_Names[index];
}

int Std5_Name_To_Index(std::string& name) {
  // Only blanks are trimmed, and the comparison is exact. So a tab or different letter case finds
  // no match. The result 255 lies outside 0..14.
  name = Trimmed(name);
  for (int s = 0; s < Std5_Count; ++s) {
    if (name == Std5_Names[s]) return s;
  }
  return 255;
}
