#pragma once
// The optional features editor: the option bytes (rows 224 to 236), the ANI and PTT-ID
// codes (237 to 239), the frequency-mode areas A to D (240 to 247) and the power-on
// message (248 to 251). The window is a view of the image: each edit is stored at once,
// the option bytes through Memory.Opt_Data, and every activation shows the image again. Read and
// Write move rows 224 to 255 by themselves, on the window's own link engine.

#include <QWidget>
#include <array>
#include <memory>
#include <vector>

#include "link/region_transfer.h"

class Area_Frame;
class Cell_List_Box;
class Option_Text_Box;
class QGroupBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;

class frm_option : public QWidget {
  Q_OBJECT
 public:
  explicit frm_option(QWidget* parent = nullptr);  // the window's load
  ~frm_option() override;

  // The option list of that name ("Combo_Sql", "Combo_txp_a", ...), or nullptr.
  Cell_List_Box* Combo(const QString& name) const;

  Area_Frame* Frame_A = nullptr;
  Area_Frame* Frame_B = nullptr;
  QGroupBox* Frame_Pon_Msg = nullptr;
  Option_Text_Box* Text_ANI = nullptr;
  Option_Text_Box* Text_PttId_Begin = nullptr;
  Option_Text_Box* Text_PttId_End = nullptr;
  std::array<Option_Text_Box*, 8> Text_Pon_Msg{};
  QProgressBar* ProgressBar1 = nullptr;
  QLabel* Label_tr_count = nullptr;
  QPushButton* Command_read = nullptr;
  QPushButton* Command_Write = nullptr;
  QPushButton* Command_def = nullptr;
  QPushButton* Command_save = nullptr;
  QPushButton* Command_open = nullptr;
  QPushButton* Command_close = nullptr;
  QLabel* Label_PassWord = nullptr;
  QLineEdit* Text_PassWord = nullptr;

  // Memory.Opt_Data from the image, then every control from it; stores back what it shows.
  void Show_Option();

  // Its own read or write of the option region is running.
  bool Busy_Read() const { return transfer_->Busy_Read(); }
  bool Busy_Write() const { return transfer_->Busy_Write(); }
  Link_Engine& Engine() { return transfer_->Engine(); }

 protected:
  void closeEvent(QCloseEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  // The frames of rows, the area frames, the power-on message, the progress display, the
  // buttons and the password box, at their places.
  void Build_Controls();
  void Wire_Controls();
  void Set_Captions();
  void Set_Size_And_Place();
  void Fill_Lists_Option();

  void Option_List_Click(Cell_List_Box* list, int offset);
  void Id_Change(int k);
  void Text_ANI_LostFocus();
  void Pon_Change(int slot);
  int Id_KeyPress(Option_Text_Box* box, int key) const;
  int Pon_KeyPress(Option_Text_Box* box, int key) const;

  void Command_def_Click();
  void Command_open_Click();
  void Command_save_Click();
  void Command_close_Click();
  // The eight replies into rows 224..255, then the window refreshed; false, with both
  // untouched, when a reply does not fit.
  bool Rx_To_Option(const Rx_Table& Rx_Block);
  void Build_Transfer();

  struct Option_List {
    Cell_List_Box* list = nullptr;
    int offset;
  };
  std::vector<Option_List> option_lists_;
  std::vector<QWidget*> captioned_;
  std::unique_ptr<Region_Transfer> transfer_;
  bool fixed_ = false;
  bool closing_ = false;
};
