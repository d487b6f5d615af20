#pragma once
// The five-tone editor's decode page, in the frame Frame_decode: fifteen decode entries of
// a standard, three frame codes with a call function each and a reply code, and per frame
// the actions taken when it is decoded. Built with the window but never shown (no tab
// leads to it), so the window disables it too; nothing of it reaches the image. Only the
// signal-file writer reads it. Its actions and its current entry last for the whole run,
// across closings of the window, in Sig_Run (sig_session).

#include <QGroupBox>
#include <QString>
#include <array>

class Cell_List_Box;
class Grid;
class QCheckBox;
class QLabel;
class Sig_Text_Box;

class Tone5_Decode_Page : public QGroupBox {
  Q_OBJECT
 public:
  explicit Tone5_Decode_Page(QWidget* parent);

  // Captions and the grid's header in the language of Language.Lang_Chinese.
  void Set_Texts();
  // What the page does when its tab is selected.
  void Page_Selected();

  void Decode_Cell_Edit();
  void Decode_Row_Clear(int row);
  void Actions_To_Checks(int entry);
  void Checks_To_Actions(int entry);

  Grid* MSF_Decode = nullptr;
  Cell_List_Box* Combo_Decode = nullptr;
  Sig_Text_Box* Text_Decode = nullptr;
  QGroupBox* Frame_Dec_xx = nullptr;
  QLabel *Label_F1 = nullptr, *Label_F2 = nullptr, *Label_F3 = nullptr;
  QLabel *Label_Disp = nullptr, *Label_led = nullptr, *Label_ctrl = nullptr, *Label_Tishi = nullptr,
         *Label9 = nullptr;
  std::array<QCheckBox*, 3> Check_Disp, Check_Led, Check_Kz, Check_Ts;
  std::array<QCheckBox*, 3> Check_zh0, Check_zh1, Check_zh2, Check_zh3, Check_zh4;
  QCheckBox* Check_Dec_back = nullptr;
  QCheckBox* Check_Dec_Bcl = nullptr;
  Cell_List_Box* Combo_Dec_Back_Time = nullptr;
  QLabel* Label8 = nullptr;

 private:
  // The nine check-box arrays in bit order: word 2i bits 0..3, then word 2i + 1 bits 0..4.
  std::array<std::array<QCheckBox*, 3>*, 9> arrays();
  void Leave_Cell();
  void Text_Decode_Change();
  void Double_Click();

  bool setting_checks_ = false;
  int edit_row_ = 0, edit_col_ = 0;  // the code cell Text_Decode was opened over
  QString saved_text_;
};
