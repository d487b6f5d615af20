#include "editors/signalling/frm_5tone.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QResizeEvent>
#include <QSignalBlocker>
#include <QTabBar>

#include "editors/signalling/sig_controls.h"
#include "editors/signalling/sig_texts.h"
#include "editors/signalling/sig_transfer.h"
#include "editors/signalling/tone5_decode.h"
#include "image/char_codes.h"
#include "image/shared_tables.h"
#include "image/signal_regions.h"
#include "image/std5_tables.h"
#include "image/text_helpers.h"
#include "platform/grid.h"
#include "platform/hidden_control.h"
#include "platform/mdi_windows.h"
#include "platform/message_box.h"
#include "platform/screen_size.h"
#include "platform/text_trim.h"
#include "platform/window_actions.h"

namespace {

constexpr int Entries = 15;
constexpr int Std_First_Row = 576;     // standard s at row 576 + s
constexpr int Encode_Base_Row = 591;   // entry e (1..15) at row 591 + e
constexpr int Setting_Row = 607;
constexpr int Delay_Last = Tone5_Delay_Last;  // "0" .. "1000"
constexpr int Reset_Last = Tone5_Reset_Last;  // "100" .. "20000"
constexpr int Poll_Ms = 500;
constexpr Sig_Foot_Layout Foot_Layout{
    {120, 6960, 7935, 375}, {8280, 7020, 4500, 255}, 7560, {11520, 7680, 1035, 255}, {12600, 7650, 855, 285}};

constexpr Bilingual Caption{"5 Tone Encode/Decode ", "5音信令编解码参数编辑"};
constexpr Bilingual Caption_Tab_Std{"Standard", "标准"};
constexpr Bilingual Caption_Tab_Encode{"Encode", "编解码"};
constexpr Bilingual Text_Frame_std{"5 TONE Standard Frequency", "5 TONE 标准频率"};
constexpr Bilingual Text_Label_std_name{"Standard Name", "标准名称"};
constexpr Bilingual Text_Frame_encode{"5 Tone Encode", "5 TONE 编码"};
constexpr Bilingual Text_Label_enc_ys[] = {{"Delay 1 (MS) ", "发送第1组码前的延迟时间（MS）"},
                                           {"Delay 2 (MS) ", "发送第2组码前的延迟时间（MS）"},
                                           {"Delay 3 (MS) ", "发送第3组码前的延迟时间（MS）"},
                                           {"First Digit Extend Length (MS)", "各组码第1个音的拓展时长（MS）"}};
constexpr Bilingual Text_Label_Decode_HJ{"5 TONE Decode Call", "5 TONE 解码呼叫帧"};
constexpr Bilingual Text_Label_Decode_Disp{"5 TONE Decode Disp", "5 TONE 解码显示帧"};
constexpr Bilingual Text_Label_Decode_Std{"5 TONE Decode Standard ", "5 TONE 解码使用标准"};
constexpr Bilingual Text_Check_Frame[] = {{"1 frame", "第 1 帧"}, {"2 frame", "第 2 帧"}, {"3 frame", "第 3 帧"}};
constexpr Bilingual Text_Label_Reset_time{"Decode Reset Time(ms)", "解码复位时间（MS）"};
constexpr Bilingual Format_Std{"^Standard|^Period(ms)|^ Group Tone|^ Repeat Tone ",
                               "^ 5 TONE 标准|^发送时长(ms)|^ 群 呼 码 |^重 复 码 "};
constexpr Bilingual Format_Encode{"^ Code |^ Frame 1 |^ Frame 2 |^ Frame 3 |^ Standard ",
                                  "^ 信息码 |^第 1 帧编码|^第 2 帧编码|^第 3 帧编码|^使用标准"};
constexpr Bilingual Text_Code_Length{"Encode Digit is 5 Bits.", "编码位数为 5 位 ！"};

// The box that each end of a signal-file load or save shows.
struct Sig_File_Box {
  Sig_File_Result result;
  Bilingual text;
};
constexpr Sig_File_Box Sig_File_Boxes[] = {
    {Sig_File_Result::Loaded, {"Succeed fold the Signal parameters from file.", "信令参数从文件调入成功 ！"}},
    {Sig_File_Result::Saved, {"Complete storing Signal parameters.", "信令参数保存完毕 ！"}},
    {Sig_File_Result::Bad_File,
     {"The file is not a signal parameter file. Nothing was changed.", "该文件不是信令参数文件，未作任何更改 ！"}},
    {Sig_File_Result::Not_Kept,
     {"The file to be replaced is not a signal parameter file. Nothing was saved.", "要替换的文件不是信令参数文件，未保存 ！"}},
    {Sig_File_Result::Not_Saved, {"The signal parameters could not be saved to the file.", "信令参数未能保存到文件 ！"}},
};

int Byte(int row, int col) { return Radio_Image[row][col]; }

QString Std_Name(int index) { return QString::fromStdString(Std5_Index_To_Name(index)); }

// Selects entry k; a byte past the list shows nothing and stores nothing.
void Select_Or_Blank(Cell_List_Box* list, int k, int last) {
  if (k >= 0 && k <= last) {
    list->set_list_index(k);
  } else {
    list->set_text({});
  }
}

bool Hex_Key(int key) {
  return (key >= '0' && key <= '9') || (key >= 'a' && key <= 'f') || (key >= 'A' && key <= 'F') || key == 13;
}

}  // namespace

QString Digit_To_Char(int value) {
  if (value < 0) return {};
  if (value > 15) return QStringLiteral(" ");
  return QString(QChar(value < 10 ? '0' + value : 'A' + value - 10));
}

frm_5tone::frm_5tone(QWidget* parent) : QWidget(parent) {
  setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                 Qt::WindowCloseButtonHint);
  Build_Controls();
  transfer_ = std::make_unique<Sig_Transfer>(Member_5tone, this, ProgressBar1, Label_tr_count, [this] { Show_5tone(); });

  // Load, in its order.
  Set_Size_And_Place();
  Set_Texts();
  Connect_Handlers();
  Fill_Lists_5tone();
  Show_5tone();
  Tab_Click(0);
  timer4_.on_tick([this] { Timer4_Timer(); });
  timer4_.start(Poll_Ms);
}

// The controls outlive the window's own members while they are destroyed: no edit handler
// may run by then.
frm_5tone::~frm_5tone() {
  for (Sig_Text_Box* box : findChildren<Sig_Text_Box*>()) box->blockSignals(true);
}

bool frm_5tone::Busy() const { return transfer_->Busy(); }

void frm_5tone::Build_Controls() {
  resize(Twips_To_Pixels(14400), Twips_To_Pixels(8700));
  TabStrip1 = new QTabBar(this);
  TabStrip1->setGeometry(Twips_Geometry(120, 120, 14100, 360));
  TabStrip1->setExpanding(false);

  Frame_std = new QGroupBox(this);
  Label_std_name = new QLabel(Frame_std);
  Label_std_name->setGeometry(Twips_Geometry(240, 420, 1455, 255));
  Combo_stxh = Make_Pick_List(Frame_std);
  Combo_stxh->setGeometry(Twips_Geometry(1740, 360, 1455, 315));
  for (int d = 0; d < 16; ++d) {
    const int x = 240 + 1440 * (d / 8), y = 960 + 600 * (d % 8);
    Label_code[d] = new QLabel(Digit_To_Char(d), Frame_std);
    Label_code[d]->setGeometry(Twips_Geometry(x, y + 60, 255, 255));
    Label_freq[d] = new QLabel(Frame_std);
    Label_freq[d]->setGeometry(Twips_Geometry(x + 300, y, 1035, 375));
    Label_freq[d]->setFrameShape(QFrame::Box);
    Label_freq[d]->setAlignment(Qt::AlignCenter);
    Label_freq[d]->setFont(QFont(Label_freq[d]->font().family(), 12));
  }
  MSF_Chann = new Grid(Frame_std);
  MSF_Chann->setGeometry(Twips_Geometry(3360, 360, 7200, 4400));
  MSF_Chann->set_rows(Entries + 1);
  Combo_edit = Make_Pick_List(Frame_std);
  Combo_edit->hide();

  Build_Encode_Page();
  Frame_decode = new Tone5_Decode_Page(this);
  Hide_By_Design(Frame_decode);  // no tab leads to it

  Build_Sig_Foot(this, Foot(), Foot_Layout);
}

void frm_5tone::Build_Encode_Page() {
  Frame_encode = new QGroupBox(this);
  MSF_Encode = new Grid(Frame_encode);
  MSF_Encode->setGeometry(Twips_Geometry(120, 360, 6900, 4400));
  MSF_Encode->set_rows(Entries + 1);
  Text_Encode = new Sig_Text_Box(Frame_encode);
  Text_Encode->hide();
  Combo_Encode = Make_Pick_List(Frame_encode);
  Combo_Encode->hide();
  QLabel** labels[] = {&Label_enc_ys1, &Label_enc_ys2, &Label_enc_ys3, &Label_enc_ys4};
  Cell_List_Box** lists[] = {&Combo_enc_ys1, &Combo_enc_ys2, &Combo_enc_ys3, &Combo_Enc_ys4};
  for (int i = 0; i < 4; ++i) {
    *labels[i] = new QLabel(Frame_encode);
    (*labels[i])->setGeometry(Twips_Geometry(7320, 360 + 660 * i, 3600, 255));
    *lists[i] = Make_Pick_List(Frame_encode);
    (*lists[i])->setGeometry(Twips_Geometry(7320, 630 + 660 * i, 1095, 315));
    delay_lists_[i] = *lists[i];
  }
  Frame1 = new QGroupBox(Frame_encode);
  Frame1->setGeometry(Twips_Geometry(120, 4860, 3480, 1080));
  Label_Decode_HJ = new QLabel(Frame1);
  Label_Decode_HJ->setGeometry(Twips_Geometry(120, 240, 3240, 255));
  Frame2 = new QGroupBox(Frame_encode);
  Frame2->setGeometry(Twips_Geometry(3720, 4860, 3480, 1080));
  Label_Decode_Disp = new QLabel(Frame2);
  Label_Decode_Disp->setGeometry(Twips_Geometry(120, 240, 3240, 255));
  for (int i = 0; i < 3; ++i) {
    Check_Decode_HJ[i] = new QCheckBox(Frame1);
    Check_Decode_HJ[i]->setGeometry(Twips_Geometry(120 + 1080 * i, 600, 1035, 300));
    Check_Decode_Disp[i] = new QCheckBox(Frame2);
    Check_Decode_Disp[i]->setGeometry(Twips_Geometry(120 + 1080 * i, 600, 1035, 300));
  }
  Frame3 = new QGroupBox(Frame_encode);
  Frame3->setGeometry(Twips_Geometry(7320, 3120, 3600, 1800));
  Label_Decode_Std = new QLabel(Frame3);
  Label_Decode_Std->setGeometry(Twips_Geometry(120, 240, 3360, 255));
  Combo_Decode_Std = Make_Pick_List(Frame3);
  Combo_Decode_Std->setGeometry(Twips_Geometry(120, 510, 1455, 315));
  Label_Reset_time = new QLabel(Frame3);
  Label_Reset_time->setGeometry(Twips_Geometry(120, 960, 3360, 255));
  Combo_Dec_Res_Time = Make_Pick_List(Frame3);
  Combo_Dec_Res_Time->setGeometry(Twips_Geometry(120, 1230, 1455, 315));
}

void frm_5tone::Set_Size_And_Place() {
  const auto main = Main_Window_Twips();
  if (!main) return;
  const int width = int(main->width / 1.3), height = int(main->height / 1.25);
  Set_Window_Rect(this, (main->scale_width - width) / 2, (main->scale_height - height) / 2, width, height);
}

// The tab strip spans the window; the page frames lie under its tabs.
void frm_5tone::Place_Pages() {
  TabStrip1->resize(int(width() / 1.03), TabStrip1->height());
  const int top = TabStrip1->geometry().bottom() + 1 + Twips_To_Pixels(200), height = Twips_To_Pixels(6100);
  Frame_std->setGeometry(TabStrip1->x(), top, TabStrip1->width(), height);
  Frame_decode->setGeometry(TabStrip1->x(), top, TabStrip1->width(), height);
  Frame_encode->setGeometry(TabStrip1->x(), top, std::max(0, TabStrip1->width() - Twips_To_Pixels(2000)), height);
  MSF_Chann->resize(int(Frame_std->width() / 1.8), MSF_Chann->height());
  MSF_Encode->resize(int(Frame_encode->width() / 1.76), MSF_Encode->height());
  Frame_decode->MSF_Decode->resize(int(Frame_decode->width() / 1.02), Twips_To_Pixels(4000));
}

void frm_5tone::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  Place_Pages();
}

void frm_5tone::Set_Texts() {
  while (TabStrip1->count() > 0) TabStrip1->removeTab(0);
  TabStrip1->addTab(Caption_Tab_Std.text());
  TabStrip1->addTab(Caption_Tab_Encode.text());
  setWindowTitle(Caption.text());
  Frame_std->setTitle(Text_Frame_std.text());
  Label_std_name->setText(Text_Label_std_name.text());
  Frame_encode->setTitle(Text_Frame_encode.text());
  QLabel* delay_labels[] = {Label_enc_ys1, Label_enc_ys2, Label_enc_ys3, Label_enc_ys4};
  for (int i = 0; i < 4; ++i) delay_labels[i]->setText(Text_Label_enc_ys[i].text());
  Label_Decode_HJ->setText(Text_Label_Decode_HJ.text());
  Label_Decode_Disp->setText(Text_Label_Decode_Disp.text());
  Label_Decode_Std->setText(Text_Label_Decode_Std.text());
  for (int i = 0; i < 3; ++i) {
    Check_Decode_HJ[i]->setText(Text_Check_Frame[i].text());
    Check_Decode_Disp[i]->setText(Text_Check_Frame[i].text());
  }
  Label_Reset_time->setText(Text_Label_Reset_time.text());
  Set_Sig_Foot_Texts(Foot());
  Frame_decode->Set_Texts();
  MSF_Chann->set_format_string(Format_Std.text());
  MSF_Encode->set_format_string(Format_Encode.text());
}

void frm_5tone::Fill_Lists_5tone() {
  Combo_stxh->clear_list();
  for (int s = 0; s < Std5_Count; ++s) Combo_stxh->add_item(Std_Name(s));
  Combo_stxh->set_list_index(0);
  Show_Std_Freqs();
  for (int j = 1; j <= Entries; ++j) MSF_Chann->set_cell_text(j, 0, Std_Name(j - 1));
  Combo_Encode->clear_list();
  for (int s = 0; s < Std5_Count; ++s) Combo_Encode->add_item(Std_Name(s));
  for (Cell_List_Box* list : delay_lists_) {
    list->clear_list();
    for (int k = 0; k <= Delay_Last; ++k) list->add_item(QString::number(10 * k));
  }
  Combo_Decode_Std->clear_list();
  for (int s = 0; s < Std5_Count; ++s) Combo_Decode_Std->add_item(Std_Name(s));
  Combo_Dec_Res_Time->clear_list();
  for (int k = 0; k <= Reset_Last; ++k) Combo_Dec_Res_Time->add_item(QString::number(100 * (k + 1)));
  for (int j = 1; j <= Entries; ++j) MSF_Encode->set_cell_text(j, 0, QString::number(j));
}

void frm_5tone::Connect_Handlers() {
  connect(TabStrip1, &QTabBar::currentChanged, this, &frm_5tone::Tab_Click);

  connect(MSF_Chann, &Grid::clicked, this, &frm_5tone::Std_Click);
  connect(MSF_Chann, &Grid::leave_cell, this, [this] {
    if (Combo_edit->isVisible()) MSF_Chann->set_text(Combo_edit->text());
    Combo_edit->hide();
  });
  connect(Combo_edit, &Cell_List_Box::clicked, this, [this] {
    const int r = MSF_Chann->row(), c = MSF_Chann->col();
    if (r >= 1 && r <= Entries && c >= 1 && c <= 3 && Combo_edit->list_index() >= 0)
      Radio_Image[Std_First_Row + r - 1][c - 1] = static_cast<Cell>(Combo_edit->list_index());
  });
  connect(Combo_stxh, &Cell_List_Box::got_focus, this, [this] { saved_text_ = Combo_stxh->text(); });
  connect(Combo_stxh, &Cell_List_Box::clicked, this, [this] {
    saved_text_ = Combo_stxh->text();
    Show_Std_Freqs();
  });

  connect(MSF_Encode, &Grid::clicked, this, &frm_5tone::Encode_Cell_Edit);
  connect(MSF_Encode, &Grid::leave_cell, this, &frm_5tone::Encode_Leave_Cell);
  // Blanks the row on screen only; the next refresh shows the image again.
  On_Grid_Double_Click(MSF_Encode, [this] {
    const int r = MSF_Encode->row();
    if (MSF_Encode->col() == 0 && r >= 1 && r <= Entries)
      for (int c = 1; c <= 4; ++c) MSF_Encode->set_cell_text(r, c, {});
  });
  // Five hex digits at most; Backspace always passes.
  Text_Encode->set_key_filter([this](int key) {
    if (key == 8) return key;
    if (!Hex_Key(key) || Trim_Blanks_Through_Utf8(Text_Encode->text()).size() >= 5) return 0;
    return key;
  });
  connect(Text_Encode, &QLineEdit::textChanged, this, &frm_5tone::Text_Encode_Change);
  connect(Text_Encode, &Sig_Text_Box::lost_focus, this, &frm_5tone::Show_5tone);
  connect(Combo_Encode, &Cell_List_Box::got_focus, this, [this] { saved_text_ = Combo_Encode->text(); });
  connect(Combo_Encode, &Cell_List_Box::clicked, this, [this] {
    const int r = MSF_Encode->row();
    if (r >= 1 && r <= Entries && Combo_Encode->list_index() >= 0)
      Radio_Image[Encode_Base_Row + r][15] = static_cast<Cell>(Combo_Encode->list_index());
  });

  for (int i = 0; i < 4; ++i) {
    Cell_List_Box* list = delay_lists_[i];
    connect(list, &Cell_List_Box::clicked, this, [list, i] {
      Radio_Image[Setting_Row][i] = static_cast<Cell>(list->list_index());
    });
  }
  connect(Combo_Decode_Std, &Cell_List_Box::clicked, this, [this] {
    Radio_Image[Setting_Row][8] = static_cast<Cell>(Combo_Decode_Std->list_index());
  });
  connect(Combo_Dec_Res_Time, &Cell_List_Box::clicked, this, [this] {
    Radio_Image[Setting_Row][11] = static_cast<Cell>(Combo_Dec_Res_Time->list_index());
  });
  for (int i = 0; i < 3; ++i) {
    for (auto [boxes, col] : {std::pair{&Check_Decode_HJ, 9}, std::pair{&Check_Decode_Disp, 10}}) {
      connect((*boxes)[i], &QCheckBox::toggled, this, [i, col = col](bool on) {
        const int bit = 1 << i, v = Radio_Image[Setting_Row][col];
        Radio_Image[Setting_Row][col] = static_cast<Cell>(on ? (v | bit) : (v & (255 - bit)));
      });
    }
  }

  Connect_Sig_Buttons(this, *transfer_, Foot(), [this] {
    transfer_->Clear_Progress();
    Tone5_Default_Load();
    Show_5tone();
  });
}

Sig_Foot frm_5tone::Foot() {
  return {ProgressBar1,  Label_tr_count, Command_read,   Command_write,  Command_def,
          Command_save,  Command_open,   Command_close,  Label_PassWord, Text_PassWord};
}

void frm_5tone::Show_5tone() {
  for (int j = 1; j <= Entries; ++j) {
    const int row = Std_First_Row + j - 1;
    MSF_Chann->set_cell_text(j, 1, QString::number(20 + 10 * Byte(row, 0)));
    MSF_Chann->set_cell_text(j, 2, Digit_To_Char(Byte(row, 1)));
    MSF_Chann->set_cell_text(j, 3, Digit_To_Char(Byte(row, 2)));
  }
  for (int j = 1; j <= Entries; ++j) {
    const int row = Encode_Base_Row + j;
    for (int f = 1; f <= 3; ++f) {
      QString frame;
      for (int i = 0; i < 5; ++i) frame += Digit_To_Char(Byte(row, 5 * (f - 1) + i));
      MSF_Encode->set_cell_text(j, f, frame);
    }
    MSF_Encode->set_cell_text(j, 4, Std_Name(Byte(row, 15)));
  }
  for (int i = 0; i < 4; ++i) Select_Or_Blank(delay_lists_[i], Byte(Setting_Row, i), Delay_Last);
  Select_Or_Blank(Combo_Decode_Std, Byte(Setting_Row, 8), Std5_Count - 1);
  // Each box stores as it changes, so the bytes are read before the boxes are cleared.
  for (auto [boxes, col] : {std::pair{&Check_Decode_HJ, 9}, std::pair{&Check_Decode_Disp, 10}}) {
    const int remembered = Byte(Setting_Row, col);
    for (QCheckBox* box : *boxes) box->setChecked(false);
    for (int i = 0; i < 3; ++i)
      if (remembered & (1 << i)) (*boxes)[i]->setChecked(true);
  }
  Select_Or_Blank(Combo_Dec_Res_Time, Byte(Setting_Row, 11), Reset_Last);
  ProgressBar1->hide();
}

void frm_5tone::Show_Std_Freqs() {
  const int s = Combo_stxh->list_index();
  if (s < 0 || s >= Std5_Count) return;
  for (int d = 0; d < 16; ++d) Label_freq[d]->setText(QString::fromStdString(Trimmed(Std5_Freq_Text[s][d])));
}

void frm_5tone::Tab_Click(int index) {
  Frame_std->setVisible(index == 0);
  Frame_encode->setVisible(index == 1);
  Frame_decode->hide();
  Combo_Encode->hide();
  Text_Encode->hide();
}

void frm_5tone::Std_Click() {
  const int r = MSF_Chann->row(), c = MSF_Chann->col();
  if (r > 0) Combo_stxh->set_list_index(r - 1);
  if (c == 0) {
    Combo_edit->hide();
    return;
  }
  Std_Cell_Edit();
}

void frm_5tone::Std_Cell_Edit() {
  const int r = MSF_Chann->row(), c = MSF_Chann->col();
  saved_text_ = MSF_Chann->text();
  if (r < 1 || r > Entries || c < 1 || c > 3) return;
  const QRect cell = MSF_Chann->cell_rect(r, c);
  Combo_edit->setGeometry(cell.x(), cell.y(), cell.width(), Combo_edit->height());
  Combo_edit->show();
  const QString shown = MSF_Chann->text();
  Combo_edit->set_text(shown);
  Combo_edit->setFocus(Qt::MouseFocusReason);
  Combo_edit->clear_list();
  if (c == 1) {
    for (int k = 0; k <= 18; ++k) Combo_edit->add_item(QString::number(20 + 10 * k));
  } else {
    for (int d = 0; d < 16; ++d) Combo_edit->add_item(Digit_To_Char(d));
  }
  Combo_edit->set_text(shown);
}

void frm_5tone::Encode_Cell_Edit() {
  const int r = MSF_Encode->row(), c = MSF_Encode->col();
  if (c == 0) Combo_edit->hide();
  if (r < 1 || r > Entries || c == 0) return;
  // The later frames and the standard open only once frame 1 holds something.
  if (c >= 2 && MSF_Encode->cell_text(r, 1).isEmpty()) return;
  const QRect cell = MSF_Encode->cell_rect(r, c);
  if (c == 4) {
    Combo_Encode->setGeometry(cell.x(), cell.y(), cell.width(), Combo_Encode->height());
    Combo_Encode->show();
    Combo_Encode->setFocus(Qt::MouseFocusReason);
    const int standard = Byte(Encode_Base_Row + r, 15);
    if (standard >= 0 && standard < Std5_Count) {
      Combo_Encode->set_list_index(standard);
    } else {
      Combo_Encode->set_text({});
    }
    return;
  }
  edit_row_ = r;
  edit_col_ = c;
  Text_Encode->setGeometry(cell);
  Text_Encode->show();
  Text_Encode->setFocus(Qt::MouseFocusReason);
  // Setting the text runs the store rule on the frame even when the text is the same.
  {
    const QSignalBlocker quiet(Text_Encode);
    Text_Encode->setText(MSF_Encode->cell_text(r, c));
  }
  Text_Encode_Change();
}

// The box stores into the frame it was opened over, even after the grid has moved on
// (a failed length check keeps it open there).
void frm_5tone::Text_Encode_Change() {
  const int r = edit_row_, c = edit_col_;
  if (r < 1 || r > Entries || c < 1 || c > 3) return;
  const int row = Encode_Base_Row + r, first = 5 * (c - 1);
  for (int i = 0; i < 5; ++i) Radio_Image[row][first + i] = 255;
  const QString code = Trim_Blanks_Through_Utf8(Text_Encode->text());
  for (int i = 0; i < std::min<int>(int(code.size()), 5); ++i)
    Radio_Image[row][first + i] = static_cast<Cell>(Hex_To_Value(QString(code[i]).toStdString()));
}

void frm_5tone::Encode_Leave_Cell() {
  const int r = MSF_Encode->row(), c = MSF_Encode->col();
  if (c == 4 && Combo_Encode->isVisible()) MSF_Encode->set_cell_text(r, c, Combo_Encode->text());
  if (Text_Encode->isVisible()) {
    const int length = int(Trim_Blanks_Through_Utf8(Text_Encode->text()).size());
    if (length != 0 && length != 5) {
      Warning_Box(Text_Code_Length.text(), Title_Operate_Prompt_Quote.text(), this);
      Text_Encode->setFocus(Qt::OtherFocusReason);
      return;
    }
    if (length == 5) MSF_Encode->set_cell_text(edit_row_, edit_col_, Text_Encode->text());
    Text_Encode->hide();
  }
  if (r >= 1 && r <= Entries && Trim_Blanks_Through_Utf8(MSF_Encode->cell_text(r, 1)).isEmpty()) Encode_Row_Clear(r, c);
  Combo_Encode->hide();
  Text_Encode->hide();
}

void frm_5tone::Encode_Row_Clear(int row, int col) {
  for (int c = 1; c <= 4; ++c) MSF_Encode->set_cell_text(row, c, {});
  const bool emptied = !Text_Encode->text().isEmpty();
  {
    const QSignalBlocker quiet(Text_Encode);
    Text_Encode->clear();
  }
  // Emptying the box stores an empty frame into the frame cell being left.
  if (emptied && col >= 1 && col <= 3)
    for (int i = 0; i < 5; ++i) Radio_Image[Encode_Base_Row + row][5 * (col - 1) + i] = 255;
  Combo_Encode->set_text({});
}

// ---- Signal file ----

void frm_5tone::Timer4_Timer() {
  // A request waits while the transfer runs: the loader must not meet a read half-way.
  if (Busy()) return;
  if (Sig_Open_Req) {
    Sig_Open_Req = 0;
    Sig_Load_5tone();
  }
  if (Sig_Save_Req) {
    Sig_Save_Req = 0;
    Sig_Save_5tone();
  }
}

void frm_5tone::Sig_Load_5tone() {
  const Sig_File_Result result = Sig_Load_5tone_File(File_Path, Sig_File_Data, Radio_Image);
  if (result != Sig_File_Result::Loaded) {
    Show_Sig_File_Box(result);
    return;
  }
  Show_5tone();
  Show_Sig_File_Box(result);
  transfer_->Clear_Progress();
}

void frm_5tone::Sig_Save_5tone() {
  Show_Sig_File_Box(Sig_Save_5tone_File(File_Path, Sig_View(), Sig_File_Data, Tone5_Work));
}

void frm_5tone::Show_Sig_File_Box(Sig_File_Result result) {
  for (const Sig_File_Box& box : Sig_File_Boxes)
    if (box.result == result) Warning_Box(box.text, Title_Operate_Prompt_Capital_P, this);
}

Tone5_View frm_5tone::Sig_View() const {
  // The region from the image, not from the grids and lists, which show it only as it was
  // at their last refresh.
  Tone5_View view;
  view.region = Tone5_Region_Of(Radio_Image);
  for (int j = 0; j < Entries; ++j) {
    for (int c = 0; c < 9; ++c) view.decode[j][c] = Frame_decode->MSF_Decode->cell_text(j + 1, c).toStdString();
    for (int a = 0; a < 6; ++a) view.actions[j][a] = Dec_Actions[j][a];
  }
  view.reply = Frame_decode->Check_Dec_back->isChecked();
  view.reply_on_idle = Frame_decode->Check_Dec_Bcl->isChecked();
  view.reply_delay_index = Frame_decode->Combo_Dec_Back_Time->list_index();
  return view;
}

void frm_5tone::closeEvent(QCloseEvent* event) {
  // No warning: the transfer and the poll end with the window.
  timer4_.stop();
  transfer_->Stop();
  event->accept();
}
