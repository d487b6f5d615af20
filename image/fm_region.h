#pragma once
// FM broadcast presets, preset n (0..15) in row 768 + n.

#include <string>

#include "image/radio_memory.h"

inline constexpr int FM_Preset_Count = 16;
constexpr int FM_Row(int n) { return 768 + n; }

// Bytes 0..7 of image row 768 + n := the eight decimal digits of f MHz (100 MHz first, 10 Hz
// last), taken from f rounded to whole 10 Hz units. For f outside 0 <= f < 1000 (after
// rounding), NaN, or n outside 0..15 nothing is written and the result is false.
bool FM_Freq_To_Image(Image_Table& image, double f, int n);

// Trims name in place and stores the character code of each of its characters from
// byte 8 of image row 768 + n, at most 8; other bytes stay. False (nothing written) for n
// outside 0..15.
bool FM_Name_To_Image(Image_Table& image, std::string& name, int n);

// Rows 768..783 := empty presets (eight 0 digits, eight 255), then the nine defaults.
void FM_Default_Load(Image_Table& image);
