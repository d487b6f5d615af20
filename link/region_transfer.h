#pragma once
// The region transfer of an editor window: the one link engine, run with the window's
// profile on one region of the radio, and the window's progress bar and label. The engine
// does the talking; this fills the bar and the label, hands a finished read to the window
// and shows the boxes that end a transfer.

#include <QString>
#include <functional>
#include <memory>

#include "link/link_engine.h"
#include "texts/bilingual.h"

class QLabel;
class QProgressBar;
class QWidget;

// What differs between the editors' transfers.
struct Region_Setup {
  Read_Region read{};
  Write_Region write{};
  int write_number = 0;  // added to Block_No for the number in the write label
  Bilingual read_done_label{};
  Bilingual read_done_box{};
  Bilingual write_done_box{};
  Bilingual write_done_label{};
  // When Link_Setup.Base_Addr takes the base of the region that moves: never, at every press
  // of Read or Write, or only once the transfer has started.
  enum class Base_Addr_Mark { None, At_Press, When_Started } base_addr = Base_Addr_Mark::None;
  // A finished write and a failure set the label before their box, not after it.
  bool label_before_box = false;
  // A failure shows in the main window's status bar only; the bar and the label keep what
  // they showed.
  bool failure_in_status_bar = false;
  // The first frame of a write shows a full bar already.
  bool full_bar_at_first_frame = false;
  // Write frames by radio address; empty: the image row address / 16.
  std::function<Line16(int address)> frame_data;
};

class Region_Transfer {
 public:
  // store_read copies a finished read into the image and shows it; false, with the image
  // untouched, when a reply does not fit, and the read fails. It may close the window.
  Region_Transfer(const Link_Profile& profile, Region_Setup setup, QWidget* window, QProgressBar* bar,
                  QLabel* label, std::function<bool(const Rx_Table& Rx_Block)> store_read);
  ~Region_Transfer();
  Region_Transfer(const Region_Transfer&) = delete;
  Region_Transfer& operator=(const Region_Transfer&) = delete;

  // The Read and Write buttons: the busy box while a transfer runs.
  void Command_read_Click() { Press(Link_Direction::Read); }
  void Command_write_Click() { Press(Link_Direction::Write); }

  // Busy_Read or Busy_Write is set.
  bool Busy() const { return engine_->busy(); }
  bool Busy_Read() const { return engine_->busy_read(); }
  bool Busy_Write() const { return engine_->busy_write(); }
  // Ends whatever runs or waits and closes the port, silently.
  void Stop() { engine_->stop(); }
  // Hides the bar at 0 and empties its label, as before any transfer.
  void Clear_Progress();
  Link_Engine& Engine() { return *engine_; }
  const Link_Engine& Engine() const { return *engine_; }

 private:
  void Press(Link_Direction direction);
  void Mark_Base_Addr(Link_Direction direction);
  Link_Callbacks Callbacks();
  void Failed();

  Region_Setup setup_;
  QWidget* window_ = nullptr;
  QProgressBar* bar_ = nullptr;
  QLabel* label_ = nullptr;
  std::function<bool(const Rx_Table&)> store_read_;
  std::unique_ptr<Link_Engine> engine_;
};
