#pragma once
// The channel editor: the 200 channels of the image with their names in the grid MSF_Chann,
// edited in place; Read and Write move the channel and name regions by themselves. The
// window is a view of the image: it keeps no copy, stores each edit at once and redraws
// every row whenever it becomes the active window.

#include <QWidget>
#include <memory>

class Grid;
class Cell_Text_Box;
class Cell_List_Box;
class Chann_Cell_Editor;
class Link_Engine;
struct Link_Callbacks;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;

class frm_chann : public QWidget {
  Q_OBJECT
 public:
  explicit frm_chann(QWidget* parent = nullptr);  // the window's load
  ~frm_chann() override;

  Grid* MSF_Chann = nullptr;
  Cell_Text_Box* Text_Edit = nullptr;
  Cell_List_Box* Combo_edit = nullptr;
  QProgressBar* ProgressBar1 = nullptr;
  QLabel* Label_tr_count = nullptr;
  QPushButton* Command_read = nullptr;
  QPushButton* Command_Write = nullptr;
  QPushButton* Command_Clear = nullptr;
  QPushButton* Command_DEF = nullptr;
  QPushButton* Command_save = nullptr;
  QPushButton* Command_open = nullptr;
  QPushButton* Command_Close = nullptr;
  QLabel* Label_PassWord = nullptr;
  QLineEdit* Text_PassWord = nullptr;
  QLabel* Label_chann = nullptr;

  // Redraws every channel row from the image (on activation and after Default).
  void Form_Activate();

  // Its own read or write of the channel region is running.
  bool Busy() const;
  // The window's link engine (its port MSC and timers Timer1 to Timer3).
  Link_Engine& Link() { return *link_; }

 protected:
  void closeEvent(QCloseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  void Build_Controls();
  // What the window shows at each step and at the end of its own read or write.
  Link_Callbacks Transfer_Callbacks();
  // The buttons, and the password box, to their handlers.
  void Wire_Buttons();
  void Set_Texts();
  void Set_Size_And_Place();
  void Place_Controls();
  void Number_Rows();
  void Command_read_Click();
  void Command_Write_Click();
  void Started();
  void Command_DEF_Click();
  void Command_Clear_Click();
  void Command_Close_Click();
  void Command_open_Click();
  void Command_save_Click();

  Chann_Cell_Editor* editor_ = nullptr;
  std::unique_ptr<Link_Engine> link_;
  bool fixed_ = false;
};
