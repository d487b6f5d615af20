#pragma once
// What the channel grid shows of a record and what an edit stores: small functions of the
// bytes and texts they are given, with no grid and no window behind them.

#include <QString>
#include <QStringList>
#include <array>

#include "image/radio_memory.h"

// Columns of the channel grid; grid row r shows channel r - 1.
enum Chann_Col {
  Col_Number = 0,
  Col_Band,
  Col_Rx_Freq,
  Col_Tx_Freq,
  Col_Rx_Tone,
  Col_Tx_Tone,
  Col_Power,
  Col_Narrow,
  Col_Ptt_Id,
  Col_Busy_Lock,
  Col_Scan_Add,
  Col_Sig_Code,
  Col_Opt_Signal,
  Col_Mute,
  Col_Scr,
  Col_Name,
};
inline constexpr int Chann_Cols = 16;

using Image_Line = Image_Table::value_type;      // one row of Memory.Radio_Image
using Chann_Cells = std::array<QString, Chann_Cols>;  // one grid row, indexed by column

// The band cell of an existing channel, trailing blank included.
inline const QString Band_Text = QStringLiteral("VHF/UHF ");

// Cells 1 to 14 of a Channel_Record; every cell empty when byte 0 marks no channel.
Chann_Cells Chann_Record_Cells(const Image_Line& record);

// The name of a Name_Record as a refresh shows it: only "0".."9" and "A".."Z" of bytes 0 to
// 7, closed up; empty when byte 0 is 0xFF.
QString Name_Record_Text(const Image_Line& name);

// The name of one 8-byte name line of a received block, by the wider set of the read:
// 0..9 digits, 17..37 "A".."U", 48..250 the byte's own character, 251 "+", 253 "-".
QString Name_Frame_Text(const std::array<Cell, 8>& bytes);

// Cells 4 to 15 of a new channel.
Chann_Cells Chann_Default_Cells();

// The entries of the in-place list of the band column and of columns 6 to 14.
QStringList Chann_List_Entries(int col);
// The entries of the in-place list of the two tone columns: every tone name, trimmed.
QStringList Chann_Tone_Entries();

// Stores entry `index` of the list of column 6 to 14 into the record; the other bits of the
// byte keep their values.
void Chann_Pick_Store(Image_Line& record, int col, int index);

// The text that replaces a frequency outside every band: Memory.Band_A_Low as 136.00000.
QString Band_A_Reset_Text();

// A frequency typed and confirmed with Enter, padded as 145 -> 145.00000, 87.5 -> 87.50000.
QString Freq_Enter_Text(const QString& typed);

// The name cell after a typed name is committed: at most 8 characters, trimmed, in
// capitals; empty for a row without channel.
QString Name_Cell_Text(const QString& typed, bool band_set);

// Bytes 0 to 7 of a Name_Record for a name cell: the code of each "0".."9" and "A".."Z" at
// its position, 0xFF elsewhere. Bytes 8 to 15 keep their values.
void Name_To_Record(const QString& cell, Image_Line& name);
