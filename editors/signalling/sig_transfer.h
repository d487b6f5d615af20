#pragma once
// The region transfer of a signalling editor: the one link engine run with the signalling
// profile, told by the editor's member row where its region lies and what the editor shows.
// The engine does the talking; this fills the editor's progress bar and label, copies a
// finished read into the image and refreshes the editor.

#include <QString>
#include <functional>
#include <memory>

#include "link/link_engine.h"
#include "link/link_texts.h"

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

class Sig_Transfer {
 public:
  // refresh runs after a read has been copied into the image.
  Sig_Transfer(const Sig_Member& member, QWidget* window, QProgressBar* bar, QLabel* label,
               std::function<void()> refresh);
  ~Sig_Transfer();
  Sig_Transfer(const Sig_Transfer&) = delete;
  Sig_Transfer& operator=(const Sig_Transfer&) = delete;

  // The Read and Write buttons: the busy box while a transfer runs.
  void Command_read_Click();
  void Command_write_Click();

  // Busy_Read or Busy_Write is set.
  bool Busy() const { return engine_->busy(); }
  bool Busy_Read() const { return engine_->busy_read(); }
  bool Busy_Write() const { return engine_->busy_write(); }
  // Ends whatever runs or waits and closes the port, silently.
  void Stop() { engine_->stop(); }
  // Hides the bar at 0 and empties its label, as before any transfer.
  void Clear_Progress();
  Link_Engine& Engine() { return *engine_; }

 private:
  void Started();

  const Sig_Member& member_;
  QWidget* window_ = nullptr;
  QProgressBar* bar_ = nullptr;
  QLabel* label_ = nullptr;
  std::function<void()> refresh_;
  std::unique_ptr<Link_Engine> engine_;
};
