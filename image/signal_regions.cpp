/*
 * Computes two-tone periods and writes the DTMF, two-tone and five-tone defaults into the image.
 * Each loader first fills its rows with 255 and then stores only the listed bytes, so every cell
 * not named keeps 255. The two-tone loader writes through Tone2_Pair_To_Image and
 * Tone2_Freq_To_Image, which store 16-bit values low byte first.
 */
#include "image/signal_regions.h"

#include <initializer_list>

#include "image/image_map.h"
#include "image/radio_memory.h"
#include "image/std5_tables.h"
#include "image/text_helpers.h"

namespace {

void Fill_Rows(Image_Table& image, int first, int last, Cell value) {
  for (int r = first; r <= last; ++r) {
    for (int c = 0; c < Image_Cols; ++c) image[r][c] = value;
  }
}

// Writes consecutive columns starting at col. Every call here keeps col plus the byte count within
// a row's 16 columns.
void Store_Bytes(Image_Table& image, int row, int col, std::initializer_list<int> bytes) {
  for (int b : bytes) image[row][col++] = static_cast<Cell>(b);
}

bool Row_Valid(int row) { return row >= 0 && row < Image_Rows; }

}  // namespace

std::optional<int> Tone2_Period(int f, double tone_unit) {
  if (f <= 0 || !(tone_unit > 0)) return std::nullopt;
  // The period is taken in milliseconds, then in timer ticks: 1981 Hz gives 0.50480 ms, which is
  // 1163.05 ticks and rounds half up to 1163.
  double q = (1.0 / f) * 1000;
  double r = q / tone_unit;
  return Checked_Int(Floor(r + 0.5), 0, 65535);
}

bool Tone2_Freq_To_Image(Radio_Memory& m, int group, int entry, int slot, int frequency) {
  int row = 16 * group + entry;
  // Every check runs before any store, so a refused tone leaves the row untouched.
  if (!Row_Valid(row) || slot < 0 || slot > 3 || frequency > 65535) return false;
  std::optional<int> period = Tone2_Period(frequency, m.Tone_Unit);
  if (!period) return false;
  // For example, 1981 Hz is stored as 189, 7, since 7 x 256 + 189 = 1981.
  Store_Bytes(m.Radio_Image, row, 2 * slot, {frequency % 256, frequency / 256});
  Store_Bytes(m.Radio_Image, row, 2 * slot + 8, {*period % 256, *period / 256});
  return true;
}

bool Tone2_Pair_To_Image(Image_Table& image, int group, int code, int first, int second) {
  int row = 16 * group + code;
  if (!Row_Valid(row) || first < 0 || first > 65535 || second < 0 || second > 65535) return false;
  Store_Bytes(image, row, 0, {first % 256, first / 256});
  Store_Bytes(image, row, 8, {second % 256, second / 256});
  return true;
}

void Dtmf_Default_Load(Image_Table& image) {
  Fill_Rows(image, Rows_Dtmf_First, Rows_Dtmf_Last, 255);
  Store_Bytes(image, Dtmf_Send_Row(0), 0, {2, 10, 2, 10, 2});
  Store_Bytes(image, Dtmf_Send_Row(14), 0, {3, 10, 3, 10, 3});
  Store_Bytes(image, Dtmf_Time_Row, 0, {3, 3});
  Store_Bytes(image, Dtmf_Inspect_Row, 0, {2, 10, 2});
  Store_Bytes(image, Dtmf_Monitor_Row, 0, {3, 10, 3});
  Store_Bytes(image, Dtmf_Alarm_Row, 0, {1, 1, 9});
  Store_Bytes(image, Dtmf_Stun_Row, 0, {5, 10, 5});
  Store_Bytes(image, Dtmf_Kill_Row, 0, {6, 6, 6});
  Store_Bytes(image, Dtmf_Revive_Row, 0, {7, 7, 7});
  Store_Bytes(image, Dtmf_Master_Row, 0, {6, 10, 6, 10, 6});
  Store_Bytes(image, Dtmf_Vice_Row, 0, {7, 10, 7, 10, 7});
  Store_Bytes(image, Dtmf_Setting_Row, 0, {1, 31, 3, 0, 11, 12, 4, 159});
}

void Tone2_Default_Load(Radio_Memory& m) {
  // The fill runs first because the stores below write only some columns of some rows. Time row
  // 735 and reset row 767 lie inside the filled range.
  Fill_Rows(m.Radio_Image, Rows_Tone2_First, Rows_Tone2_Last, 255);
  struct Pair { int code, first, second; };
  for (Pair p : {Pair{0, 1981, 1124}, Pair{1, 1358, 1446}, Pair{2, 1540, 1640},
                 Pair{11, 2200, 970}, Pair{12, 1060, 1160}, Pair{13, 1400, 1530},
                 Pair{14, 1670, 1830}})
    Tone2_Pair_To_Image(m.Radio_Image, Tone2_Encode_Group, p.code, p.first, p.second);
  Store_Bytes(m.Radio_Image, Tone2_Time_Row, 0, {60, 60, 30});
  for (int k : {0, 1, 13}) Store_Bytes(m.Radio_Image, Tone2_Decode_Row(k), 0, {0, 1, 1, 4, 2, 2, 8, 3, 3, 9, 0, 4});
  // Entry 14 has the same three-byte groups as entries 0, 1 and 13, in reverse order.
  Store_Bytes(m.Radio_Image, Tone2_Decode_Row(14), 0, {9, 0, 4, 8, 3, 3, 4, 2, 2, 0, 1, 1});
  struct Set { int entry; int tones[4]; };
  for (const Set& s : {Set{0, {1981, 1124, 1197, 1275}}, Set{1, {1358, 1446, 1540, 1640}},
                       Set{13, {2200, 970, 1060, 1160}}, Set{14, {1400, 1530, 1670, 1830}}}) {
    // Periods use m.Tone_Unit, so during a reset they are computed with Tone_Unit_Startup.
    for (int slot = 0; slot < 4; ++slot)
      Tone2_Freq_To_Image(m, Tone2_Set_Group, s.entry, slot, s.tones[slot]);
  }
  m.Radio_Image[Tone2_Reset_Row][0] = 59;
}

void Tone5_Default_Load(Image_Table& image) {
  Std5_Table_Load(image);
  // Columns 0..2 of every standard row are set over what Std5_Table_Load left; the overrides below
  // change only column 0.
  for (int s = 0; s < Std5_Count; ++s) Store_Bytes(image, Tone5_Std_Row(s), 0, {5, 10, 14});
  // Tone lengths that differ: CCIR1 and EURO 100 ms, EEA and MODAT 40 ms, EIA 30 ms.
  image[Tone5_Std_Row(0)][0] = 8;
  image[Tone5_Std_Row(9)][0] = 2;
  image[Tone5_Std_Row(10)][0] = 1;
  image[Tone5_Std_Row(11)][0] = 8;
  image[Tone5_Std_Row(14)][0] = 2;
  // This runs after Std5_Table_Load and sets encode rows 592..606 and setting row 607 to 255
  // before their defaults. Row 591 is not touched.
  Fill_Rows(image, Tone5_Encode_Row(0), Tone5_Setting_Row, 255);
  Store_Bytes(image, Tone5_Encode_Row(0), 0, {1, 2, 3, 4, 5, 3, 4, 5, 6, 7, 5, 6, 7, 8, 9, 0});
  Store_Bytes(image, Tone5_Encode_Row(14), 0, {2, 3, 4, 5, 6, 4, 5, 6, 7, 8, 6, 7, 8, 9, 0, 14});
  Store_Bytes(image, Tone5_Setting_Row, 0, {20, 20, 20, 0});
  // Columns 4..7 and 12..15 of the setting row stay 255.
  Store_Bytes(image, Tone5_Setting_Row, 8, {0, 1, 6, 59});
}
