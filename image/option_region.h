#pragma once
// Option bytes (rows 224..239, mirrored in Opt_Data 0..255), frequency-mode areas A..D
// (rows 240..247) and the power-on message (rows 248..251).

#include <span>

#include "image/radio_memory.h"

// Option byte i lies at row 224 + i / 16, column i % 16 (radio 0x0E00 + i).
constexpr int Opt_Row(int i) { return 224 + i / 16; }
constexpr int Opt_Col(int i) { return i % 16; }

// The named option offsets; each equals its own offset into Opt_Data.
namespace Opt_Offset {
inline constexpr int Tdr = 0, Sql = 2, Tot = 5, Apo = 6, Abr = 8, Beep = 9, Dtmfst = 14,
                     Bcl = 15, Sc_Add = 16, Sc_Rev = 17, Ptt_Id = 20, Ptt_Lt = 21,
                     Emc_Tp = 23, Emc_Ch = 24, Ring = 25, MDF_A = 27, MDF_B = 28, MDF_C = 29,
                     MDF_D = 30, Language = 31, Autolk = 32, Main_Fc = 33, Main_Bc = 34,
                     Menu_Fc = 35, Menu_Bc = 36, Stat1_Fc = 37, Stat1_Bc = 38,
                     Stat2_Fc = 39, Stat2_Bc = 40, Rx_Fc = 41, Tx_Fc = 42, Tx_Disp = 43,
                     ANI_L = 49, REP_S = 50, REP_M = 51, TDR_AB = 52, STE = 53, RP_STE = 54,
                     RPT_DL = 55, Dtmf_Gain = 56;
inline constexpr int ANI = 208;             // ANI code, row 237
inline constexpr int PttId_Begin = 224;     // PTT-ID code sent at press, row 238
inline constexpr int PttId_End = 240;       // PTT-ID code sent at release, row 239
}  // namespace Opt_Offset

// One option byte with a default. control is the option editor's list, or nullptr for a
// byte without a control; entries is the list size (0 without a control), so a stored
// index is valid when 0 <= index < entries.
struct Opt_Item {
  int offset;
  const char* control;
  int entries;
  int default_value;
};

// Offsets 0..57, 132 and 133 in ascending order.
std::span<const Opt_Item> Opt_Table();

// Image row of frequency-mode area a (0..3 for A..D): its frequency row and settings row.
constexpr int Area_Freq_Row(int a) { return 240 + 2 * a; }
constexpr int Area_Set_Row(int a) { return 241 + 2 * a; }

// Power-on slot s (0..7): its row and first column; each slot holds 8 Display_Code bytes.
constexpr int PowerOn_Row(int s) { return 248 + s / 2; }
constexpr int PowerOn_Col(int s) { return 8 * (s % 2); }

// Opt_Data 0..255 := image rows 224..239.
void Opt_Data_From_Image(Radio_Memory& m);
// Image rows 224..239 := Opt_Data 0..255.
void Opt_Data_To_Image(Radio_Memory& m);

// Option defaults into Opt_Data (offsets 58..131 and 134..207 keep what they hold), the
// copy into rows 224..239, the default areas and the power-on message, whose slot 7 is
// the model text of m.Current_Model.
void Opt_Default_Load(Radio_Memory& m);
