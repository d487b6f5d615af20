#pragma once
// Channel frequencies as packed BCD (Freq_Bcd) and the band check.

#include <array>
#include <string>

// Work area of the codecs: Freq_To_Bcd leaves Freq_Bcd bytes 3, 2, 1, 0 here (most
// significant first); Bcd_To_Freq leaves its four low digits. No meaning between calls.
extern std::array<int, 4> Bcd_Scratch;

// Snaps the leading number of text (MHz) down to the 2.5 or 6.25 kHz raster (1 Hz
// tolerance, 2.5 kHz on a tie), replaces text by the normalised 9-character text of the
// snapped value and stores its Freq_Bcd in Radio_Image(row, col..col+3), byte 0 first.
// Outside 0 <= f < 1000 MHz (after snapping), or for a cell outside the image, nothing
// changes and the result is false.
bool Freq_To_Image(std::string& text, int row, int col);

// Fills Bcd_Scratch with the eight BCD digits of the leading number of text, without
// snapping; returns scratch 0 (Freq_Bcd byte 3). Outside 0 <= f < 1000 returns -1 and
// leaves Bcd_Scratch as it was.
int Freq_To_Bcd(const std::string& text);

// Display text of the four stored bytes, byte 0 first. Any byte 0..255 is accepted
// (nibbles above 9 weigh as digits): 0x00,0x25,0x51,0x14 -> "145.12500",
// 0,0,0x75,0x08 -> "87.50000", all zero -> "00000000", 0,0,0x50,0 -> "5.000000".
std::string Bcd_To_Freq(int b0, int b1, int b2, int b3);

// The leading number of text rounded to whole MHz, as "136.00000". flag 1 keeps five
// decimals of the value instead. A value beyond 16 bits gives the empty text.
std::string Freq_Text_Format(const std::string& text, int flag);

// 0 when f lies in one of the bands A to D (low <= f < high + 1), else 255.
// A band whose limits are both 0 is no band.
int Freq_In_Band(double f);

// The start-up band limits: 136-174, 200-270, 400-520, 340-400 MHz.
void Band_Limits_Startup();
