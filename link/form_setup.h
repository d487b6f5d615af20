#pragma once
// Form_setup: the port-setup dialog. Twelve port buttons COM1 to COM12; Confirm stores the
// choice in Link_Setup.Comm_Port, tests the port on the main window's identification port and, when
// it opens, restarts the background identification there and closes.

#include <QWidget>
#include <array>

class QGroupBox;
class QPushButton;
class QRadioButton;

class Form_setup : public QWidget {
  Q_OBJECT
 public:
  explicit Form_setup(QWidget* parent = nullptr);

  void Command_ok_Click();
  void Command1_Click();

  QGroupBox* Frame1 = nullptr;
  std::array<QRadioButton*, 12> Option{};  // Option1 to Option12
  QPushButton* Command_ok = nullptr;
  QPushButton* Command1 = nullptr;
};
