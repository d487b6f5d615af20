#pragma once
// Form_Comm_Read: reads the radio's memory 0x0000 to 0x31FF in 64-byte blocks, one session
// on its own port, and copies 0x0000 to 0x313F into image rows 0 to 787 once the last block
// is in. A read that fails or is cut short leaves every byte of the image as it was.

#include "link/link_replies.h"
#include "link/transfer_dialog.h"

class Form_Comm_Read : public Transfer_Dialog {
  Q_OBJECT
 public:
  explicit Form_Comm_Read(QWidget* parent = nullptr);  // the window's load
  ~Form_Comm_Read() override;

  QPushButton* Command_read = nullptr;

  void Command_read_Click();

 private:
  void Read_Step(int block_no);
  void Read_Done(const Rx_Table& Rx_Block);
  void Read_Failed();
};

// Rows 2 to 198 of Rx_Block into image rows 0 to 787, each block's 64 data bytes from 4
// bytes after its 'X' (first among bytes 0..5), or from byte 4 without one. False, with the
// image untouched, when a block's head stands at byte 4 or 5: its data would run past the
// bytes the radio sent.
bool Rx_To_Image(const Rx_Table& Rx_Block);
