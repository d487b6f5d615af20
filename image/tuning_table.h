#pragma once
// The tuning table (radio 0x3C00..0x3DFF), held in Adj_Data and Adj_Default, not in the image.

#include <array>

#include "image/radio_memory.h"

// Rows of the squelch thresholds and offsets, two bands each.
inline constexpr std::array<int, 2> Row_Sql_A{8, 10};     // VHF, UHF0 thresholds
inline constexpr std::array<int, 2> Row_Sql_B{12, 14};    // UHF1, UHF2 thresholds
inline constexpr std::array<int, 2> Row_Offset_A{9, 11};
inline constexpr std::array<int, 2> Row_Offset_B{13, 15};

inline constexpr int Adj_Power_High_Row = 0;   // rows 0..3, band = row
inline constexpr int Adj_Power_Low_Row = 4;    // rows 4..7
inline constexpr int Adj_Level_Row = 16;       // deviations, volumes, drive levels
inline constexpr int Adj_Band_Row = 24;        // rows 24..27, one band each
inline constexpr int Adj_Code_Row = 31;        // password block: cols 0..5, 6..11

// Writes the defaults into a tuning table (the memory's Adj_Default) without clearing it
// first. Adj_Data is not touched (see Adj_Data_Copy_Default in radio_memory.h).
void Adj_Default_Load(Adj_Table& defaults);
