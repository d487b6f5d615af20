#pragma once
// The tuning editor: the factory tuning table Memory.Adj_Data. Of its five pages only the band
// limits with their transmit permission are ever shown (Frame_Other); the power, squelch
// and deviation pages, the two code boxes and the Open and Save buttons exist but stay
// hidden. Read fetches the whole tuning area from the radio, Write sends the band-limit
// rows 24 to 27 only. Timer4 serves the .adj file requests that the file-name dialogs post
// for it in File_Requests.

#include <QLineEdit>
#include <QWidget>
#include <array>
#include <memory>
#include <string>

#include "platform/timer.h"

class Adj_Pages;
class Band_Limit_Box;
class Band_Limit_Boxes;
class Link_Engine;
class Region_Transfer;
class QCheckBox;
class QGroupBox;
class QLabel;
class QProgressBar;
class QPushButton;

class frm_Adj_Txp : public QWidget {
  Q_OBJECT
 public:
  explicit frm_Adj_Txp(QWidget* parent = nullptr);  // the window's load
  ~frm_Adj_Txp() override;

  // Page that Adj_Show fills: 0 power high, 1 power low, 2 squelch, 3 deviation, 4 band limits.
  int Adj_Page = 4;
  // Lowest lower and highest upper limit a band accepts, in MHz (VHF, UHF0, UHF1, UHF2).
  std::array<int, 4> Freq_Min{130, 200, 400, 340};
  std::array<int, 4> Freq_Max{179, 270, 520, 400};

  // Page 4.
  QGroupBox* Frame_Other = nullptr;
  QLabel* Label2 = nullptr;  // design index 15, like Label3 and Label4
  QLabel* Label3 = nullptr;
  QLabel* Label4 = nullptr;
  QLabel* Label8 = nullptr;  // design index 0
  QLabel* Label_F0 = nullptr;                 // VHF
  std::array<QLabel*, 3> Label_F1{};  // UHF0, UHF1, UHF2
  std::array<QLabel*, 4> Label9{};
  std::array<QLabel*, 5> Label10{};   // 3 is the super-code label inside Frame4
  std::array<Band_Limit_Box*, 4> Text_Freq_L{};
  std::array<Band_Limit_Box*, 4> Text_Freq_H{};
  std::array<QCheckBox*, 4> Check_Tx{};
  QGroupBox* Frame4 = nullptr;  // hidden: the two codes of the password row
  QLabel* Label_user_PassWord = nullptr;
  QLineEdit* Text_user_PassWord = nullptr;
  QLineEdit* Text_Super_PassWord = nullptr;

  QPushButton* Command_read = nullptr;
  QPushButton* Command_write = nullptr;
  QPushButton* Command_def = nullptr;
  QPushButton* Command_save = nullptr;  // hidden
  QPushButton* Command_open = nullptr;  // hidden
  QPushButton* Command_close = nullptr;
  QProgressBar* ProgressBar1 = nullptr;
  QLabel* Label_tr_count = nullptr;

  // Fills the controls of page Adj_Page from Memory.Adj_Data; every box whose text changes stores
  // back what it shows, as an edit would.
  void Adj_Show();

  // The handlers behind the controls, public so that tests can drive them.
  void Text_Freq_L_LostFocus(int band);
  void Text_Freq_H_LostFocus(int band);
  void Command_read_Click();
  void Command_write_Click();
  void Command_def_Click();
  void Command_close_Click();
  void Command_open_Click();
  void Command_save_Click();
  void Timer4_Timer();
  void Adj_File_Load(const std::string& path);
  void Adj_File_Save(const std::string& path);

  // A read or a write with the radio is running (Busy_Read or Busy_Write).
  bool Busy() const;
  Adj_Pages& Pages() { return *pages_; }
  Link_Engine& Link();
  Timer& Timer4() { return timer4_; }

 protected:
  void closeEvent(QCloseEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;

 private:
  void Build_Controls();
  void Build_Other_Page();
  void Build_Headers();
  void Build_Code_Row();
  void Build_Foot();
  void Build_Transfer();
  void Wire_Controls();
  void Set_Texts();
  void Fit_Limit_Header();
  void Set_Size_And_Place();

  std::unique_ptr<Adj_Pages> pages_;
  std::unique_ptr<Band_Limit_Boxes> limits_;
  std::unique_ptr<Region_Transfer> transfer_;
  Timer timer4_;
};
