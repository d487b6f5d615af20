#pragma once
// Form_Comm_Write: writes image rows 0 to 783 (radio 0x0000 to 0x30FF) back to the radio,
// one 16-byte frame per acknowledgement, each built from the image when the previous
// acknowledgement arrives. The built-in five-tone tables are put into the image first.

#include "link/transfer_dialog.h"

class Form_Comm_Write : public Transfer_Dialog {
  Q_OBJECT
 public:
  explicit Form_Comm_Write(QWidget* parent = nullptr);  // the window's load
  ~Form_Comm_Write() override;

  QPushButton* Command_Write = nullptr;

  void Command_Write_Click();

 private:
  void Write_Step_Done(int frame);
  void Write_Done();
  void Write_Failed();
};
