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
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class Sig_Text_Box;
class Sig_Transfer;
struct Sig_Foot;

class frm_dtmf : public QWidget {
  Q_OBJECT
 public:
  explicit frm_dtmf(QWidget* parent = nullptr);  // the window's load
  ~frm_dtmf() override;

  QGroupBox* Frame_Encode;
  QLabel* Label_encode_xh;
  QLabel* Label_tx_encode;
  std::array<QLabel*, 15> Label_xh;
  std::array<Sig_Text_Box*, 15> Text_tx_Encode;
  QLabel* Label_dtmf_ontime;
  QLabel* Label_dtmf_offtime;
  Cell_List_Box* Combo_Enc_ys1;
  Cell_List_Box* Combo_Enc_ys2;
  QGroupBox* Frame_State;
  QCheckBox* Check_RX;
  QCheckBox* Check_TX;

  QGroupBox* Frame_Decode;
  QGroupBox* Frame_Ctrl;
  QCheckBox* Check_Ctrl_En;
  QLabel* Label_xcjtyyybkj_2;
  QLabel* Label_xcjtyyybkj_1;
  QLabel* Label_PID;
  QLabel* Label_SID;
  Sig_Text_Box* Text_MID;
  Sig_Text_Box* Text_SID;
  std::array<QCheckBox*, 5> Check_M;
  std::array<QCheckBox*, 5> Check_S;
  QGroupBox* Frame_jm;
  QLabel *Label_xc, *Label_jt, *Label_bj, *Label_yy, *Label_yb, *Label_kj;
  Sig_Text_Box *Text_XC, *Text_JT, *Text_BJ, *Text_YY, *Text_YB, *Text_KJ;
  QLabel* Label_Group_code;
  Cell_List_Box* Combo_Dec_qh;
  QLabel* Label_Dec_Space_Code;
  Cell_List_Box* Combo_Dec_Space_Code;
  QLabel* Label_Rece_End_ProcDelay;
  Cell_List_Box* Combo_Dec_Proc_Ys;
  QLabel* Label_Reset_Time;
  Cell_List_Box* Combo_Dec_Res_Time;

  QProgressBar* ProgressBar1;
  QLabel* Label_tr_count;
  QPushButton* Command_read;
  QPushButton* Command_write;
  QPushButton* Command_def;
  QPushButton* Command_Save;
  QPushButton* Command_Open;
  QPushButton* Command_close;
  QLabel* Label_PassWord;
  QLineEdit* Text_PassWord;

  // Fills every control from rows 656..687; each control whose shown value changes stores
  // what it shows, as a user's edit would.
  void Show_dtmf();

  // Its own read or write of the region is running.
  bool Busy() const;
  Sig_Transfer& Transfer() { return *transfer_; }

 protected:
  void closeEvent(QCloseEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  struct Code_Box {
    Sig_Text_Box* box;
    int row;
  };

  void Build_Controls();
  void Set_Texts();
  void Set_Size_And_Place();
  void Fill_Lists_dtmf();
  void Connect_Handlers();
  void Enable_Ids(bool enabled);
  Sig_Foot Foot();

  std::vector<Code_Box> code_boxes_;
  std::unique_ptr<Sig_Transfer> transfer_;
  bool fixed_ = false;
};
