#pragma once
// The FM preset editor frm_FM: the 16 broadcast presets of image rows 768 to 783 in the grid
// MSF_Chann (number, frequency in MHz, station name), edited in place with Text_Edit; Read and
// Write move the preset region (radio 0x3000 to 0x30FF) through the window's own link
// engine. The window keeps no copy: each finished cell edit is stored at once, and the grid
// is drawn again from the image whenever the window becomes active, after Default and after
// a read. Only the main window's hidden menu entry opens it.

#include <QWidget>
#include <memory>

#include "link/region_transfer.h"

class Grid;
class Cell_Text_Box;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;

class frm_FM : public QWidget {
  Q_OBJECT
 public:
  explicit frm_FM(QWidget* parent = nullptr);  // the window's load
  ~frm_FM() override;

  Grid* MSF_Chann = nullptr;
  Cell_Text_Box* Text_Edit = nullptr;
  QPushButton* Command_read = nullptr;
  QPushButton* Command_Write = nullptr;
  QPushButton* Command_Clear = nullptr;
  QPushButton* Command_def = nullptr;
  QPushButton* Command_save = nullptr;
  QPushButton* Command_open = nullptr;
  QPushButton* Command_close = nullptr;
  QLabel* Label_tr_count = nullptr;
  QProgressBar* ProgressBar1 = nullptr;
  QLabel* Label_PassWord = nullptr;
  QLineEdit* Text_PassWord = nullptr;

  // Every preset row, then one row (1 to 16), from the image.
  void Show_FM();
  void Show_FM_Row(int r);

  // Its own read or write of the preset region is running (Busy_Read or Busy_Write).
  bool Busy() const { return transfer_->Busy(); }
  const Link_Engine& Engine() const { return transfer_->Engine(); }

 protected:
  void closeEvent(QCloseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  void Set_Texts();
  void Set_Size_And_Place();
  void Place_Grid();
  std::unique_ptr<Region_Transfer> Build_Transfer();

  void FM_Cell_Edit();
  void MSF_Chann_LeaveCell();
  void Leave_Freq(int row);
  void Leave_Name(int row);

  void Rx_To_FM(const Rx_Table& Rx_Block);
  void Command_def_Click();
  void Command_Clear_Click();
  void Command_open_Click();
  void Command_save_Click();
  void Command_close_Click();

  // The cell Text_Edit was opened on; only a leave of that cell takes its text.
  struct Open_Edit {
    bool active = false;
    int row = 0;
    int col = 0;
  };
  Open_Edit open_;
  int Cur_Row = 0;
  std::unique_ptr<Region_Transfer> transfer_;
};
