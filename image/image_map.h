#pragma once
// Row and address arithmetic of Radio_Image, its region map, and the start-up fill.

#include <span>

#include "image/radio_memory.h"

// Radio address a lies in row a div 16, column a mod 16.
constexpr int Image_Row(int address) { return address / 16; }
constexpr int Image_Col(int address) { return address % 16; }
constexpr int Image_Address(int row, int col) { return 16 * row + col; }

// True when (row, col) is a used cell of Radio_Image (rows 0..1024, columns 0..15).
constexpr bool Image_Cell_Valid(int row, int col) {
  return row >= 0 && row < Image_Rows && col >= 0 && col < Image_Cols;
}

// Byte of an empty cell.
inline constexpr Cell Image_Empty = 255;

// First and last rows (inclusive) of the regions with content.
inline constexpr int Rows_Channel_First = 0, Rows_Channel_Last = 199;
inline constexpr int Rows_Option_First = 224, Rows_Option_Last = 239;
inline constexpr int Rows_Area_First = 240, Rows_Area_Last = 247;
inline constexpr int Rows_PowerOn_First = 248, Rows_PowerOn_Last = 251;
inline constexpr int Rows_Name_First = 256, Rows_Name_Last = 455;
inline constexpr int Rows_Std5_First = 512, Rows_Std5_Last = 574;  // 527, 543, 559 unused
inline constexpr int Rows_Tone5_First = 576, Rows_Tone5_Last = 607;
inline constexpr int Rows_Dtmf_First = 656, Rows_Dtmf_Last = 687;
inline constexpr int Rows_Tone2_First = 720, Rows_Tone2_Last = 767;
inline constexpr int Rows_FM_First = 768, Rows_FM_Last = 783;
inline constexpr int Rows_Tuning_Mirror_First = 960, Rows_Tuning_Mirror_Last = 991;  // never used

// Rows moved by the whole-radio read (0..787) and write (0..783).
inline constexpr int Rows_Whole_Read_Last = 787;
inline constexpr int Rows_Whole_Write_Last = 783;

// One line of the region map.
struct Image_Region {
  int first_row;
  int last_row;          // inclusive
  const char* content;   // plain description, for tests and diagnostics
  bool holds_defaults;   // false: the start-up fill leaves 255 in every byte
};

// Every row range of the image in ascending order, covering rows 0..1024 without gaps.
std::span<const Image_Region> Image_Region_Map();

// Start-up step 1: every cell of rows 0..1024, columns 0..15 := 255.
void Image_Fill_Empty(Image_Table& image);
