/*
 * Runs the two-tone editor window, keeping every control a view of Memory.Radio_Image. The
 * constructor builds the controls from the Controls table and the shared footer, then sets texts,
 * fills the lists and connects the handlers. An encode cell is edited through the floating
 * Text_Encode box, and leaving the cell commits it. A decode cell is edited through Combo_Decode,
 * which stores a pick when it is clicked. The list and tone-box handlers write the image directly,
 * and Show_2tone repaints everything from it. dec_entry_ names the decode entry the four tone
 * boxes show; row clicks set it and switching to the decode tab resets it to 0.
 */
#include "editors/signalling/frm_2tone.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QResizeEvent>
#include <QPushButton>
#include <QTabBar>
#include <climits>

#include "editors/signalling/sig_controls.h"
#include "editors/signalling/sig_texts.h"
#include "editors/signalling/sig_transfer.h"
#include "editors/signalling/tone2_decode.h"
#include "image/radio_memory.h"
#include "image/signal_regions.h"
#include "image/text_helpers.h"
#include "platform/grid.h"
#include "platform/mdi_windows.h"
#include "platform/message_box.h"
#include "platform/screen_size.h"
#include "platform/window_actions.h"

namespace {

// Grid rows 1..15 hold image entries 0..14, under header row 0.
constexpr int Entries = 15;
// Item i shows 10·i ms, giving 101 items.
constexpr int Timing_Last = 100;  // "0" .. "1000"
// Item i shows 100·(i+1) ms, giving 200 items.
constexpr int Reset_Last = 199;   // "100" .. "20000"

constexpr Bilingual Caption{"2 TONE", "2 TONE 编解码参数编辑"};
constexpr Bilingual Caption_Tab_Encode{"Encode", "编码"};
constexpr Bilingual Caption_Tab_Decode{"Decode", "解码"};
constexpr Bilingual Text_Dec_Entry{" Decode 2 Tone Frequency", " 解码信息两音频率"};
constexpr Bilingual Format_Encode{"^ Code|^ 1st Frequency(HZ)|^ 2nd Frequency(HZ)",
                                  "^ 信息码 |^ 第 1 个频率(HZ) |^ 第 2 个频率(HZ) "};
constexpr Bilingual Text_Range{"Frequency range 300Hz to 3000Hz", "频率范围在 300.0 HZ - 3000.0 HZ 之间  ！"};

constexpr Sig_Foot_Layout Foot_Layout{
    {120, 6960, 7935, 375}, {8280, 7020, 4500, 255}, 7560, {11520, 7680, 1035, 255}, {12600, 7650, 855, 285}};

using Row = Control_Row<frm_2tone>;
using W = frm_2tone;

// Both pages, under the tab strip; Frame_Dec_xx's title names the current entry.
constexpr Row Controls[] = {
    {&W::Frame_encode, nullptr, {120, 480, 14700, 6100}, {"2 TONE Encode", "2 TONE 编码"}},
    {&W::MSF_Encode, &W::Frame_encode, {240, 360, 4770, 4400}},
    {&W::Text_Encode, &W::Frame_encode, {}, {}, Floating},
    {&W::Label_1st, &W::Frame_encode, {5760, 600, 3600, 255}, {"1st Tone Duration(MS)", "发送第 1 个频率时间长度（MS）"}},
    {&W::Combo_enc_ys1, &W::Frame_encode, {5760, 900, 1335, 315}},
    {&W::Label_2nd, &W::Frame_encode, {5760, 1680, 3600, 255}, {"2nd Tone Duration(MS)", "发送第 2 个频率时间长度（MS）"}},
    {&W::Combo_enc_ys2, &W::Frame_encode, {5760, 1980, 1335, 315}},
    {&W::Label_gap, &W::Frame_encode, {5760, 2760, 3600, 255}, {"Gap of Tone (MS)", "前后两个频率的间隔时长 （MS）"}},
    {&W::Combo_enc_ys3, &W::Frame_encode, {5760, 3060, 1335, 315}},

    {&W::Frame_decode, nullptr, {120, 480, 14700, 6100}, {"2 TONE Decode", "2 TONE 解码"}},
    {&W::MSF_Decode, &W::Frame_decode, {120, 360, 14400, 4000}},
    {&W::Combo_Decode, &W::Frame_decode, {}, {}, Floating},
    {&W::Frame_Dec_xx, &W::Frame_decode, {120, 4500, 9600, 1400}},
    {&W::Label_A_tone, &W::Frame_Dec_xx, {240, 420, 2100, 255}, {"A Tone( HZ )", "A 音（HZ）"}},
    {&W::Text_A, &W::Frame_Dec_xx, {240, 780, 1215, 315}},
    {&W::Label_B_Tone, &W::Frame_Dec_xx, {2580, 420, 2100, 255}, {"B Tone( HZ )", "B 音（HZ）"}},
    {&W::Text_B, &W::Frame_Dec_xx, {2580, 780, 1215, 315}},
    {&W::Label_C_Tone, &W::Frame_Dec_xx, {4920, 420, 2100, 255}, {"C Tone( HZ )", "C 音（HZ）"}},
    {&W::Text_C, &W::Frame_Dec_xx, {4920, 780, 1215, 315}},
    {&W::Label_D_Tone, &W::Frame_Dec_xx, {7260, 420, 2100, 255}, {"D Tone( HZ )", "D 音（HZ）"}},
    {&W::Text_D, &W::Frame_Dec_xx, {7260, 780, 1215, 315}},
    {&W::Label_Reset, &W::Frame_decode, {10200, 4800, 2400, 255}, {"Reset_Time (MS)", "复位时间（MS）"}},
    {&W::Combo_Dec_Res_Time, &W::Frame_decode, {10200, 5160, 1335, 315}},
};

// Entry_Caption(3) gives "3 Decode 2 Tone Frequency" in English, since Text_Dec_Entry begins with
// a space.
QString Entry_Caption(int r) { return QString::number(r) + Text_Dec_Entry.text(); }

}  // namespace

// Combines the low byte and the high byte. For example, low 189 and high 7 give 189 + 1792 = 1981,
// shown as "1981.0". Anything outside 300..3000, 0 included, shows as "".
QString Tone2_Encode_Text(int low, int high) {
  const int v = low + 256 * high;
  return v >= 300 && v <= 3000 ? QString::number(v) + ".0" : QString();
}

// Has no range check: any value other than 0 and 65535 is shown, so 100 shows as "100.0".
QString Tone2_Set_Text(int low, int high) {
  const int f = low + 256 * high;
  if (f == 0 || (low == 0xFF && high == 0xFF)) return {};
  return QString::number(f) + ".0";
}

frm_2tone::frm_2tone(QWidget* parent) : QWidget(parent) {
  setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                 Qt::WindowCloseButtonHint);
  Build_Controls();
  // Made after Build_Controls, because the footer it is given (ProgressBar1, Label_tr_count) only
  // exists once Build_Sig_Foot has run.
  transfer_ = Make_Sig_Transfer(Member_2tone, this, ProgressBar1, Label_tr_count, [this] { Show_2tone(); });

  // Load, in its order.
  Set_Size_And_Place();
  // The encode page starts visible, to match tab 0 being current.
  Frame_encode->show();
  Frame_decode->hide();
  Set_Texts();
  Fill_Lists();
  Connect_Handlers();
  ProgressBar1->hide();
  // Entry 0 matches the "1 …" caption that Set_Texts gave Frame_Dec_xx.
  dec_entry_ = 0;
  Show_2tone();
}

// The controls outlive the window's own members while they are destroyed: no edit handler
// may run by then.
frm_2tone::~frm_2tone() {
  // This stops a lost_focus raised by focus moves during teardown from reaching
  // Tone_Box_Lost_Focus on a half-destroyed window.
  for (Sig_Text_Box* box : findChildren<Sig_Text_Box*>()) box->blockSignals(true);
}

bool frm_2tone::Busy() const { return transfer_->Busy(); }

void frm_2tone::Build_Controls() {
  resize(Twips_To_Pixels(15000), Twips_To_Pixels(8700));
  TabStrip1 = new QTabBar(this);
  TabStrip1->setGeometry(Twips_Geometry(120, 120, 14700, 360));
  TabStrip1->setExpanding(false);

  Build_Control_Table(*this, Controls);
  // Filled after the table has created Text_A to Text_D. The order A..D is the index t that picks
  // the image columns.
  tone_boxes_ = {Text_A, Text_B, Text_C, Text_D};
  Build_Sig_Foot(this, Foot(), Foot_Layout);
}

void frm_2tone::Set_Size_And_Place() {
  const auto main = Main_Window_Twips();
  // Without the main window's size, the window keeps the size Build_Controls gave it.
  if (!main) return;
  // For example, a main window 12000 twips wide gives a window 10000 twips wide.
  const int width = int(main->width / 1.2), height = int(main->height / 1.25);
  Set_Window_Centred(this, main->scale_width, main->scale_height, width, height);
}

// The tab strip spans the window; each page frame lies under its tabs and spans it.
void frm_2tone::Place_Pages() {
  TabStrip1->resize(int(width() / 1.02), TabStrip1->height());
  // Each page begins 200 twips below the bottom edge of the tab strip.
  for (QGroupBox* frame : {Frame_encode, Frame_decode})
    frame->setGeometry(TabStrip1->x(), TabStrip1->geometry().bottom() + 1 + Twips_To_Pixels(200), TabStrip1->width(),
                       Twips_To_Pixels(6100));
  MSF_Encode->resize(int(Frame_encode->width() / 3.08), MSF_Encode->height());
  MSF_Decode->resize(int(Frame_decode->width() / 1.02), Twips_To_Pixels(4000));
}

void frm_2tone::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  Place_Pages();
}

void frm_2tone::Set_Texts() {
  setWindowTitle(Caption.text());
  while (TabStrip1->count() > 0) TabStrip1->removeTab(0);
  TabStrip1->addTab(Caption_Tab_Encode.text());
  TabStrip1->addTab(Caption_Tab_Decode.text());
  Set_Control_Texts(*this, Controls);
  // Shows the caption of entry 1 (index 0) whatever entry was current.
  Frame_Dec_xx->setTitle(" " + Entry_Caption(1));
  Set_Sig_Foot_Texts(Foot());
  MSF_Encode->set_format_string(Format_Encode.text());
  Set_Decode_Header(MSF_Decode);
}

void frm_2tone::Fill_Lists() {
  for (Cell_List_Box* list : {Combo_enc_ys1, Combo_enc_ys2, Combo_enc_ys3}) {
    list->clear_list();
    // Gives 0, 10, …, 1000 ms.
    for (int i = 0; i <= Timing_Last; ++i) list->add_item(QString::number(10 * i));
  }
  // One header row plus the 15 entries. Column 0 holds the entry numbers.
  MSF_Encode->set_rows(Entries + 1);
  MSF_Decode->set_rows(Entries + 1);
  for (int r = 1; r <= Entries; ++r) {
    MSF_Encode->set_cell_text(r, 0, QString::number(r));
    MSF_Decode->set_cell_text(r, 0, QString::number(r));
  }
  Combo_Dec_Res_Time->clear_list();
  for (int i = 0; i <= Reset_Last; ++i) Combo_Dec_Res_Time->add_item(QString::number(100 * (i + 1)));
}

void frm_2tone::Connect_Handlers() {
  connect(TabStrip1, &QTabBar::currentChanged, this, &frm_2tone::Tab_Click);
  connect(MSF_Encode, &Grid::clicked, this, &frm_2tone::Encode_Cell_Edit);
  connect(MSF_Encode, &Grid::leave_cell, this, &frm_2tone::Encode_Commit);
  // Only digits, '.', and Enter (13) pass. Every other key becomes 0 and is dropped.
  Text_Encode->set_key_filter([](int key) { return (key >= '0' && key <= '9') || key == '.' || key == 13 ? key : 0; });

  Cell_List_Box* timing[] = {Combo_enc_ys1, Combo_enc_ys2, Combo_enc_ys3};
  for (int i = 0; i < 3; ++i) {
    Cell_List_Box* list = timing[i];
    connect(list, &Cell_List_Box::clicked, this, [list, i] {
      // Stores the list index at once in column i of the timing row, so 250 ms stores 25.
      Memory.Radio_Image[Tone2_Time_Row][i] = static_cast<Cell>(list->list_index());
    });
  }
  connect(Combo_Dec_Res_Time, &Cell_List_Box::clicked, this, [this] {
    // Stores the index, which is ms/100 − 1, so 500 ms stores 4.
    Memory.Radio_Image[Tone2_Reset_Row][0] = static_cast<Cell>(Combo_Dec_Res_Time->list_index());
  });

  connect(MSF_Decode, &Grid::clicked, this, &frm_2tone::Decode_Cell_Edit);
  connect(MSF_Decode, &Grid::leave_cell, this, &frm_2tone::Decode_Leave_Cell);
  // A double-click on an entry's number only makes it the current entry: every decoder
  // cell keeps showing what the image holds.
  On_Grid_Double_Click(MSF_Decode, [this] {
    if (MSF_Decode->col() == 0) Select_Entry(MSF_Decode->row());
  });
  connect(Combo_Decode, &Cell_List_Box::clicked, this, &frm_2tone::Decode_Pick);
  // Remembers the pick list's text when it gains focus; Decode_Pick updates it after each pick.
  connect(Combo_Decode, &Cell_List_Box::got_focus, this, [this] { saved_text_ = Combo_Decode->text(); });

  for (int t = 0; t < 4; ++t) {
    Sig_Text_Box* box = tone_boxes_[t];
    // Seven characters at most; Backspace never passes.
    box->set_key_filter([box](int key) {
      // Counts the trimmed text. From seven characters on, digits and Enter are dropped too.
      if (Trimmed(box->text().toStdString()).size() > 6) return 0;
      return (key >= '0' && key <= '9') || key == '.' || key == 13 ? key : 0;
    });
    connect(box, &Sig_Text_Box::lost_focus, this, [this, t] { Tone_Box_Lost_Focus(t); });
  }

  Connect_Sig_Buttons(this, *transfer_, Foot(), [this] {
    transfer_->Clear_Progress();
    // Loads the defaults into the image, then repaints from it.
    Tone2_Default_Load(Memory);
    Show_2tone();
  });
}

// Gathers the footer controls in the order Sig_Foot lists them, for building, texts and button
// wiring.
Sig_Foot frm_2tone::Foot() {
  return {ProgressBar1,  Label_tr_count, Command_read,   Command_write,  Command_def,
          Command_save,  Command_open,   Command_close,  Label_PassWord, Text_PassWord};
}

void frm_2tone::Show_2tone() {
  for (int k = 1; k <= Entries; ++k) {
    // Encode entry k−1 keeps tone 1 in bytes 0–1 and tone 2 in bytes 8–9, low byte first. These
    // are the columns Encode_Commit writes as 8·(c−1).
    const int row = Tone2_Encode_Row(k - 1);
    MSF_Encode->set_cell_text(k, 1, Tone2_Encode_Text(Image_Byte(row, 0), Image_Byte(row, 1)));
    MSF_Encode->set_cell_text(k, 2, Tone2_Encode_Text(Image_Byte(row, 8), Image_Byte(row, 9)));
  }
  Select_Clamped_To_Last(Combo_enc_ys1, Image_Byte(Tone2_Time_Row, 0), Timing_Last);
  Select_Clamped_To_Last(Combo_enc_ys2, Image_Byte(Tone2_Time_Row, 1), Timing_Last);
  Select_Clamped_To_Last(Combo_enc_ys3, Image_Byte(Tone2_Time_Row, 2), Timing_Last);
  Show_Decode_Grid(MSF_Decode);
  // Keeps the tone boxes on the current decode entry.
  Edata_Load(dec_entry_);
  Select_Clamped_To_Last(Combo_Dec_Res_Time, Image_Byte(Tone2_Reset_Row, 0), Reset_Last);
}

void frm_2tone::Edata_Load(int entry) {
  // An entry outside 0..14 leaves the boxes as they are.
  if (entry < 0 || entry >= Entries) return;
  const int row = Tone2_Set_Row(entry);
  // Box t shows bytes 2t and 2t+1: A shows 0–1 and D shows 6–7.
  for (int t = 0; t < 4; ++t) tone_boxes_[t]->setText(Tone2_Set_Text(Image_Byte(row, 2 * t), Image_Byte(row, 2 * t + 1)));
}

void frm_2tone::Tab_Click(int index) {
  if (index == 0) {
    Frame_decode->hide();
    Frame_encode->show();
  } else if (index == 1) {
    Frame_encode->hide();
    Frame_decode->show();
    // Opening the decode page always returns to entry 0, whatever entry was chosen before.
    dec_entry_ = 0;
    Frame_Dec_xx->setTitle(" " + Entry_Caption(1));
    Edata_Load(0);
  }
  // An encode edit stays pending; its cell's commit takes it.
  Text_Encode->hide();
}

void frm_2tone::Encode_Cell_Edit() {
  const int r = MSF_Encode->row(), c = MSF_Encode->col();
  // The header row and the number column are not editable.
  if (r == 0 || c == 0) return;
  Text_Encode->setGeometry(MSF_Encode->cell_rect(r, c));
  Text_Encode->show();
  Text_Encode->setFocus(Qt::MouseFocusReason);
  // The box starts with what the cell shows.
  Text_Encode->setText(MSF_Encode->cell_text(r, c));
  // Without this flag, leaving a cell that was never opened would store the box's empty text as 0.
  encode_pending_ = true;
}

void frm_2tone::Encode_Commit() {
  const int r = MSF_Encode->row(), c = MSF_Encode->col();
  // Nothing is stored for the number column, a row outside 1..15, or when no edit was opened.
  if (c == 0 || r < 1 || r > Entries || !encode_pending_) return;
  const std::string typed = Text_Encode->text().toStdString();
  const double x = Leading_Number(typed);
  // Blank text is allowed and stores 0. Non-blank text outside 300..3000 gives a warning and is
  // cleared, so it also stores 0.
  if ((x < 300 || x > 3000) && !Trimmed(typed).empty()) {
    Warning_Box(Text_Range, Title_Operate_Prompt_Quote, this);
    Text_Encode->clear();
  }
  Text_Encode->hide();
  // Int(x + 0.5): halves go up. Only 300..3000 reach it with a text, so it always fits.
  const int v = Text_Encode->text().isEmpty() ? 0 : static_cast<int>(Floor(x + 0.5));
  const int row = Tone2_Encode_Row(r - 1), col = 8 * (c - 1);
  // 1981 is stored as low byte 189 and high byte 7. Column c = 1 writes bytes 0–1 and c = 2 writes
  // bytes 8–9.
  Memory.Radio_Image[row][col] = static_cast<Cell>(v % 256);
  Memory.Radio_Image[row][col + 1] = static_cast<Cell>(v / 256);
  // Repaints from the image, so a stored 0 shows as an empty cell.
  Show_2tone();
  Text_Encode->hide();
  Text_Encode->clear();
  encode_pending_ = false;
}

void frm_2tone::Select_Entry(int row) {
  // Grid row 1..15 becomes entry 0..14. Other rows are ignored.
  if (row < 1 || row > Entries) return;
  dec_entry_ = row - 1;
  Frame_Dec_xx->setTitle(Entry_Caption(row));
  Edata_Load(dec_entry_);
}

void frm_2tone::Decode_Cell_Edit() {
  const int r = MSF_Decode->row(), c = MSF_Decode->col();
  if (r == 0) return;
  // Any data row makes its entry current; only a data column then opens the pick list.
  Select_Entry(r);
  if (c == 0) return;
  Open_Decode_Pick(MSF_Decode, Combo_Decode, r, c);
}

void frm_2tone::Decode_Pick() {
  Store_Decode_Pick(MSF_Decode, Combo_Decode);
  saved_text_ = Combo_Decode->text();
}

void frm_2tone::Decode_Leave_Cell() { Close_Decode_Pick(MSF_Decode, Combo_Decode); }

void frm_2tone::Tone_Box_Lost_Focus(int t) {
  Sig_Text_Box* box = tone_boxes_[t];
  const std::string text = box->text().toStdString();
  // A number past the 32-bit range is simply out of range.
  const std::optional<int> v = Round_Half_Even_Int(Leading_Number(text), INT_MIN, INT_MAX);
  const int row = Tone2_Set_Row(dec_entry_);
  if (v && *v >= 300 && *v <= 3000) {
    Tone2_Freq_To_Image(Memory, Tone2_Set_Group, dec_entry_, t, *v);
  } else {
    // Blank text is simply erased. Non-blank text out of range is warned about, cleared, and given
    // the focus back.
    if (!Trimmed(text).empty()) {
      Warning_Box(Text_Range, Title_Operate_Prompt_Quote, this);
      box->clear();
      box->setFocus(Qt::OtherFocusReason);
    }
    // Marks tone t unset in four bytes. For t = 1 these are bytes 2, 3, 10 and 11. Tone2_Set_Text
    // shows the 0xFFFF it reads back as "".
    for (int col : {2 * t, 2 * t + 1, 2 * t + 8, 2 * t + 9}) Memory.Radio_Image[row][col] = 0xFF;
  }
  // Repaints from the image after both the stored and the unset case.
  Show_2tone();
}

void frm_2tone::closeEvent(QCloseEvent* event) {
  // No warning: the transfer simply ends with the window.
  transfer_->Stop();
  // The close is always accepted.
  event->accept();
}
