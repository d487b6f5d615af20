#pragma once
// The FM preset editor's cell rules, without the window: how a preset record reads in the
// grid, how a typed frequency or name is checked, how a grid row is stored back into its
// record, and how the region read's replies land in the image.
//
// Preset r (1 to 16) is the record in image row 16 x FM_Base_Hi + r - 1 (768 + r - 1):
// bytes 0 to 7 one decimal digit each (100 MHz first, 10 Hz last), bytes 8 to 15 the name.

#include <QString>

#include "link/link_replies.h"

inline constexpr int FM_Base_Hi = 0x30;  // the region starts at radio address 0x3000
inline constexpr int FM_Low = 87;         // accepted preset frequencies, MHz, both included
inline constexpr int FM_High = 108;
inline constexpr int FM_Name_Max = 6;

// Image row of preset r.
constexpr int FM_Record_Row(int r) { return 16 * FM_Base_Hi + r - 1; }

// The grid's frequency text of eight digit values: 98.10000, 108.00000; a text of nine or
// more characters comes back as it is (a record of 0xFF bytes reads 28333.33305).
QString Cov_Freq(int m_freq0, int m_freq1, int m_freq2, int m_freq3, int m_freq4, int m_freq5, int m_freq6,
                 int m_freq7);

struct FM_Row_Texts {
  QString freq;  // empty for an empty preset (bytes 0 to 2 all 0)
  QString name;
};
// What grid row r shows of its record.
FM_Row_Texts FM_Record_Texts(int r);

// A typed frequency, checked as its cell is left.
struct FM_Freq_Result {
  QString cell;          // the new text of the frequency cell
  bool out_of_range;     // show "Over the range of receive frequency ." (the cell became 87.00000)
  bool deleted;          // an emptied cell: the preset goes, its name with it
};
FM_Freq_Result FM_Freq_Commit(const QString& typed);

// A typed name, checked as its cell is left; has_freq: the row's frequency cell is not empty.
struct FM_Name_Result {
  QString cell;
  bool too_long;  // show "The letter of channel name max 6 bit . " (the name was cut)
};
FM_Name_Result FM_Name_Commit(const QString& typed, bool has_freq);

// Stores a grid row's two cells into record r: the frequency's digits by position (a
// missing or non-digit character gives 0), the name right-placed by its length.
void FM_Row_To_Image(int r, const QString& freq_cell, const QString& name_cell);

// Copies the 16 bytes at data offset `offset` (0, 16, 32, 48) of the reply kept in Rx_Block
// row `block` into region line `line` (0 to 15) of the region at base_hi. The data are
// taken from reply bytes 5 to 68, whatever the first five bytes hold.
void Rx_Row_To_FM(const Rx_Table& Rx_Block, int base_hi, int block, int line, int offset);

// The four replies of a region read (Rx_Block rows 2 to 5) into image rows 768 to 783.
void FM_Rx_Copy(const Rx_Table& Rx_Block);
