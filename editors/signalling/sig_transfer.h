#pragma once
// The region transfer of a signalling editor: the link's region transfer run with the
// signalling profile, told by the editor's member row where its region lies and what the
// editor shows.

#include <functional>
#include <memory>

#include "link/region_transfer.h"

class QLabel;
class QProgressBar;
class QWidget;

// What differs between the three editors' transfers.
struct Sig_Member {
  int read_high;      // high byte of the radio address of a read
  int read_count;     // Read_Count: the replies are stored under block numbers 2 .. read_count + 1
  int first_row;      // image row of the first byte read
  int write_high;     // high byte of the radio address of a write
  int write_count;    // frames of a write
  int write_number;   // added to Block_No for the number in the write label
  Bilingual read_done_label;
  Bilingual write_done_box;
  Bilingual write_done_label;
};

extern const Sig_Member Member_Dtmf;   // 0x2900: 8 blocks into rows 656..687, 32 frames
extern const Sig_Member Member_2tone;  // 0x2D00: 12 blocks into rows 720..767, 48 frames
extern const Sig_Member Member_5tone;  // 0x2400: 8 blocks into rows 576..607; 96 frames from 0x2000

// Copies the block replies of a finished read, Rx_Block rows 2 .. read_count + 1, into
// consecutive image rows from first_row, 64 data bytes (four rows) per reply. False, with
// the image untouched, when a reply does not fit (Replies_To_Rows).
bool Rx_To_Rows(const Rx_Table& Rx_Block, int first_row, int read_count);

// The editor's transfer; refresh runs after a read has been copied into the image.
std::unique_ptr<Region_Transfer> Make_Sig_Transfer(const Sig_Member& member, QWidget* window, QProgressBar* bar,
                                                   QLabel* label, std::function<void()> refresh);
