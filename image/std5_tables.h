#pragma once
// The fifteen five-tone standards: tone frequency and divisor per digit, and their names.

#include <array>
#include <string>

#include "image/radio_memory.h"

inline constexpr int Std5_Count = 15;  // standards 0..14; row 15 of the tables stays empty

template <typename T>
using Std5_Table = std::array<std::array<T, 16>, 16>;  // (standard, digit 0..F)

// Frequency as 11-character text: three blanks, one decimal, blanks ("   1981.0  ").
extern const Std5_Table<std::string> Std5_Freq_Text;
// Whole-hertz value floor(f), low and high byte.
extern const Std5_Table<int> Std5_Freq_Lo, Std5_Freq_Hi;
// Divisor floor(1000 / (f x Tone_Unit_Startup)), low and high byte; 0 where f is 0.
extern const Std5_Table<int> Std5_Div_Lo, Std5_Div_Hi;

// The tone frequency in hertz of standard s (0..14), digit d (0..15); 0.0 for none.
double Std5_Freq(int s, int d);

// Copies the byte tables into image rows 512..526 (Freq_Lo),
// 528..542 (Freq_Hi), 544..558 (Div_Lo) and 560..574 (Div_Hi). Rows 527, 543, 559, 575
// are left alone.
void Std5_Table_Load(Image_Table& image);

// The name of standard 0..14 ("CCIR1" .. "MODAT"); the empty text for any other value.
std::string Std5_Index_To_Name(int index);

// Trims name in place and returns the index 0..14 of the standard of exactly that name
// (case counts), else 255.
int Std5_Name_To_Index(std::string& name);
