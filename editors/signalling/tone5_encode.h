#pragma once
// The five-tone editor's encode page, in the frame Frame_encode: fifteen encode entries of
// three five-digit frames and a standard (image rows 592..606), the send delays and the
// decode settings of row 607. Each edit goes into the image at once; Show() shows the image
// again.

#include <QGroupBox>
#include <QString>
#include <array>

class Cell_List_Box;
class Grid;
class QCheckBox;
class QLabel;
class Sig_Text_Box;

// A five-tone digit as one character: "0".."9", "A".."F"; a blank above 15; "" below 0.
QString Digit_To_Char(int value);
// A five-tone standard's name as the lists show it.
QString Std5_Name(int index);

class Tone5_Encode_Page : public QGroupBox {
  Q_OBJECT
 public:
  explicit Tone5_Encode_Page(QWidget* parent);

  // Captions and the grid's header in the language of Language.Lang_Chinese.
  void Set_Texts();
  void Fill_Lists();
  void Connect_Handlers();
  // The encode entries and the settings of row 607 from the image.
  void Show();
  // What a click on a tab does to the page: its cell editors close.
  void Hide_Editors();

  Grid* MSF_Encode = nullptr;
  Sig_Text_Box* Text_Encode = nullptr;
  Cell_List_Box* Combo_Encode = nullptr;
  QLabel *Label_enc_ys1 = nullptr, *Label_enc_ys2 = nullptr, *Label_enc_ys3 = nullptr,
         *Label_enc_ys4 = nullptr;
  Cell_List_Box *Combo_enc_ys1 = nullptr, *Combo_enc_ys2 = nullptr, *Combo_enc_ys3 = nullptr,
                *Combo_Enc_ys4 = nullptr;
  QGroupBox *Frame1 = nullptr, *Frame2 = nullptr, *Frame3 = nullptr;
  QLabel *Label_Decode_HJ = nullptr, *Label_Decode_Disp = nullptr, *Label_Decode_Std = nullptr,
         *Label_Reset_time = nullptr;
  std::array<QCheckBox*, 3> Check_Decode_HJ{};
  std::array<QCheckBox*, 3> Check_Decode_Disp{};
  Cell_List_Box* Combo_Decode_Std = nullptr;
  Cell_List_Box* Combo_Dec_Res_Time = nullptr;

 private:
  void Encode_Cell_Edit();
  void Encode_Leave_Cell();
  void Encode_Row_Clear(int row, int col);
  void Text_Encode_Change();

  QString saved_text_;
  int edit_row_ = 0, edit_col_ = 0;  // the frame cell Text_Encode was opened over
};
