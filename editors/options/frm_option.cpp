/*
 * Builds the optional-features window, keeps its controls and the shared Memory image in step, and
 * moves the option region to and from the radio. Controls are made first, then wired, then the
 * Region_Transfer is built on the progress bar and count label they created. Edits go straight
 * into Memory: list clicks through Opt_Data and Opt_Data_To_Image, code and power-on boxes through
 * Id_Store and Pon_Store. Show_Option runs the other way, on load, on each activation, on leaving
 * a power-on box and after a full read. The closing_ flag, set in closeEvent and the destructor,
 * stops Show_Option and the ANI check once teardown begins.
 */
#include "editors/options/frm_option.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <algorithm>

#include "editors/options/area_frame.h"
#include "editors/options/option_codes.h"
#include "editors/options/option_layout.h"
#include "editors/options/option_lists.h"
#include "editors/options/option_text_box.h"
#include "image/option_region.h"
#include "image/radio_memory.h"
#include "link/link_texts.h"
#include "link/protocol.h"
#include "link/region_transfer.h"
#include "link/reply_rows.h"
#include "platform/grid.h"
#include "platform/mdi_windows.h"
#include "platform/message_box.h"
#include "platform/password_box.h"
#include "platform/screen_size.h"
#include "platform/scroll_fit.h"
#include "platform/window_actions.h"
#include "texts/window_names.h"

namespace {

const Bilingual Caption{"Optional Features", "可选参数编辑"};

const Bilingual Text_Ani_Length{"ANI ID code length is 3 to 5 digit.", "身份码长度为 3 - 5 位 ！"};
const Bilingual Text_Ani_Range{" Available ANI ID code from 00000 to 99999. ", " 身份码的有效数字为 00000 - 99999 "};
const Bilingual Text_Read_Label{"Read optional parameters in gear. ", "可选参数读出正常 ！"};
const Bilingual Text_Write_Done{"Complete writing optional parameters to the transceiver.", "向对讲机写入可选参数完毕 ！"};
const Bilingual Text_Write_Label{"Complete writing optional parameters ", "可选参数写入完毕 ！"};

constexpr int Option_Base_High = 0x0E, Option_Base_Low = 0x00;
// Eight 64-byte replies cover 512 bytes, 0x0E00 up to 0x1000, which is 32 image rows of 16 bytes.
constexpr int Option_Read_Count = 8;    // 64-byte blocks 0x0E00..0x0FC0, rows 224..255
// The write moves the same 512 bytes as 32 frames of 16 bytes, one row per frame.
constexpr int Option_Write_Count = 32;  // 16-byte frames 0x0E00..0x0FF0
constexpr int First_Reply_Row = 2;      // Rx_Block row of the reply for 0x0E00

// Captioned controls outside the frames' rows.
struct Caption_Row {
  const char* name;
  Bilingual text;
};
// Set_Captions finds each entry by object name, so every name must match one given in
// Build_Controls; a name with no match, or on a widget that is not a label, button or group box,
// gets no caption.
const Caption_Row Captions[] = {
    {"Command_read", {"Read", "读 取"}},        {"Command_Write", {"Write", "写  入"}},
    {"Command_def", {"Default", "默 认"}},      {"Command_save", {"Save", "保  存"}},
    {"Command_open", {"Open", "打  开"}},       {"Command_close", {"Close", "关  闭"}},
    {"Label_PassWord", {"PassWord", "读写密码"}}, {"Frame_Pon_Msg", {"Power-On Message", "开机显示字符"}},
    {"Label_Stat_Free_Disp", {"Stat Free Disp", "状态栏空闲显示字符"}},
};

}  // namespace

frm_option::frm_option(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("frm_option"));
  setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                 Qt::WindowCloseButtonHint);
  // Wiring must follow building, because Wire_Controls reads the pointers that Build_Controls
  // fills and finds the lists by name.
  Build_Controls();
  Wire_Controls();
  // The window's size comes from the main window's, and on a screen of 1280 x 800 it is
  // narrower than the places of its controls.
  Scroll_To_Fit(this);
  // Needs ProgressBar1 and Label_tr_count to exist already; the button lambdas only reach
  // transfer_ when clicked, so wiring before this line is harmless.
  Build_Transfer();
  // Each activation shows the image again, so changes other windows made to Memory appear here.
  On_Window_Activate(this, [this] { Show_Option(); });

  // Load, in its order. The engine starts idle with its timers off.
  Set_Captions();
  Set_Size_And_Place();
  Fill_Lists_Option();
  Show_Option();
  ProgressBar1->hide();
}

// Repeats the muting in closeEvent, for a window destroyed without being closed, so focus-out
// signals sent while the children are deleted reach no handler.
frm_option::~frm_option() {
  // Nothing of the window may run while its controls go.
  closing_ = true;
  Frame_A->Window_Closing();
  Frame_B->Window_Closing();
  for (Option_Text_Box* box : Text_Pon_Msg) box->mute_lost_focus();
  Text_ANI->mute_lost_focus();
}

void frm_option::Build_Controls() {
  resize(Twips_To_Pixels(13815), Twips_To_Pixels(9135));
  // Creates the four row frames with their lists and text boxes; the three findChild lookups below
  // depend on those names being in Frames().
  Build_Frames(this);
  Frame_A = new Area_Frame(Area_Frame::Side::A_C, this);
  Frame_A->move(Twips_To_Pixels(4080), Twips_To_Pixels(120));
  Frame_B = new Area_Frame(Area_Frame::Side::B_D, this);
  Frame_B->move(Twips_To_Pixels(7200), Twips_To_Pixels(120));
  Text_ANI = findChild<Option_Text_Box*>(QStringLiteral("Text_ANI"));
  Text_PttId_Begin = findChild<Option_Text_Box*>(QStringLiteral("Text_PttId_Begin"));
  Text_PttId_End = findChild<Option_Text_Box*>(QStringLiteral("Text_PttId_End"));

  Frame_Pon_Msg = new QGroupBox(this);
  Frame_Pon_Msg->setObjectName(QStringLiteral("Frame_Pon_Msg"));
  Frame_Pon_Msg->setGeometry(Twips_Geometry(10320, 120, 3375, 2775));
  for (int i = 0; i < 8; ++i) {
    auto* box = new Option_Text_Box(Frame_Pon_Msg);
    box->setObjectName(QStringLiteral("Text_Pon_Msg(%1)").arg(i));
    box->setAlignment(Qt::AlignCenter);
    // Slots 0 to 6 form a column at a 240-twip pitch (slot 0 at top 360, slot 6 at 1800); slot 7
    // sits lower and narrower at 2280.
    box->setGeometry(i < 7 ? Twips_Geometry(660, 360 + 240 * i, 2055, 240) : Twips_Geometry(1980, 2280, 1215, 285));
    Text_Pon_Msg[i] = box;
  }
  Text_Pon_Msg[7]->setEnabled(false);
  // Stands like a frame row's label, left of the last slot.
  auto* free_label = new QLabel(Frame_Pon_Msg);
  free_label->setObjectName(QStringLiteral("Label_Stat_Free_Disp"));
  free_label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  // The label runs from Edge to Gap short of twip 1980, where slot 7 begins.
  free_label->setGeometry(Twips_Geometry(Frame_Layout::Edge, 2280, 1980 - Frame_Layout::Gap - Frame_Layout::Edge, 285));

  ProgressBar1 = new QProgressBar(this);
  ProgressBar1->setGeometry(Twips_Geometry(120, 7920, 7575, 495));
  ProgressBar1->setRange(0, 100);
  ProgressBar1->setValue(0);
  Label_tr_count = new QLabel(this);
  Label_tr_count->setObjectName(QStringLiteral("Label_tr_count"));
  Label_tr_count->setGeometry(Twips_Geometry(7800, 8040, 2415, 255));

  struct Button_Place {
    QPushButton* frm_option::*member;
    const char* name;
    int left;
    int width;
  };
  // A pointer to member lets one loop create all six buttons and store each in its own field.
  const Button_Place buttons[] = {
      {&frm_option::Command_read, "Command_read", 840, 735},   {&frm_option::Command_Write, "Command_Write", 2400, 855},
      {&frm_option::Command_def, "Command_def", 4080, 855},    {&frm_option::Command_save, "Command_save", 5760, 855},
      {&frm_option::Command_open, "Command_open", 7440, 855},  {&frm_option::Command_close, "Command_close", 9120, 855},
  };
  for (const Button_Place& place : buttons) {
    auto* button = new QPushButton(this);
    button->setObjectName(QString::fromLatin1(place.name));
    button->setGeometry(Twips_Geometry(place.left, 8520, place.width, 495));
    this->*place.member = button;
  }
  Label_PassWord = new QLabel(this);
  Label_PassWord->setObjectName(QStringLiteral("Label_PassWord"));
  Label_PassWord->setGeometry(Twips_Geometry(10560, 8640, 1095, 255));
  // The preset goes in before Wire_Controls connects textChanged, so it never reaches
  // PassWord_Box_Change.
  Text_PassWord = new QLineEdit(PassWord_Preset(), this);
  Text_PassWord->setObjectName(QStringLiteral("Text_PassWord"));
  Text_PassWord->setGeometry(Twips_Geometry(11760, 8640, 855, 285));
  Show_As_Stars(Text_PassWord);
  Text_PassWord->setAlignment(Qt::AlignCenter);
}

void frm_option::Wire_Controls() {
  // The index k follows Id_Row and Id_Offset: 0 is the ANI code, 1 PTT-ID at press, 2 PTT-ID at
  // release.
  const std::array<Option_Text_Box*, 3> id_boxes{Text_ANI, Text_PttId_Begin, Text_PttId_End};
  for (int k = 0; k < 3; ++k) {
    Option_Text_Box* box = id_boxes[k];
    connect(box, &Option_Text_Box::changed, this, [this, k] { Id_Change(k); });
    // The filter returns the key to accept it, or 0 to swallow it.
    box->set_key_filter([this, box](int key) { return Id_KeyPress(box, key); });
  }
  // Only the ANI box gets the leave check; the two PTT-ID boxes are stored unchecked.
  connect(Text_ANI, &Option_Text_Box::lost_focus, this, &frm_option::Text_ANI_LostFocus);
  for (int i = 0; i < 8; ++i) {
    Option_Text_Box* box = Text_Pon_Msg[i];
    connect(box, &Option_Text_Box::changed, this, [this, i] { Pon_Change(i); });
    box->set_key_filter([this, box](int key) { return Pon_KeyPress(box, key); });
    // Leaving a box shows the whole window again, so every slot is stored centred.
    connect(box, &Option_Text_Box::lost_focus, this, &frm_option::Show_Option);
  }
  // The preset text is not a typed password: only an edit fills the shared table.
  connect(Text_PassWord, &QLineEdit::textChanged, this, [](const QString& text) { PassWord_Box_Change(text); });

  connect(Command_read, &QPushButton::clicked, this, [this] { transfer_->Command_read_Click(); });
  connect(Command_Write, &QPushButton::clicked, this, [this] { transfer_->Command_write_Click(); });
  connect(Command_def, &QPushButton::clicked, this, &frm_option::Command_def_Click);
  connect(Command_open, &QPushButton::clicked, this, &frm_option::Command_open_Click);
  connect(Command_save, &QPushButton::clicked, this, &frm_option::Command_save_Click);
  connect(Command_close, &QPushButton::clicked, this, &frm_option::Command_close_Click);

  // Each Opt_Table entry with a control name pairs that list with its byte offset; entries without
  // one have no list and are skipped.
  for (const Opt_Item& item : Opt_Table()) {
    if (!item.control) continue;
    Cell_List_Box* list = Combo(QString::fromLatin1(item.control));
    option_lists_.push_back({list, item.offset});
    connect(list, &Cell_List_Box::clicked, this, [this, list, offset = item.offset] { Option_List_Click(list, offset); });
  }
}

// findChild searches all descendants, so lists inside the group boxes are found; if names repeat,
// the first match is returned.
Cell_List_Box* frm_option::Combo(const QString& name) const { return findChild<Cell_List_Box*>(name); }

void frm_option::Set_Captions() {
  setWindowTitle(Caption.text());
  for (const Caption_Row& row : Captions) {
    const QString text = row.text.text();
    QObject* control = findChild<QObject*>(QString::fromLatin1(row.name));
    if (auto* label = qobject_cast<QLabel*>(control)) label->setText(text);
    else if (auto* button = qobject_cast<QPushButton*>(control)) button->setText(text);
    else if (auto* frame = qobject_cast<QGroupBox*>(control)) frame->setTitle(text);
  }
  // The lists' labels took their captions when they were built; the area frames take theirs
  // with their lists.
}

void frm_option::Set_Size_And_Place() {
  const auto main = Main_Window_Twips();
  // Without a main window the size set in Build_Controls stays and the window is not centred.
  if (!main) return;
  // Rounded to the nearest twip: a main window 20000 x 12000 twips wide and high gives 13514 x
  // 10345.
  const int width = static_cast<int>(main->width / 1.48 + 0.5);
  const int height = static_cast<int>(main->height / 1.16 + 0.5);
  Set_Window_Centred(this, main->scale_width, main->scale_height, width, height);
}

void frm_option::Fill_Lists_Option() {
  // Any nonzero Lang_Chinese selects the Chinese items.
  const bool chinese = Language.Lang_Chinese != 0;
  Frame_A->Load(chinese);
  Frame_B->Load(chinese);
  for (const Frame_Layout& layout : Frames()) {
    for (const Frame_Layout::Row& row : layout.rows) {
      Cell_List_Box* list = Combo(QString::fromLatin1(row.control));
      // Rows whose control is not a Cell_List_Box are skipped.
      if (!list) continue;
      // Clearing first means a second fill replaces the items instead of adding to them.
      list->clear_list();
      for (const QString& item : Option_List_Items(list->objectName(), chinese)) list->add_item(item);
    }
  }
}

// ---- Showing the image ----

void frm_option::Show_Option() {
  if (closing_) return;
  // Must come first, since the lists and the ID texts below read Opt_Data rather than the image.
  Opt_Data_From_Image(Memory);
  // Each setting runs its list's Click, so a byte past its list is stored back clamped.
  for (const Option_List& option : option_lists_) {
    const int last = option.list->list_count() - 1;
    // A byte of 9 in a list of four items selects index 3.
    option.list->set_list_index(std::clamp<int>(Memory.Opt_Data[option.offset], 0, last));
  }
  const std::array<Option_Text_Box*, 3> id_boxes{Text_ANI, Text_PttId_Begin, Text_PttId_End};
  for (int k = 0; k < 3; ++k) id_boxes[k]->set_text(Id_Row_To_Text(k));
  Frame_A->Show_Area();
  Frame_B->Show_Area();
  // The power-on texts come from the image rows directly, not from Opt_Data.
  for (int i = 0; i < 8; ++i) Text_Pon_Msg[i]->set_text(Pon_Slot_To_Text(i));
}

void frm_option::Option_List_Click(Cell_List_Box* list, int offset) {
  // The list index becomes the byte at this list's offset; Opt_Data_To_Image then writes Opt_Data
  // back into the image.
  Memory.Opt_Data[offset] = static_cast<Cell>(list->list_index());
  Opt_Data_To_Image(Memory);
}

void frm_option::Id_Change(int k) {
  const std::array<Option_Text_Box*, 3> id_boxes{Text_ANI, Text_PttId_Begin, Text_PttId_End};
  // The box is looked up again by k, so the signal carries no text.
  Id_Store(k, id_boxes[k]->text());
}

// A key arriving while the box already holds 16 or more characters is swallowed, which matches the
// 16 bytes a code row has.
int frm_option::Id_KeyPress(Option_Text_Box* box, int key) const { return box->text().size() > 15 ? 0 : key; }

// Holds the user in the box while its code fails; the check stores nothing.
void frm_option::Text_ANI_LostFocus() {
  if (closing_) return;
  // The callback returns true to keep the user in the box and false to let them leave.
  Text_ANI->after_leave([this] {
    switch (Ani_Check(Text_ANI->text())) {
      case Ani_Verdict::Passed:
        return false;
      case Ani_Verdict::Bad_Length:
        Warning_Box(Text_Ani_Length, Title_Operate_Prompt_Capital_P, this);
        break;
      case Ani_Verdict::Bad_Range:
        Warning_Box(Text_Ani_Range, Title_Operate_Prompt_Capital_P, this);
        break;
    }
    return true;
  });
}

void frm_option::Pon_Change(int slot) { Pon_Store(slot, Text_Pon_Msg[slot]->text()); }

int frm_option::Pon_KeyPress(Option_Text_Box* box, int key) const {
  // Only the characters between the first and last non-blank count, so leading and trailing blanks
  // never block typing.
  const QString text = box->text();
  qsizetype first = 0, last = text.size();
  while (first < last && text[first] == QLatin1Char(' ')) ++first;
  while (last > first && text[last - 1] == QLatin1Char(' ')) --last;
  // A key is swallowed once that count exceeds eight; Pon_Store keeps only eight characters in any
  // case.
  return last - first > 8 ? 0 : key;
}

// ---- Buttons ----

void frm_option::Command_def_Click() {
  // warn_if_busy shows the message and returns true while a transfer runs, so nothing is changed
  // mid-transfer.
  if (transfer_->Engine().warn_if_busy(Text_Busy)) return;
  transfer_->Clear_Progress();
  // The channel count is reset before the defaults load.
  Memory.Channel_Count = Channel_Count_Startup;
  Opt_Default_Load(Memory);
  Show_Option();
}

void frm_option::Command_open_Click() {
  if (transfer_->Engine().warn_if_busy(Text_Busy)) return;
  Show_Window(Window_Name::Form_open_chann);
}

void frm_option::Command_save_Click() {
  if (transfer_->Engine().warn_if_busy(Text_Busy)) return;
  Reopen_Window(Window_Name::Form_save_chann);
}

void frm_option::Command_close_Click() {
  if (transfer_->Engine().warn_if_busy(Text_Unload_Busy)) return;
  // The port is closed before close(), whose closeEvent then finds the engine idle and stops the
  // transfer.
  transfer_->Engine().close_port();
  close();
  // Nothing opens the .menu dialogs; closing them is kept for the day something does.
  Close_Window(Window_Name::Form_open_menu);
  Close_Window(Window_Name::Form_save_menu);
}

void frm_option::closeEvent(QCloseEvent* event) {
  // Warned, not refused: the session ends with the window.
  transfer_->Engine().warn_if_busy(Text_Unload_Busy);
  // The flag and the muting come before Stop, so nothing Stop triggers can show the image or run
  // the ANI check.
  closing_ = true;
  Frame_A->Window_Closing();
  Frame_B->Window_Closing();
  for (Option_Text_Box* box : Text_Pon_Msg) box->mute_lost_focus();
  Text_ANI->mute_lost_focus();
  transfer_->Stop();
  event->accept();
}

void frm_option::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // A fixed single border: the size the load gave stays.
  if (!fixed_) {
    fixed_ = true;
    Window_Frame(this)->setFixedSize(Window_Frame(this)->size());
  }
}

// ---- Region transfer ----

void frm_option::Build_Transfer() {
  Region_Setup setup;
  // The read asks for eight 64-byte blocks and the write sends 32 16-byte frames, both from
  // 0x0E00.
  setup.read = {Option_Base_High, Option_Base_Low, Option_Read_Count};
  setup.write = {Option_Base_High, Option_Base_Low, Option_Write_Count};
  setup.read_done_label = Text_Read_Label;
  setup.read_done_box = Text_Region_Read_Done;
  setup.write_done_box = Text_Write_Done;
  setup.write_done_label = Text_Write_Label;
  setup.base_addr = Region_Setup::Base_Addr_Mark::At_Press;
  transfer_ = std::make_unique<Region_Transfer>(
      Profile_frm_option, std::move(setup), this, ProgressBar1, Label_tr_count,
      [this](const Rx_Table& Rx_Block) { return Rx_To_Option(Rx_Block); });
}

// Only a read that got all eight replies comes here, so a failed read leaves the image alone.
bool frm_option::Rx_To_Option(const Rx_Table& Rx_Block) {
  // Reply rows 2 to 9 fill image rows 224 to 255, four rows per 64-byte reply; on failure the
  // window is not shown again.
  if (!Replies_To_Rows(Memory.Radio_Image, {{Rx_Block, First_Reply_Row, Option_Read_Count, 224}})) return false;
  Show_Option();
  return true;
}
