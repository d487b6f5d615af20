#pragma once
// The tables every part of the program shares. One user-interface thread reads and
// writes them; nothing notifies a window when they change.

#include <array>
#include <cstdint>
#include <string>

using Cell = int16_t;

// Radio_Image: row r, columns 0..15 hold radio addresses 16r..16r+15. Column 16 is never used.
inline constexpr int Image_Rows = 1025;
inline constexpr int Image_Cols = 16;
using Image_Table = std::array<std::array<Cell, 17>, Image_Rows>;
extern Image_Table Radio_Image;

// Working copy of the option rows 224..239; entries 256..512 are never used.
extern std::array<Cell, 513> Opt_Data;

// Tuning tables mirroring radio 0x3C00..0x3DFF; rows 0..31, columns 0..15 are used.
using Adj_Table = std::array<std::array<Cell, 17>, 33>;
extern Adj_Table Adj_Data;
extern Adj_Table Adj_Default;

// Raw 69-byte block replies, one per row, row = block counter of the transfer.
using Rx_Table = std::array<std::array<Cell, 71>, 257>;
extern Rx_Table Rx_Block;
extern Rx_Table Rx_Block2;

// Band limits in MHz; a frequency f is in a band when low <= f < high + 1.
struct Band_Limits {
  double Band_A_Low, Band_A_High;
  double Band_B_Low, Band_B_High;
  double Band_C_Low, Band_C_High;
  double Band_D_Low, Band_D_High;
};
// The limits the program starts with; every reset puts them back (Band_Limits_Startup).
inline constexpr Band_Limits Startup_Band_Limits{136, 174, 200, 270, 400, 520, 340, 400};
extern double Band_A_Low, Band_A_High;
extern double Band_B_Low, Band_B_High;
extern double Band_C_Low, Band_C_High;
extern double Band_D_Low, Band_D_High;

// Edges of the option editor's two area frames in MHz; nothing writes them, so they stay 0.
extern double Area_A_Low, Area_A_High, Area_B_Low, Area_B_High;

inline constexpr int Channel_Count_Startup = 200;
// The radio's tone timer tick in milliseconds: a tone's divisor is its period over it.
inline constexpr double Tone_Unit_Startup = 0.000434028;

extern int Channel_Count;
extern int Model_Index;
extern double Tone_Unit;

// Link state shared by every window that talks to the radio.
extern int Comm_Port;                      // 1..12
extern int Port_Error;                     // -1 after a failed open, 0 after a good one
extern std::array<int, 2> Base_Addr;       // high, low
extern std::array<int, 17> Input_PassWord; // codes outside 0..255 never match a radio byte
extern std::array<int, 16> PassWord_Block;
extern int Write_Step;

// File-name dialogs hand their choice on through these.
extern std::string File_Path;
extern int File_Open_Req, File_Save_Req, Sig_Open_Req, Sig_Save_Req;

// The model this program was built for; the two builds differ only here.
struct Build_Model {
  const char* english_title;   // Title_Text entry 2
  const char* power_on_model;  // eight characters placed in the default power-on message
};
inline constexpr Build_Model Model_RM5120K{
    "Varnhale RM-5120K Mobile two way radio Program Software.", "RM-5120K"};
inline constexpr Build_Model Model_RM6230EXT{
    "Varnhale RM-6230EXT Mobile two way radio Program Software.", "RM-6230 "};
extern const Build_Model* Current_Model;
