#pragma once
// The radio memory the program edits: the image of the radio's memory, the option and
// tuning working tables and the limits that come with the radio. The program has one,
// `Memory`; a test may build more.

#include <array>
#include <cstdint>

using Cell = int16_t;

// Radio_Image: row r, columns 0..15 hold radio addresses 16r..16r+15. Column 16 is never used.
inline constexpr int Image_Rows = 1025;
inline constexpr int Image_Cols = 16;
using Image_Table = std::array<std::array<Cell, 17>, Image_Rows>;

// Tuning tables mirroring radio 0x3C00..0x3DFF; rows 0..31, columns 0..15 are used.
using Adj_Table = std::array<std::array<Cell, 17>, 33>;

// Band limits in MHz; a frequency f is in a band when low <= f < high + 1.
struct Band_Limits {
  double Band_A_Low, Band_A_High;
  double Band_B_Low, Band_B_High;
  double Band_C_Low, Band_C_High;
  double Band_D_Low, Band_D_High;
};
// The limits the program starts with; every reset puts them back.
inline constexpr Band_Limits Startup_Band_Limits{136, 174, 200, 270, 400, 520, 340, 400};

inline constexpr int Channel_Count_Startup = 200;
// The radio's tone timer tick in milliseconds: a tone's divisor is its period over it.
inline constexpr double Tone_Unit_Startup = 0.000434028;

// The model a program was built for; the two builds differ only here.
struct Build_Model {
  const char* english_title;   // Title_Text entry 2
  const char* power_on_model;  // eight characters placed in the default power-on message
};
inline constexpr Build_Model Model_RM5120K{
    "Varnhale RM-5120K Mobile two way radio Program Software.", "RM-5120K"};
inline constexpr Build_Model Model_RM6230EXT{
    "Varnhale RM-6230EXT Mobile two way radio Program Software.", "RM-6230 "};

struct Radio_Memory {
  Image_Table Radio_Image{};
  // Working copy of the option rows 224..239; entries 256..512 are never used.
  std::array<Cell, 513> Opt_Data{};
  Adj_Table Adj_Data{};
  Adj_Table Adj_Default{};

  double Band_A_Low = Startup_Band_Limits.Band_A_Low, Band_A_High = Startup_Band_Limits.Band_A_High;
  double Band_B_Low = Startup_Band_Limits.Band_B_Low, Band_B_High = Startup_Band_Limits.Band_B_High;
  double Band_C_Low = Startup_Band_Limits.Band_C_Low, Band_C_High = Startup_Band_Limits.Band_C_High;
  double Band_D_Low = Startup_Band_Limits.Band_D_Low, Band_D_High = Startup_Band_Limits.Band_D_High;

  int Channel_Count = Channel_Count_Startup;
  int Model_Index = 0;
  double Tone_Unit = Tone_Unit_Startup;

  // The model this memory is for; a reset keeps it.
  const Build_Model* Current_Model = &Model_RM5120K;

  friend bool operator==(const Radio_Memory&, const Radio_Memory&) = default;
};

extern Radio_Memory Memory;

// Start-up step 8: Adj_Data := Adj_Default, rows 0..31, columns 0..15.
void Adj_Data_Copy_Default(Radio_Memory& m);

// Puts m into its start-up state: every table zero, the start-up values, then the default
// image in the start-up order (empty fill, FM, options, DTMF, two-tone, five-tone, tuning
// defaults, the copy into Adj_Data, channels). The power-on model text comes from
// m.Current_Model. Touches nothing but m.
void Radio_Memory_Reset(Radio_Memory& m);
