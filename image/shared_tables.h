#pragma once
// The tables every part of the program shares. One user-interface thread reads and
// writes them; nothing notifies a window when they change.

#include <array>
#include <string>

#include "image/radio_memory.h"

// BRIDGE: names of the radio memory's members, until every user says Memory.
inline Image_Table& Radio_Image = Memory.Radio_Image;
inline std::array<Cell, 513>& Opt_Data = Memory.Opt_Data;
inline Adj_Table& Adj_Data = Memory.Adj_Data;
inline Adj_Table& Adj_Default = Memory.Adj_Default;
inline double& Band_A_Low = Memory.Band_A_Low;
inline double& Band_A_High = Memory.Band_A_High;
inline double& Band_B_Low = Memory.Band_B_Low;
inline double& Band_B_High = Memory.Band_B_High;
inline double& Band_C_Low = Memory.Band_C_Low;
inline double& Band_C_High = Memory.Band_C_High;
inline double& Band_D_Low = Memory.Band_D_Low;
inline double& Band_D_High = Memory.Band_D_High;
inline int& Channel_Count = Memory.Channel_Count;
inline int& Model_Index = Memory.Model_Index;
inline double& Tone_Unit = Memory.Tone_Unit;
inline const Build_Model*& Current_Model = Memory.Current_Model;

// Raw 69-byte block replies, one per row, row = block counter of the transfer.
using Rx_Table = std::array<std::array<Cell, 71>, 257>;
extern Rx_Table Rx_Block;
extern Rx_Table Rx_Block2;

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
