#pragma once
// The DTMF editor: fifteen send codes with their tone on and off times, the remote-function
// codes, the master and vice control IDs with their rights, the receive and transmit
// disable flags, the group-call and separator codes, the decode-end delay and the reset
// time. A view of image rows 656..687: it keeps no copy, stores each edit at once and
// fills itself from the image again whenever it becomes the active window.

#include <QWidget>
#include <array>
#include <memory>
#include <vector>

class Cell_List_Box;
class Heading_Label;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class Sig_Text_Box;
class Region_Transfer;
struct Sig_Foot;

class frm_dtmf : public QWidget {
  Q_OBJECT
 public:
  explicit frm_dtmf(QWidget* parent = nullptr);  // the window's load
  ~frm_dtmf() override;

  QGroupBox* Frame_Encode = nullptr;
  QLabel* Label_encode_xh = nullptr;
  QLabel* Label_tx_encode = nullptr;
  std::array<QLabel*, 15> Label_xh{};
  std::array<Sig_Text_Box*, 15> Text_tx_Encode{};
  QLabel* Label_dtmf_ontime = nullptr;
  QLabel* Label_dtmf_offtime = nullptr;
  Cell_List_Box* Combo_Enc_ys1 = nullptr;
  Cell_List_Box* Combo_Enc_ys2 = nullptr;
  QGroupBox* Frame_State = nullptr;
  QCheckBox* Check_RX = nullptr;
  QCheckBox* Check_TX = nullptr;

  QGroupBox* Frame_Decode = nullptr;
  QGroupBox* Frame_Ctrl = nullptr;
  QCheckBox* Check_Ctrl_En = nullptr;
  // The rights headings: each word stands over its column of rights boxes.
  Heading_Label* Label_xcjtyyybkj_2 = nullptr;
  Heading_Label* Label_xcjtyyybkj_1 = nullptr;
  QLabel* Label_PID = nullptr;
  QLabel* Label_SID = nullptr;
  Sig_Text_Box* Text_MID = nullptr;
  Sig_Text_Box* Text_SID = nullptr;
  std::array<QCheckBox*, 5> Check_M{};
  std::array<QCheckBox*, 5> Check_S{};
  QGroupBox* Frame_jm = nullptr;
  QLabel *Label_xc = nullptr, *Label_jt = nullptr, *Label_bj = nullptr, *Label_yy = nullptr,
         *Label_yb = nullptr, *Label_kj = nullptr;
  Sig_Text_Box *Text_XC = nullptr, *Text_JT = nullptr, *Text_BJ = nullptr, *Text_YY = nullptr,
               *Text_YB = nullptr, *Text_KJ = nullptr;
  QLabel* Label_Group_code = nullptr;
  Cell_List_Box* Combo_Dec_qh = nullptr;
  QLabel* Label_Dec_Space_Code = nullptr;
  Cell_List_Box* Combo_Dec_Space_Code = nullptr;
  QLabel* Label_Rece_End_ProcDelay = nullptr;
  Cell_List_Box* Combo_Dec_Proc_Ys = nullptr;
  QLabel* Label_Reset_Time = nullptr;
  Cell_List_Box* Combo_Dec_Res_Time = nullptr;

  QProgressBar* ProgressBar1 = nullptr;
  QLabel* Label_tr_count = nullptr;
  QPushButton* Command_read = nullptr;
  QPushButton* Command_write = nullptr;
  QPushButton* Command_def = nullptr;
  QPushButton* Command_Save = nullptr;
  QPushButton* Command_Open = nullptr;
  QPushButton* Command_close = nullptr;
  QLabel* Label_PassWord = nullptr;
  QLineEdit* Text_PassWord = nullptr;

  // Fills every control from rows 656..687; each control whose shown value changes stores
  // what it shows, as a user's edit would.
  void Show_dtmf();

  // Its own read or write of the region is running.
  bool Busy() const;
  Region_Transfer& Transfer() { return *transfer_; }

 protected:
  void closeEvent(QCloseEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  struct Code_Box {
    Sig_Text_Box* box = nullptr;
    int row;
  };

  void Build_Controls();
  void Set_Texts();
  void Set_Rights_Headings();
  void Set_Size_And_Place();
  void Fill_Lists_dtmf();
  void Connect_Handlers();
  void Enable_Ids(bool enabled);
  Sig_Foot Foot();

  std::vector<Code_Box> code_boxes_;
  std::unique_ptr<Region_Transfer> transfer_;
  bool fixed_ = false;
};
