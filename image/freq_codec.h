#pragma once
// Channel frequencies as packed BCD (Freq_Bcd) and the band check.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "image/radio_memory.h"

// Eight BCD digits of a frequency in MHz, in stored order: byte 0 holds the 100 Hz and
// 10 Hz digits, byte 3 the 100 MHz and 10 MHz digits (145.125 -> 0x00, 0x25, 0x51, 0x14).
struct Freq_Bcd {
  std::array<std::uint8_t, 4> bytes;
  friend bool operator==(const Freq_Bcd&, const Freq_Bcd&) = default;
};

// A frequency on the channel raster: its normalised 9-character text and its digits.
struct Freq_Snapped {
  std::string text;
  Freq_Bcd bcd;
};

// Snaps the leading number of text (MHz) down to the 2.5 or 6.25 kHz raster (1 Hz
// tolerance, 2.5 kHz on a tie): "145.0187" -> "145.01750". Nothing outside
// 0 <= f < 1000 MHz (after snapping).
std::optional<Freq_Snapped> Freq_Snap(std::string_view text);

// Stores bcd into image(row, col..col+3), byte 0 first. For a cell outside the image
// nothing is written and the result is false.
bool Store_Freq_Bcd(Image_Table& image, int row, int col, const Freq_Bcd& bcd);

// The eight BCD digits of the leading number of text, without snapping. Nothing outside
// 0 <= f < 1000.
std::optional<Freq_Bcd> Freq_To_Bcd(std::string_view text);

// Display text of the four stored bytes, byte 0 first. Any byte 0..255 is accepted
// (nibbles above 9 weigh as digits): 0x00,0x25,0x51,0x14 -> "145.12500",
// 0,0,0x75,0x08 -> "87.50000", all zero -> "00000000", 0,0,0x50,0 -> "5.000000".
std::string Bcd_To_Freq(int b0, int b1, int b2, int b3);

// The leading number of text rounded to whole MHz, as "136.00000". flag 1 keeps five
// decimals of the value instead. A value beyond 16 bits gives the empty text.
std::string Freq_Text_Format(const std::string& text, int flag);

// 0 when f lies in one of the bands A to D (low <= f < high + 1), else 255.
// A band whose limits are both 0 is no band.
int Freq_In_Band(const Radio_Memory& m, double f);

// Puts m's band limits back to Startup_Band_Limits.
void Band_Limits_Startup(Radio_Memory& m);
