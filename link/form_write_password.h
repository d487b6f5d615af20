#pragma once
// Form_Write_PassWord: changes the radio's first read/write password. The user types the
// old password once and the new one twice; Modify reads the password block through a
// 64-byte read at 0x3DC0, checks the old password typed here against it, writes the block
// at 0x3DF0 with the new first password and the second one unchanged, and ends with 'E'.
// The dialog closes itself half a second after the radio answered.

#include <QWidget>
#include <array>

#include "link/link_engine.h"
#include "platform/timer.h"

class QLabel;
class QLineEdit;
class QPushButton;

class Form_Write_PassWord : public QWidget {
  Q_OBJECT
 public:
  explicit Form_Write_PassWord(QWidget* parent = nullptr);  // the window's load
  ~Form_Write_PassWord() override;

  QLabel* Label_old_PassWord = nullptr;
  QLineEdit* Text_Old_PassWord = nullptr;
  QLabel* Label_New_Password_1 = nullptr;
  QLineEdit* Text_New_Password_1 = nullptr;
  QLabel* Label_New_PassWord_2 = nullptr;
  QLineEdit* Text_New_PassWord_2 = nullptr;
  QPushButton* Command_Write = nullptr;
  QPushButton* Command_Cancel = nullptr;
  Timer Timer4;

  // Character codes, blank padded; only entries 0 to 5 are compared or sent.
  std::array<int, 17> Old_PassWord{};  // what the old-password box holds now
  std::array<int, 17> New_PassWord{};  // built by Modify
  bool Auto_Close = false;

  void Command_Write_Click();
  void Command_Cancel_Click();

  Link_Engine& Engine() { return engine_; }

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Answered(int answer);
  void Failed();
  void Timer4_Tick();

  Link_Engine engine_;
  int handlers_running_ = 0;  // a handler of this dialog runs, perhaps showing a box
  bool placed_ = false;
};
