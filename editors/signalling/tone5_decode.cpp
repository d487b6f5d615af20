/*
 * Builds and runs the five-tone decode page: a 16-row grid whose cells are edited through one
 * shared pick list (standard and function columns) or one text box (code columns), and a frame of
 * 27 check boxes that mirror the action words of the selected entry in Sig_Run.Dec_Actions. A grid
 * click opens an editor and makes the clicked row the current entry. Leaving the cell copies the
 * editor's text back into the grid after a five-digit check. A double click in the number column
 * wipes an entry. Actions_To_Checks and Checks_To_Actions convert between boxes and words, and
 * setting_checks_ keeps the first from feeding the second.
 */
#include "editors/signalling/tone5_decode.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>

#include "editors/signalling/sig_controls.h"
#include "editors/signalling/sig_session.h"
#include "editors/signalling/sig_texts.h"
#include "image/std5_tables.h"
#include "platform/hidden_control.h"
#include "platform/message_box.h"
#include "platform/screen_size.h"
#include "platform/text_trim.h"
#include "texts/shared_texts.h"

namespace {

// Grid rows 1..15 and indexes 0..14 of Sig_Run.Dec_Actions both stand for these entries; grid row
// r is entry r - 1.
constexpr int Entries = 15;

constexpr Bilingual Text_Frame_decode{"5 Tone Decode", "5 TONE 解码"};
constexpr Bilingual Text_Frame_Dec_xx{"Execute after Code 1 Decode Succeeded   ", " 1 信息码各组编码成功解码后执行操作  "};
constexpr Bilingual Text_Label_F[] = {{"Frame 1", "帧 1"}, {"Frame 2", "帧 2"}, {"Frame 3", "帧 3"}};
constexpr Bilingual Text_Label_Disp{"DISP", "屏幕显示"};
constexpr Bilingual Text_Label_led{"LED", "指示灯"};
constexpr Bilingual Text_Label_ctrl{"CTRL", "控制输出"};
constexpr Bilingual Text_Label_Tishi{"ALERT", "提示音"};
constexpr Bilingual Format_Decode{
    "^Code|^Standard|^Frame1|^          Function       |^Frame2|^     Function    |^Frame3|^    Function   "
    "|^Transpond",
    "^信息码|^使用标准|^ 第1帧解码 |^ 功    能 |^ 第2帧解码 |^ 功    能 |^ 第3帧解码 |^ 功    能 |^ 回复码 "};
constexpr Bilingual Text_Code_Length{"Encode Digit is 5 Bits.", "编码位数为 5 位 ！"};
constexpr Bilingual Text_Decode_Length{"Decode Digit is 5 Bits.", "解码位数为 5 位 ！"};
constexpr Bilingual Text_Code_Character{"Group Digits only by 0 to 9 and A to F.", "码组字符只能是 0 - 9 或 A - F  ！"};

// Only digits and capital A..F pass; lower-case letters are refused, so "1a2b3" draws warnings.
bool Code_Character(QChar c) { return (c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'F'); }

}  // namespace

Tone5_Decode_Page::Tone5_Decode_Page(QWidget* parent) : QGroupBox(parent) {
  MSF_Decode = new Grid(this);
  MSF_Decode->setGeometry(Twips_Geometry(120, 360, 12000, 4000));
  // One header row plus the fifteen entries, so row 0 is the header.
  MSF_Decode->set_rows(Entries + 1);
  Combo_Decode = Make_Pick_List(this);
  Combo_Decode->hide();
  Text_Decode = new Sig_Text_Box(this);
  Text_Decode->hide();

  Frame_Dec_xx = new QGroupBox(this);
  Frame_Dec_xx->setGeometry(Twips_Geometry(120, 4440, 8400, 1560));
  // The three frame labels stack 300 twips apart, one beside each row of check boxes.
  QLabel** frame_labels[] = {&Label_F1, &Label_F2, &Label_F3};
  for (int i = 0; i < 3; ++i) {
    *frame_labels[i] = new QLabel(Frame_Dec_xx);
    (*frame_labels[i])->setGeometry(Twips_Geometry(120, 600 + 300 * i, 840, 255));
  }
  QLabel** heads[] = {&Label_Disp, &Label_led, &Label_ctrl, &Label_Tishi};
  for (int k = 0; k < 4; ++k) {
    *heads[k] = new QLabel(Frame_Dec_xx);
    (*heads[k])->setGeometry(Twips_Geometry(1080 + 960 * k, 300, 900, 255));
  }
  for (int k = 0; k < 5; ++k) {
    auto* head = new QLabel(QString::number(k + 1), Frame_Dec_xx);
    head->setGeometry(Twips_Geometry(5040 + 600 * k, 300, 400, 255));
  }
  Label9 = new QLabel(QString::fromUtf8("组呼位"), Frame_Dec_xx);
  Label9->setGeometry(Twips_Geometry(5040, 60, 2400, 255));
  Hide_By_Design(Label9);
  const auto all = arrays();
  // Box k of frame i: k 0..3 are DISP, LED, CTRL and ALERT at x 1320 + 960k under their labels, k
  // 4..8 are group bits 1..5 at x 5040 + 600(k - 4); every row i sits at y 600 + 300i.
  for (int k = 0; k < 9; ++k) {
    for (int i = 0; i < 3; ++i) {
      auto* box = new QCheckBox(Frame_Dec_xx);
      box->setGeometry(k < 4 ? Twips_Geometry(1320 + 960 * k, 600 + 300 * i, 300, 255)
                             : Twips_Geometry(5040 + 600 * (k - 4), 600 + 300 * i, 300, 255));
      (*all[k])[i] = box;
      // The entry is read when the box toggles, so a box writes into whatever entry is current at
      // that moment; during Actions_To_Checks the guard turns these calls away.
      connect(box, &QCheckBox::toggled, this, [this] { Checks_To_Actions(Sig_Run.Dec_Entry); });
    }
  }
  // The reply options: hidden, and Chinese in both languages.
  Check_Dec_back = new QCheckBox(QString::fromUtf8("所有帧成功解码后回复"), this);
  Check_Dec_back->setGeometry(Twips_Geometry(8760, 4560, 3000, 255));
  Check_Dec_Bcl = new QCheckBox(QString::fromUtf8("信道空闲时回复"), this);
  Check_Dec_Bcl->setGeometry(Twips_Geometry(8760, 4920, 3000, 255));
  Label8 = new QLabel(QString::fromUtf8("回复延迟时间（MS）"), this);
  Label8->setGeometry(Twips_Geometry(8760, 5280, 2000, 255));
  Combo_Dec_Back_Time = Make_Pick_List(this);
  Combo_Dec_Back_Time->setGeometry(Twips_Geometry(10800, 5250, 1095, 315));
  // Hidden even on the page; the three that follow Check_Dec_back start disabled with it.
  for (QWidget* w : std::initializer_list<QWidget*>{Check_Dec_back, Check_Dec_Bcl, Label8, Combo_Dec_Back_Time})
    Hide_By_Design(w);
  // Turning the reply check on or off enables or disables the idle-channel check, the delay list
  // and its label together.
  connect(Check_Dec_back, &QCheckBox::toggled, this, [this](bool on) {
    for (QWidget* w : std::initializer_list<QWidget*>{Check_Dec_Bcl, Combo_Dec_Back_Time, Label8}) w->setEnabled(on);
  });

  connect(MSF_Decode, &Grid::clicked, this, &Tone5_Decode_Page::Decode_Cell_Edit);
  connect(MSF_Decode, &Grid::leave_cell, this, &Tone5_Decode_Page::Leave_Cell);
  On_Grid_Double_Click(MSF_Decode, [this] { Double_Click(); });
  connect(Text_Decode, &QLineEdit::textChanged, this, &Tone5_Decode_Page::Text_Decode_Change);
  // Both lists copy their text into saved_text_ when they get focus and when they are clicked.
  for (Cell_List_Box* list : {Combo_Decode, Combo_Dec_Back_Time}) {
    connect(list, &Cell_List_Box::got_focus, this, [this, list] { saved_text_ = list->text(); });
    connect(list, &Cell_List_Box::clicked, this, [this, list] { saved_text_ = list->text(); });
  }
}

std::array<std::array<QCheckBox*, 3>*, 9> Tone5_Decode_Page::arrays() {
  return {&Check_Disp, &Check_Led, &Check_Kz, &Check_Ts, &Check_zh0, &Check_zh1, &Check_zh2, &Check_zh3, &Check_zh4};
}

void Tone5_Decode_Page::Set_Texts() {
  setTitle(Text_Frame_decode.text());
  Frame_Dec_xx->setTitle(Text_Frame_Dec_xx.text());
  QLabel* frame_labels[] = {Label_F1, Label_F2, Label_F3};
  for (int i = 0; i < 3; ++i) frame_labels[i]->setText(Text_Label_F[i].text());
  Label_Disp->setText(Text_Label_Disp.text());
  Label_led->setText(Text_Label_led.text());
  Label_ctrl->setText(Text_Label_ctrl.text());
  Label_Tishi->setText(Text_Label_Tishi.text());
  // Only the header is replaced by the format string of the current language; the rows keep their
  // text.
  MSF_Decode->set_format_string(Format_Decode.text());
}

void Tone5_Decode_Page::Page_Selected() {
  // Selecting the page always returns to entry 0 and shows its actions, whatever row was picked
  // before.
  Sig_Run.Dec_Entry = 0;
  Actions_To_Checks(Sig_Run.Dec_Entry);
}

void Tone5_Decode_Page::Decode_Cell_Edit() {
  const int r = MSF_Decode->row(), c = MSF_Decode->col();
  // Row 0 is the header: nothing opens and the current entry stays.
  if (r == 0) return;
  const QString number = QString::number(r);
  // The frame's title names the clicked entry; for example, row 4 gives "Execute after Code 4
  // Decode Succeeded ".
  Frame_Dec_xx->setTitle(Language.Lang_Chinese ? number + QString::fromUtf8(" 信息码各组编码成功解码后执行操作")
                                      : "Execute after Code " + number + " Decode Succeeded ");
  Sig_Run.Dec_Entry = r - 1;
  // Without a standard in column 1, no other column of the row opens; the clicked row has already
  // become the current entry by this point.
  if (c > 1 && MSF_Decode->cell_text(r, 1).isEmpty()) return;
  const QRect cell = MSF_Decode->cell_rect(r, c);
  // Column 1 is the standard and columns 3, 5 and 7 are the frames' functions; all four share
  // Combo_Decode, which moves over the cell but keeps its own height.
  if (c == 1 || c == 3 || c == 5 || c == 7) {
    Combo_Decode->setGeometry(cell.x(), cell.y(), cell.width(), Combo_Decode->height());
    Combo_Decode->show();
    Combo_Decode->setFocus(Qt::MouseFocusReason);
    const QString shown = MSF_Decode->cell_text(r, c);
    Combo_Decode->set_text(shown);
    Combo_Decode->clear_list();
    // Column 1 lists every standard by index 0..Std5_Count - 1; the function columns list the
    // Call_Text entries.
    if (c == 1) {
      for (int s = 0; s < Std5_Count; ++s) Combo_Decode->add_item(QString::fromStdString(Std5_Index_To_Name(s)));
    } else {
      for (const QString& call : Texts_Of(Call_Text)) Combo_Decode->add_item(call);
    }
    // The cell's text is set again after the first entry is selected, so the list opens showing
    // what the cell held rather than entry 0.
    Combo_Decode->set_list_index(0);
    Combo_Decode->set_text(shown);
  } else if (c == 2 || c == 4 || c == 6 || c == 8) {
    edit_row_ = r;
    edit_col_ = c;
    Text_Decode->setGeometry(cell);
    Text_Decode->show();
    Text_Decode->setFocus(Qt::MouseFocusReason);
    Text_Decode->setText(MSF_Decode->cell_text(r, c));
  }
  // Each path that opens an editor ends by showing the current entry's actions in the boxes.
  Actions_To_Checks(Sig_Run.Dec_Entry);
}

void Tone5_Decode_Page::Leave_Cell() {
  const int r = MSF_Decode->row(), c = MSF_Decode->col();
  // Only a visible list writes back, so a list column that was never opened keeps its text.
  if (c == 1 || c == 3 || c == 5 || c == 7) {
    if (Combo_Decode->isVisible()) MSF_Decode->set_cell_text(r, c, Combo_Decode->text());
    // A function without its frame's code means nothing.
    if (c != 1 && MSF_Decode->cell_text(r, c - 1).isEmpty()) MSF_Decode->set_cell_text(r, c, {});
  }
  // The code goes to the cell the box was opened over, even after a failed length check
  // has let the grid move on.
  if (Text_Decode->isVisible()) {
    // The length counts after trimming blanks, so "     " counts as 0 and passes as empty.
    const int length = int(Trim_Blanks_Through_Utf8(Text_Decode->text()).size());
    // Only 0 or 5 pass: a wrong length warns, sends focus back to the box and returns with both
    // editors still open, so the row is not checked for clearing.
    if (length != 0 && length != 5) {
      Warning_Box(Text_Code_Length, Title_Operate_Prompt_Quote, this);
      Text_Decode->setFocus(Qt::OtherFocusReason);
      return;
    }
    // A length of 0 hides the box without touching the cell, so emptying the box leaves any code
    // already shown there.
    if (length == 5) MSF_Decode->set_cell_text(edit_row_, edit_col_, Text_Decode->text());
    Text_Decode->hide();
  }
  // Once column 1 of the row being left is blank, every cell of that row is cleared, codes and
  // functions alike.
  if (Trim_Blanks_Through_Utf8(MSF_Decode->cell_text(r, 1)).isEmpty()) Decode_Row_Clear(r);
  Combo_Decode->hide();
  Text_Decode->hide();
  Text_Decode->clear();
}

void Tone5_Decode_Page::Text_Decode_Change() {
  const QString text = Text_Decode->text();
  // Six or more characters warn once and skip the character check; the text is not cut here, and
  // Leave_Cell refuses it later.
  if (text.size() >= 6) {
    Warning_Box(Text_Decode_Length, Title_Operate_Prompt_Quote, this);
    return;
  }
  // There is one warning per bad character, so "XYZ" shows three boxes in turn.
  for (QChar c : text)
    if (!Code_Character(c)) Warning_Box(Text_Code_Character, Title_Operate_Prompt_Quote, this);
}

void Tone5_Decode_Page::Double_Click() {
  const int r = MSF_Decode->row();
  // The header row names no entry.
  if (MSF_Decode->col() != 0 || r < 1 || r > Entries) return;
  Decode_Row_Clear(r);
  // All eight words of the entry go to 0, though the boxes use only words 0..5.
  for (int w = 0; w < 8; ++w) Sig_Run.Dec_Actions[r - 1][w] = 0;
  // The wiped entry becomes current, so every box shows unchecked.
  Sig_Run.Dec_Entry = r - 1;
  Actions_To_Checks(Sig_Run.Dec_Entry);
}

void Tone5_Decode_Page::Decode_Row_Clear(int row) {
  // Only the grid row and the two editors' texts are cleared; Sig_Run.Dec_Actions keeps the
  // entry's words, which Double_Click zeroes on its own.
  for (int c = 1; c <= 8; ++c) MSF_Decode->set_cell_text(row, c, {});
  Text_Decode->clear();
  Combo_Decode->set_text({});
}

void Tone5_Decode_Page::Actions_To_Checks(int entry) {
  if (entry < 0 || entry >= Entries) return;
  // setChecked fires toggled; without the flag, each box would run Checks_To_Actions and overwrite
  // the words from boxes not yet refreshed.
  setting_checks_ = true;
  const auto all = arrays();
  for (int i = 0; i < 3; ++i) {
    for (int k = 0; k < 9; ++k) {
      // Frame i reads word 2i for the four action boxes and word 2i + 1 for the five group boxes;
      // for example, word 2 = 5 (bits 0 and 2) checks DISP and CTRL of frame 2.
      const int word = Sig_Run.Dec_Actions[entry][k < 4 ? 2 * i : 2 * i + 1];
      const int bit = k < 4 ? k : k - 4;
      (*all[k])[i]->setChecked(word & (1 << bit));
    }
  }
  setting_checks_ = false;
}

void Tone5_Decode_Page::Checks_To_Actions(int entry) {
  // This returns during a refresh and for an entry outside 0..14.
  if (setting_checks_ || entry < 0 || entry >= Entries) return;
  const auto all = arrays();
  // All six words are rebuilt from every box on each toggle, not just the changed bit; for
  // example, frame 3 with LED and group 5 checked gives word 4 = 2 and word 5 = 16.
  for (int i = 0; i < 3; ++i) {
    int bits = 0, groups = 0;
    for (int k = 0; k < 4; ++k) bits += (*all[k])[i]->isChecked() ? 1 << k : 0;
    for (int k = 4; k < 9; ++k) groups += (*all[k])[i]->isChecked() ? 1 << (k - 4) : 0;
    Sig_Run.Dec_Actions[entry][2 * i] = bits;
    Sig_Run.Dec_Actions[entry][2 * i + 1] = groups;
  }
}
