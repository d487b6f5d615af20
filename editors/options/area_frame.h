#pragma once
// One of the option editor's two frequency-mode frames: Frame_A shows area A or C, Frame_B
// area B or D, chosen by the frame's two option buttons. The frame keeps no data: every
// handler takes its rows from the option buttons at the moment it runs, and every list
// stores its choice into the image at once. The working frequency is stored when its box
// loses the focus.

#include <QGroupBox>

class Cell_List_Box;
class Option_Text_Box;
class QLabel;
class QRadioButton;

class Area_Frame : public QGroupBox {
  Q_OBJECT
 public:
  enum class Side { A_C, B_D };
  Area_Frame(Side side, QWidget* parent);

  // Load: the first area (A or B) chosen without showing it, captions in the language
  // given, lists filled. Show_Area follows with the window's first show.
  void Load(bool chinese);
  // Show_Area_AC / Show_Area_BD: every control from the shown area's rows. Stores back
  // what it shows: the offset moved to an item, tones that read as off or DCS, and the
  // settings bytes clamped to their lists.
  void Show_Area();
  // 0..3 for A..D.
  int Shown_Area() const;
  // The window is going: leaving the frequency box stores nothing any more.
  void Window_Closing();

  QRadioButton* Option_Select_First = nullptr;   // Option_Select_A / Option_Select_B
  QRadioButton* Option_Select_Second = nullptr;  // Option_Select_C / Option_Select_D
  Option_Text_Box* Text_Freq = nullptr;
  Cell_List_Box* Combo_txp = nullptr;
  Cell_List_Box* Combo_r_ctdcs = nullptr;
  Cell_List_Box* Combo_t_ctdcs = nullptr;
  Cell_List_Box* Combo_wn = nullptr;
  Cell_List_Box* Combo_step = nullptr;
  Cell_List_Box* Combo_sft_d = nullptr;
  Cell_List_Box* Combo_Offset = nullptr;
  Cell_List_Box* Combo_Optsig = nullptr;
  Cell_List_Box* Combo_S_info = nullptr;
  Cell_List_Box* Combo_Spmute = nullptr;
  Cell_List_Box* Combo_Scr = nullptr;

 private:
  struct Setting {
    Cell_List_Box* list = nullptr;
    int byte;  // of the settings row
  };
  Setting Settings(int k) const;

  int Freq_Row() const;
  int Set_Row() const;
  void Option_Select_Click(bool second);
  void Setting_Click(int byte, Cell_List_Box* list);
  void Tone_Click(int byte, Cell_List_Box* list);
  void Show_Tone(int byte, Cell_List_Box* list);
  void Offset_Click();
  void Text_Freq_Change();
  int Text_Freq_KeyPress(int key);
  void Text_Freq_LostFocus();
  QString Reset_Frequency() const;

  Side side_;
  bool chinese_ = false;
  std::vector<QLabel*> labels_;
};
