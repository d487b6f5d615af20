#pragma once
// The two-tone editor: fifteen encode codes (two tones each) with their send timings on
// one page; fifteen decode entries (four decoders naming a pair of the entry's tones, a
// response and an alert) with each entry's four tones and the decode reset time on the
// other. A view of image rows 720..767 that stores each edit at once; it fills itself
// from the image when it opens, after Default, after each encode commit and tone-box
// edit, and after its own read, but not on activation.

#include <QString>
#include <QWidget>
#include <array>
#include <memory>

class Cell_List_Box;
class Grid;
class QGroupBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QTabBar;
class Sig_Text_Box;
class Region_Transfer;
struct Sig_Foot;

// The display rules of the encode grid and the tone boxes; a value a rule maps to "" stays
// as it is. Those of the decode grid are in tone2_decode.h.
QString Tone2_Encode_Text(int low, int high);  // 300..3000 Hz as "1981.0", else ""
QString Tone2_Set_Text(int low, int high);     // "" for 0 or 0xFFFF, else "f.0"

class frm_2tone : public QWidget {
  Q_OBJECT
 public:
  explicit frm_2tone(QWidget* parent = nullptr);  // the window's load
  ~frm_2tone() override;

  QTabBar* TabStrip1 = nullptr;
  QGroupBox* Frame_encode = nullptr;
  Grid* MSF_Encode = nullptr;
  Sig_Text_Box* Text_Encode = nullptr;
  QLabel *Label_1st = nullptr, *Label_2nd = nullptr, *Label_gap = nullptr;
  Cell_List_Box *Combo_enc_ys1 = nullptr, *Combo_enc_ys2 = nullptr, *Combo_enc_ys3 = nullptr;
  QGroupBox* Frame_decode = nullptr;
  Grid* MSF_Decode = nullptr;
  Cell_List_Box* Combo_Decode = nullptr;
  QGroupBox* Frame_Dec_xx = nullptr;
  Sig_Text_Box *Text_A = nullptr, *Text_B = nullptr, *Text_C = nullptr, *Text_D = nullptr;
  QLabel *Label_A_tone = nullptr, *Label_B_Tone = nullptr, *Label_C_Tone = nullptr, *Label_D_Tone = nullptr;
  QLabel* Label_Reset = nullptr;
  Cell_List_Box* Combo_Dec_Res_Time = nullptr;
  QProgressBar* ProgressBar1 = nullptr;
  QLabel* Label_tr_count = nullptr;
  QPushButton *Command_read = nullptr, *Command_write = nullptr, *Command_def = nullptr,
              *Command_save = nullptr, *Command_open = nullptr, *Command_close = nullptr;
  QLabel* Label_PassWord = nullptr;
  QLineEdit* Text_PassWord = nullptr;

  // Fills the whole window from rows 720..767; lists store what they select.
  void Show_2tone();
  // Shows the tone set of decode entry 0..14 in Text_A to Text_D.
  void Edata_Load(int entry);
  int Dec_Entry() const { return dec_entry_; }

  bool Busy() const;
  Region_Transfer& Transfer() { return *transfer_; }

 protected:
  void closeEvent(QCloseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void Build_Controls();
  void Set_Size_And_Place();
  void Place_Pages();
  void Set_Texts();
  void Fill_Lists();
  void Connect_Handlers();
  void Tab_Click(int index);
  void Encode_Cell_Edit();
  void Encode_Commit();
  void Decode_Cell_Edit();
  void Decode_Pick();
  void Decode_Leave_Cell();
  void Tone_Box_Lost_Focus(int t);
  void Select_Entry(int row);
  Sig_Foot Foot();

  std::array<Sig_Text_Box*, 4> tone_boxes_{};
  int dec_entry_ = 0;
  QString saved_text_;
  bool encode_pending_ = false;
  std::unique_ptr<Region_Transfer> transfer_;
};
