/*
 * Runs the five-tone editor window. The standards page has a standard picker with sixteen
 * frequency labels, and a grid of fifteen entries giving each entry's period, group tone and
 * repeat tone. The encode page is a Tone5_Encode_Page. The decode page is built but no tab shows
 * it. A standards-grid click opens the floating Combo_edit over the cell; each pick writes image
 * row 576 + entry at once, and Show_5tone repaints from the image. A 500 ms timer takes open and
 * save requests for this window from File_Requests, and runs them only while no transfer is busy.
 * The footer buttons are connected to the Region_Transfer made in the constructor.
 */
#include "editors/signalling/frm_5tone.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QResizeEvent>
#include <QTabBar>

#include "editors/signalling/sig_controls.h"
#include "editors/signalling/sig_session.h"
#include "editors/signalling/sig_texts.h"
#include "editors/signalling/sig_transfer.h"
#include "editors/signalling/tone5_decode.h"
#include "image/radio_memory.h"
#include "image/signal_regions.h"
#include "image/std5_tables.h"
#include "image/text_helpers.h"
#include "platform/file_request.h"
#include "platform/grid.h"
#include "platform/hidden_control.h"
#include "platform/mdi_windows.h"
#include "platform/message_box.h"
#include "platform/screen_size.h"
#include "platform/window_actions.h"
#include "texts/window_names.h"

namespace {

constexpr int Entries = 15;
constexpr int Std_First_Row = 576;     // standard s at row 576 + s
// The interval, in milliseconds, at which the timer polls for file requests.
constexpr int Poll_Ms = 500;
constexpr Sig_Foot_Layout Foot_Layout{
    {120, 6960, 7935, 375}, {8280, 7020, 4500, 255}, 7560, {11520, 7680, 1035, 255}, {12600, 7650, 855, 285}};

constexpr Bilingual Caption{"5 Tone Encode/Decode ", "5音信令编解码参数编辑"};
constexpr Bilingual Caption_Tab_Std{"Standard", "标准"};
constexpr Bilingual Caption_Tab_Encode{"Encode", "编解码"};
constexpr Bilingual Text_Frame_std{"5 TONE Standard Frequency", "5 TONE 标准频率"};
constexpr Bilingual Text_Label_std_name{"Standard Name", "标准名称"};
constexpr Bilingual Format_Std{"^Standard|^Period(ms)|^ Group Tone|^ Repeat Tone ",
                               "^ 5 TONE 标准|^发送时长(ms)|^ 群 呼 码 |^重 复 码 "};

// The box that each end of a signal-file load or save shows.
struct Sig_File_Box {
  Sig_File_Result result;
  Bilingual text;
};
// A result missing from this table shows no message.
constexpr Sig_File_Box Sig_File_Boxes[] = {
    {Sig_File_Result::Loaded, {"Succeed fold the Signal parameters from file.", "信令参数从文件调入成功 ！"}},
    {Sig_File_Result::Saved, {"Complete storing Signal parameters.", "信令参数保存完毕 ！"}},
    {Sig_File_Result::Bad_File,
     {"The file is not a signal parameter file. Nothing was changed.", "该文件不是信令参数文件，未作任何更改 ！"}},
    {Sig_File_Result::Not_Kept,
     {"The file to be replaced is not a signal parameter file. Nothing was saved.", "要替换的文件不是信令参数文件，未保存 ！"}},
    {Sig_File_Result::Not_Saved, {"The signal parameters could not be saved to the file.", "信令参数未能保存到文件 ！"}},
};

}  // namespace

frm_5tone::frm_5tone(QWidget* parent) : QWidget(parent) {
  setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                 Qt::WindowCloseButtonHint);
  Build_Controls();
  transfer_ = Make_Sig_Transfer(Member_5tone, this, ProgressBar1, Label_tr_count, [this] { Show_5tone(); });

  // Load, in its order.
  Set_Size_And_Place();
  Set_Texts();
  Connect_Handlers();
  Fill_Lists_5tone();
  Show_5tone();
  // Runs after Show_5tone to set which page is visible. The poll starts last, so no file request
  // is handled before the window is filled.
  Tab_Click(0);
  timer4_.on_tick([this] { Timer4_Timer(); });
  timer4_.start(Poll_Ms);
}

// The controls outlive the window's own members while they are destroyed: no edit handler
// may run by then.
frm_5tone::~frm_5tone() {
  // This stops a lost_focus raised during teardown from calling Show_5tone on a half-destroyed
  // window.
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
    // Lays the 16 digits out in two columns of eight. For example, d = 9 sits at x = 240 + 1440 =
    // 1680 and y = 960 + 600 = 1560.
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
  // Stays hidden until a standards cell is clicked.
  Combo_edit = Make_Pick_List(Frame_std);
  Combo_edit->hide();

  Frame_encode = new Tone5_Encode_Page(this);
  Frame_decode = new Tone5_Decode_Page(this);
  Hide_By_Design(Frame_decode);  // no tab leads to it

  Build_Sig_Foot(this, Foot(), Foot_Layout);
}

void frm_5tone::Set_Size_And_Place() {
  const auto main = Main_Window_Twips();
  if (!main) return;
  const int width = int(main->width / 1.3), height = int(main->height / 1.25);
  Set_Window_Centred(this, main->scale_width, main->scale_height, width, height);
}

// The tab strip spans the window; the page frames lie under its tabs.
void frm_5tone::Place_Pages() {
  TabStrip1->resize(int(width() / 1.03), TabStrip1->height());
  const int top = TabStrip1->geometry().bottom() + 1 + Twips_To_Pixels(200), height = Twips_To_Pixels(6100);
  Frame_std->setGeometry(TabStrip1->x(), top, TabStrip1->width(), height);
  Frame_decode->setGeometry(TabStrip1->x(), top, TabStrip1->width(), height);
  // The encode page is 2000 twips narrower than the strip, but never less than zero wide.
  Frame_encode->setGeometry(TabStrip1->x(), top, std::max(0, TabStrip1->width() - Twips_To_Pixels(2000)), height);
  MSF_Chann->resize(int(Frame_std->width() / 1.8), MSF_Chann->height());
  Frame_encode->MSF_Encode->resize(int(Frame_encode->width() / 1.76), Frame_encode->MSF_Encode->height());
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
  Frame_encode->Set_Texts();
  Set_Sig_Foot_Texts(Foot());
  Frame_decode->Set_Texts();
  MSF_Chann->set_format_string(Format_Std.text());
}

void frm_5tone::Fill_Lists_5tone() {
  Combo_stxh->clear_list();
  // Index 0 is selected before Show_Std_Freqs, which reads the list index.
  for (int s = 0; s < Std5_Count; ++s) Combo_stxh->add_item(Std5_Name(s));
  Combo_stxh->set_list_index(0);
  Show_Std_Freqs();
  // Row j of column 0 shows the name of standard j−1.
  for (int j = 1; j <= Entries; ++j) MSF_Chann->set_cell_text(j, 0, Std5_Name(j - 1));
  Frame_encode->Fill_Lists();
}

void frm_5tone::Connect_Handlers() {
  connect(TabStrip1, &QTabBar::currentChanged, this, &frm_5tone::Tab_Click);

  connect(MSF_Chann, &Grid::clicked, this, &frm_5tone::Std_Click);
  connect(MSF_Chann, &Grid::leave_cell, this, [this] {
    // Copies the editor's text into the cell it covered. This changes only the display: the image
    // was written when the pick was clicked.
    if (Combo_edit->isVisible()) MSF_Chann->set_text(Combo_edit->text());
    Combo_edit->hide();
  });
  connect(Combo_edit, &Cell_List_Box::clicked, this, [this] {
    const int r = MSF_Chann->row(), c = MSF_Chann->col();
    // Columns 1..3 become image bytes 0..2. The period column stores k for 20 + 10k ms, so 60 ms
    // stores 4.
    if (r >= 1 && r <= Entries && c >= 1 && c <= 3 && Combo_edit->list_index() >= 0)
      Memory.Radio_Image[Std_First_Row + r - 1][c - 1] = static_cast<Cell>(Combo_edit->list_index());
  });
  connect(Combo_stxh, &Cell_List_Box::got_focus, this, [this] { saved_text_ = Combo_stxh->text(); });
  connect(Combo_stxh, &Cell_List_Box::clicked, this, [this] {
    saved_text_ = Combo_stxh->text();
    // Picking a standard refreshes the sixteen frequency labels.
    Show_Std_Freqs();
  });

  // A click on the code column closes the standards page's editor too.
  connect(Frame_encode->MSF_Encode, &Grid::clicked, this, [this] {
    if (Frame_encode->MSF_Encode->col() == 0) Combo_edit->hide();
  });
  Frame_encode->Connect_Handlers();
  // Leaving the encode page's text box repaints the whole window from the image.
  connect(Frame_encode->Text_Encode, &Sig_Text_Box::lost_focus, this, &frm_5tone::Show_5tone);

  Connect_Sig_Buttons(this, *transfer_, Foot(), [this] {
    transfer_->Clear_Progress();
    Tone5_Default_Load(Memory.Radio_Image);
    // Loads the defaults into the image, then repaints from it.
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
    // The period byte shows as 20 + 10·byte, so byte 4 shows 60.
    MSF_Chann->set_cell_text(j, 1, QString::number(20 + 10 * Image_Byte(row, 0)));
    MSF_Chann->set_cell_text(j, 2, Digit_To_Char(Image_Byte(row, 1)));
    MSF_Chann->set_cell_text(j, 3, Digit_To_Char(Image_Byte(row, 2)));
  }
  Frame_encode->Show();
  ProgressBar1->hide();
}

void frm_5tone::Show_Std_Freqs() {
  const int s = Combo_stxh->list_index();
  // With no standard selected (index −1), the labels are left unchanged.
  if (s < 0 || s >= Std5_Count) return;
  for (int d = 0; d < 16; ++d) Label_freq[d]->setText(QString::fromStdString(Trimmed(Std5_Freq_Text[s][d])));
}

void frm_5tone::Tab_Click(int index) {
  Frame_std->setVisible(index == 0);
  Frame_encode->setVisible(index == 1);
  Frame_decode->hide();
  // Clicking a tab also closes the encode page's open editors, and always keeps the decode page
  // hidden.
  Frame_encode->Hide_Editors();
}

void frm_5tone::Std_Click() {
  const int r = MSF_Chann->row(), c = MSF_Chann->col();
  // A click on a data row also selects that row's standard (row r selects standard r−1).
  if (r > 0) Combo_stxh->set_list_index(r - 1);
  if (c == 0) {
    Combo_edit->hide();
    return;
  }
  Std_Cell_Edit();
}

void frm_5tone::Std_Cell_Edit() {
  const int r = MSF_Chann->row(), c = MSF_Chann->col();
  // Recorded before the range check, so header and number-column clicks update it too.
  saved_text_ = MSF_Chann->text();
  if (r < 1 || r > Entries || c < 1 || c > 3) return;
  const QRect cell = MSF_Chann->cell_rect(r, c);
  // Keeps the pick list's own height.
  Combo_edit->setGeometry(cell.x(), cell.y(), cell.width(), Combo_edit->height());
  Combo_edit->show();
  const QString shown = MSF_Chann->text();
  Combo_edit->set_text(shown);
  Combo_edit->setFocus(Qt::MouseFocusReason);
  Combo_edit->clear_list();
  if (c == 1) {
    // Gives 19 items, 20..200 ms, so an item's index is the value stored.
    for (int k = 0; k <= 18; ++k) Combo_edit->add_item(QString::number(20 + 10 * k));
  } else {
    // Gives 16 items, one per digit, so an item's index is the digit stored.
    for (int d = 0; d < 16; ++d) Combo_edit->add_item(Digit_To_Char(d));
  }
  // Shows the cell's value again once the list has been refilled.
  Combo_edit->set_text(shown);
}

// ---- Signal file ----

void frm_5tone::Timer4_Timer() {
  // A request waits while the transfer runs: the loader must not meet a read half-way.
  if (Busy()) return;
  // An open request is taken before a save request, and both can run in the same tick.
  if (const auto path = File_Requests.Take(Window_Name::frm_5tone, File_Action::Open)) Sig_Load_5tone(*path);
  if (const auto path = File_Requests.Take(Window_Name::frm_5tone, File_Action::Save)) Sig_Save_5tone(*path);
}

void frm_5tone::Sig_Load_5tone(const std::string& path) {
  const Sig_File_Result result = Sig_Load_5tone_File(path, Sig_Run.Sig_File_Data, Memory.Radio_Image);
  // A failed load shows only its message. After a successful load the window is repainted before
  // the message appears, then the progress is cleared.
  if (result != Sig_File_Result::Loaded) {
    Show_Sig_File_Box(result);
    return;
  }
  Show_5tone();
  Show_Sig_File_Box(result);
  transfer_->Clear_Progress();
}

void frm_5tone::Sig_Save_5tone(const std::string& path) {
  Show_Sig_File_Box(Sig_Save_5tone_File(path, Sig_View(), Sig_Run.Sig_File_Data, Sig_Run.Tone5_Work));
}

void frm_5tone::Show_Sig_File_Box(Sig_File_Result result) {
  // Shows every table entry that matches the result. A result that is not in the table shows
  // nothing.
  for (const Sig_File_Box& box : Sig_File_Boxes)
    if (box.result == result) Warning_Box(box.text, Title_Operate_Prompt_Capital_P, this);
}

Tone5_View frm_5tone::Sig_View() const {
  // The region from the image, not from the grids and lists, which show it only as it was
  // at their last refresh.
  Tone5_View view;
  view.region = Tone5_Region_Of(Memory.Radio_Image);
  for (int j = 0; j < Entries; ++j) {
    // The decode part is taken from the decode grid's text in nine columns, and the actions from
    // Sig_Run.
    for (int c = 0; c < 9; ++c) view.decode[j][c] = Frame_decode->MSF_Decode->cell_text(j + 1, c).toStdString();
    for (int a = 0; a < 6; ++a) view.actions[j][a] = Sig_Run.Dec_Actions[j][a];
  }
  // Read from the decode page's controls, even though no tab shows that page.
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
