#pragma once
// Channel records (rows 0..199) and name records (rows 256..455).

#include "image/radio_memory.h"

// Image row of the record and of the name record of channel c (0..199).
constexpr int Channel_Row(int c) { return c; }
constexpr int Name_Row(int c) { return 256 + c; }

// Byte positions inside a Channel_Record.
inline constexpr int Chan_Rx_Freq = 0;   // Freq_Bcd, byte 0 = 0xFF: no channel
inline constexpr int Chan_Tx_Freq = 4;   // Freq_Bcd, byte 4 = 0xFF: no transmit frequency
inline constexpr int Chan_Rx_Tone = 8;   // Tone_Code, low byte first
inline constexpr int Chan_Tx_Tone = 10;  // Tone_Code, low byte first
inline constexpr int Chan_Sig_Code = 12; // bits 0-3
inline constexpr int Chan_Opt_Mute = 13; // bits 0-3 optional signalling, 4-7 mute mode
inline constexpr int Chan_Power_Scr = 14; // bits 0-1 power, 4-7 scrambler
inline constexpr int Chan_Flags = 15;    // 0-1 PTT-ID, 2 scan add, 3 busy lock, 6 narrow

// Rows 0..199 := 0xFF, then the eight default channels 0..6 and 199. Name rows untouched.
void Chann_Default_Load(Image_Table& image);
