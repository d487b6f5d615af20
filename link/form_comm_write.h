#pragma once
// Form_Comm_Write: writes image rows 0 to 783 (radio 0x0000 to 0x30FF) back to the radio,
// one 16-byte frame per acknowledgement, each built from the image when the previous
// acknowledgement arrives. The built-in five-tone tables are put into the image first.

#include <QWidget>

#include "link/link_engine.h"

class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;

class Form_Comm_Write : public QWidget {
  Q_OBJECT
 public:
  explicit Form_Comm_Write(QWidget* parent = nullptr);  // the window's load
  ~Form_Comm_Write() override;

  QProgressBar* ProgressBar1;
  QLabel* Label_tr_count;
  QPushButton* Command_Write;
  QPushButton* Command_Cancel;
  QPushButton* Command_Help;
  QLabel* Label_PassWord;
  QLineEdit* Text_PassWord;

  void Command_Write_Click();
  void Command_Cancel_Click();

  Link_Engine& Engine() { return engine_; }

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void Write_Step_Done(int frame);
  void Write_Done();
  void Write_Failed();

  Link_Engine engine_;
  bool placed_ = false;
};
