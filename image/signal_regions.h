#pragma once
// DTMF (rows 656..687), two-tone (rows 720..767) and five-tone (rows 576..607) regions.

#include <optional>

#include "image/radio_memory.h"

// Row of DTMF send code i (0..14) and of the fixed code rows.
constexpr int Dtmf_Send_Row(int i) { return 656 + i; }
inline constexpr int Dtmf_Time_Row = 671;      // col 0 on time, col 1 off time
inline constexpr int Dtmf_Inspect_Row = 672, Dtmf_Monitor_Row = 673, Dtmf_Alarm_Row = 674,
                     Dtmf_Stun_Row = 675, Dtmf_Kill_Row = 676, Dtmf_Revive_Row = 677,
                     Dtmf_Master_Row = 685, Dtmf_Vice_Row = 686, Dtmf_Setting_Row = 687;

// Two-tone rows: encode code k (0..14), decode entry k, tone set of entry k.
inline constexpr int Tone2_Encode_Group = 45;   // 16 x 45 = row 720
inline constexpr int Tone2_Set_Group = 47;      // 16 x 47 = row 752
constexpr int Tone2_Encode_Row(int k) { return 720 + k; }
constexpr int Tone2_Decode_Row(int k) { return 736 + k; }
constexpr int Tone2_Set_Row(int k) { return 752 + k; }
inline constexpr int Tone2_Time_Row = 735;      // first, second tone length, gap
inline constexpr int Tone2_Reset_Row = 767;     // col 0 decode reset time

// Five-tone rows: standard s settings, encode entry e, common settings.
constexpr int Tone5_Std_Row(int s) { return 576 + s; }
constexpr int Tone5_Encode_Row(int e) { return 592 + e; }
inline constexpr int Tone5_Setting_Row = 607;

// Period of a two-tone frequency in counts of tone_unit, rounded to the nearest count
// (1000 Hz -> 2304). Nothing for f <= 0 or a period beyond 16 bits.
std::optional<int> Tone2_Period(int f, double tone_unit);

// Stores tone `slot` (0..3 = A..D) of tone set `entry` into image row 16 x group + entry:
// whole hertz at columns 2 slot, 2 slot + 1 and its period at 2 slot + 8, 2 slot + 9,
// low byte first. For a frequency without a period (0 or below, or too low for 16 bits)
// or a cell outside the image it writes nothing and returns false.
bool Tone2_Freq_To_Image(Radio_Memory& m, int group, int entry, int slot, int frequency);

// Stores the two tones of encode code `code` into image row 16 x group + code: first at
// columns 0, 1 and second at 8, 9, whole hertz low byte first. Tones outside 0..65535
// or a row outside the image write nothing (false).
bool Tone2_Pair_To_Image(Image_Table& image, int group, int code, int first, int second);

// Rows 656..687 := 255, then the DTMF defaults.
void Dtmf_Default_Load(Image_Table& image);
// Rows 720..767 := 255, then the two-tone defaults.
void Tone2_Default_Load(Radio_Memory& m);
// Std5_Table_Load, then rows 576..590 columns 0..2 and rows 592..607 (columns 3..15 of
// rows 576..590 and row 591 keep what they hold).
void Tone5_Default_Load(Image_Table& image);
