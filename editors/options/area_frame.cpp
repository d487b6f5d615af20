/*
 * Builds one of the option editor's two frequency-mode frames from the Rows table and ties each
 * control to bytes of Memory.Radio_Image. Load sets the captions and refills every list, finding
 * each one again by the object name Rows gave it. Show_Area then draws the shown area's frequency
 * row and settings row. Which area, and so which rows, is read from the option buttons each time a
 * handler runs. Settings lists write one byte at once, the tone lists a byte pair and the offset
 * list six digits. The frequency box writes its eight digits only as it loses the focus.
 */
#include "editors/options/area_frame.h"

#include <QLabel>
#include <QRadioButton>
#include <algorithm>
#include <array>

#include "editors/options/option_codes.h"
#include "editors/options/option_lists.h"
#include "editors/options/option_text_box.h"
#include "image/freq_codec.h"
#include "image/option_region.h"
#include "image/radio_memory.h"
#include "image/text_helpers.h"
#include "image/tone_codec.h"
#include "link/link_texts.h"
#include "platform/grid.h"
#include "platform/message_box.h"
#include "platform/screen_size.h"
#include "platform/text_trim.h"

namespace {

// Names of a control in Frame_A and in Frame_B.
struct Pair {
  const char* a;
  const char* b;
  const char* of(Area_Frame::Side side) const { return side == Area_Frame::Side::A_C ? a : b; }
};

struct Area_Texts {
  Bilingual frame;
  Bilingual option;
};
// By area, A to D.
const Area_Texts Area_Captions[4] = {
    {{"A Frequency model parameters", "A 区频率模式参数"}, {" A Frequency model", " A 区频率参数编辑"}},
    {{"B Frequency model parameters", "B 区频率模式参数"}, {" B Frequency model", " B 区频率参数编辑"}},
    {{"C Frequency model parameters", "C 区频率模式参数"}, {" C Frequency model", " C 区频率参数编辑"}},
    {{"D Frequency model parameters", "D 区频率模式参数"}, {" D Frequency model", " D 区频率参数编辑"}},
};

const Bilingual Text_Freq_Too_Long{"Over the range of  frequency .", "频率超出范围 ！"};
// This message exists in Chinese only.
const char* const Text_Freq_Out_Of_Band = "当前工作频率超出范围 ！";
const char* const Title_Chinese = "操作提示";

// Rows of the frame, top to bottom: place in twips, label, control and unit label.
enum class Role { Freq, Txp, R_Tone, T_Tone, Wn, Step, Sft_D, Offset, Optsig, S_Info, Spmute, Scr };
// top and width are in twips. Tops step by 360 while each row is Row_Height (315) tall, which
// leaves 45 twips between rows.
struct Row {
  Role role;
  int top;
  int width;
  Pair label;
  Pair control;
  Bilingual caption;
  Pair unit;  // the "MHZ" label after the control, or none
};
// labels_ is filled in this order, so Load gives labels_[i] the caption of Rows[i].
const Row Rows[] = {
    {Role::Freq, 1200, 1095, {"Label_Freq_a", "Label_Freq_b"}, {"Text_Freq_a", "Text_Freq_b"}, {"Frequency", "当前频率"}, {"Label28", "Label33"}},
    {Role::Txp, 1560, 1095, {"Label_Txp_a", "Label_txp_b"}, {"Combo_txp_a", "Combo_txp_b"}, {"TX Power", "发射功率"}, {}},
    {Role::R_Tone, 1920, 1575, {"Label_r_ctdcs_a", "Label_r_ctdcs_b"}, {"Combo_r_ctdcs_a", "Combo_r_ctdcs_b"}, {"RX QT/DQT", "接收哑音"}, {}},
    {Role::T_Tone, 2280, 1575, {"Label_t_ctdcs_a", "Label_t_ctdcs_b"}, {"Combo_t_ctdcs_a", "Combo_t_ctdcs_b"}, {"TX QT/DQT", "发射哑音"}, {}},
    {Role::Wn, 2640, 1575, {"Label_wn_a", "Label_wn_b"}, {"Combo_wn_a", "Combo_wn_b"}, {"W/N", "信道带宽"}, {}},
    {Role::Step, 3000, 1215, {"Label_step_a", "Label_step_b"}, {"Combo_step_a", "Combo_step_b"}, {"Step Frequency", "步进频率"}, {}},
    {Role::Sft_D, 3360, 1215, {"Label_sft_d_a", "Label_sft_d_b"}, {"Combo_sft_d_a", "Combo_sft_d_b"}, {"SFT_D", "频差方向"}, {}},
    {Role::Offset, 3720, 975, {"Label_Offset_A", "Label_Offset_B"}, {"Combo_Offset_A", "Combo_offset_b"}, {"Offset", "频差频率"}, {"Label3", "Label4"}},
    {Role::Optsig, 4080, 1215, {"Label_Optsig_a", "Label_OptSig_b"}, {"Combo_Optsig_a", "Combo_OptSig_b"}, {"Optional Signal", "可选信令"}, {}},
    {Role::S_Info, 4440, 1215, {"Label_S_info_a", "Label_S_info_b"}, {"Combo_S_info_a", "Combo_S_info_b"}, {"Signal Code", "信令编码"}, {}},
    {Role::Spmute, 4800, 1575, {"Label_Spmute_a", "Label_Spmute_b"}, {"Combo_Spmute_a", "Combo_Spmute_b"}, {"Speak Mute", "信令关系"}, {}},
    {Role::Scr, 5160, 1215, {"Label_scr_a", "Label_Scr_b"}, {"Combo_Scr_a", "Combo_Scr_b"}, {"SCR", "扰频"}, {}},
};

// The frame is 3015 twips wide. The frequency row's unit label starts at 1380 + 1095 + 60 = 2535
// and ends at 2970.
constexpr int Frame_Width = 3015, Frame_Height = 5655;
// The labels start at the frame's edge: "Step Frequency" needs all the room left of its list.
constexpr int Control_Left = 1380, Label_Left = 0, Gap = 60, Row_Height = 315, Unit_Width = 435;

}  // namespace

Area_Frame::Area_Frame(Side side, QWidget* parent) : QGroupBox(parent), side_(side) {
  const bool a = side == Side::A_C;
  setObjectName(a ? QStringLiteral("Frame_A") : QStringLiteral("Frame_B"));
  resize(Twips_To_Pixels(Frame_Width), Twips_To_Pixels(Frame_Height));

  Option_Select_First = new QRadioButton(this);
  Option_Select_First->setObjectName(a ? QStringLiteral("Option_Select_A") : QStringLiteral("Option_Select_B"));
  Option_Select_First->setGeometry(Twips_Geometry(240, 360, 2655, 255));
  Option_Select_Second = new QRadioButton(this);
  Option_Select_Second->setObjectName(a ? QStringLiteral("Option_Select_C") : QStringLiteral("Option_Select_D"));
  Option_Select_Second->setGeometry(Twips_Geometry(240, 720, 2655, 255));

  for (const Row& row : Rows) {
    auto* label = new QLabel(this);
    label->setObjectName(QString::fromLatin1(row.label.of(side)));
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Each label runs from the frame's edge to Gap short of the controls, so it is 1380 - 60 - 0 =
    // 1320 twips wide with its text against the right edge.
    label->setGeometry(Twips_Geometry(Label_Left, row.top, Control_Left - Gap - Label_Left, Row_Height));
    labels_.push_back(label);
    QWidget* control;
    // Only the frequency row gets a text box. Each other row's list goes into the member its role
    // names, so the Freq case in the switch is never reached.
    if (row.role == Role::Freq) {
      Text_Freq = new Option_Text_Box(this);
      control = Text_Freq;
    } else {
      auto* list = new Cell_List_Box(this);
      Make_Pick_Only(list);
      control = list;
      switch (row.role) {
        case Role::Txp: Combo_txp = list; break;
        case Role::R_Tone: Combo_r_ctdcs = list; break;
        case Role::T_Tone: Combo_t_ctdcs = list; break;
        case Role::Wn: Combo_wn = list; break;
        case Role::Step: Combo_step = list; break;
        case Role::Sft_D: Combo_sft_d = list; break;
        case Role::Offset: Combo_Offset = list; break;
        case Role::Optsig: Combo_Optsig = list; break;
        case Role::S_Info: Combo_S_info = list; break;
        case Role::Spmute: Combo_Spmute = list; break;
        case Role::Scr: Combo_Scr = list; break;
        case Role::Freq: break;
      }
    }
    control->setObjectName(QString::fromLatin1(row.control.of(side)));
    control->setGeometry(Twips_Geometry(Control_Left, row.top, row.width, Row_Height));
    // Rows without a unit leave unit empty, so a null a means no unit label; only Freq and Offset
    // get one.
    if (row.unit.a) {
      auto* unit = new QLabel(QStringLiteral("MHZ"), this);
      unit->setObjectName(QString::fromLatin1(row.unit.of(side)));
      unit->setGeometry(Twips_Geometry(Control_Left + row.width + Gap, row.top, Unit_Width, Row_Height));
    }
  }

  connect(Option_Select_First, &QRadioButton::clicked, this, [this] { Option_Select_Click(false); });
  connect(Option_Select_Second, &QRadioButton::clicked, this, [this] { Option_Select_Click(true); });
  // Settings(k) copies the member pointers at the time of the call, so it runs only after the loop
  // above has set every list. Each connection keeps its own copy of the list and byte.
  for (int k = 0; k < 8; ++k) {
    const Setting s = Settings(k);
    connect(s.list, &Cell_List_Box::clicked, this, [this, s] { Setting_Click(s.byte, s.list); });
  }
  // The tones use byte pairs 0–1 and 2–3 of the settings row, ahead of the settings bytes 4 to 11.
  connect(Combo_r_ctdcs, &Cell_List_Box::clicked, this, [this] { Tone_Click(0, Combo_r_ctdcs); });
  connect(Combo_t_ctdcs, &Cell_List_Box::clicked, this, [this] { Tone_Click(2, Combo_t_ctdcs); });
  connect(Combo_Offset, &Cell_List_Box::clicked, this, &Area_Frame::Offset_Click);
  connect(Text_Freq, &Option_Text_Box::changed, this, &Area_Frame::Text_Freq_Change);
  connect(Text_Freq, &Option_Text_Box::lost_focus, this, &Area_Frame::Text_Freq_LostFocus);
  Text_Freq->set_key_filter([this](int key) { return Text_Freq_KeyPress(key); });
}

// The settings lists in the order a show sets them, with their byte of the settings row.
Area_Frame::Setting Area_Frame::Settings(int k) const {
  // Rebuilt from the current members on every call; k runs from 0 to 7, and the bytes run from
  // S_info at 4 to step at 11.
  const std::array<Setting, 8> settings{{{Combo_S_info, 4},
                                         {Combo_Spmute, 5},
                                         {Combo_Optsig, 6},
                                         {Combo_Scr, 7},
                                         {Combo_wn, 8},
                                         {Combo_txp, 9},
                                         {Combo_sft_d, 10},
                                         {Combo_step, 11}}};
  return settings[k];
}

void Area_Frame::Load(bool chinese) {
  chinese_ = chinese;
  const bool a = side_ == Side::A_C;
  // A_C shows areas 0 and 2 (A and C), and B_D shows areas 1 and 3 (B and D).
  const int first = a ? 0 : 1, second = a ? 2 : 3;
  // The frame starts on area A (B); the first show follows from the window.
  Option_Select_First->setChecked(true);
  setTitle(QString::fromUtf8(chinese ? Area_Captions[first].frame.chinese : Area_Captions[first].frame.english));
  Option_Select_First->setText(
      QString::fromUtf8(chinese ? Area_Captions[first].option.chinese : Area_Captions[first].option.english));
  Option_Select_Second->setText(
      QString::fromUtf8(chinese ? Area_Captions[second].option.chinese : Area_Captions[second].option.english));
  for (size_t i = 0; i < labels_.size(); ++i)
    labels_[i]->setText(QString::fromUtf8(chinese ? Rows[i].caption.chinese : Rows[i].caption.english));

  for (const Row& row : Rows) {
    if (row.role == Role::Freq) continue;
    // Each list is emptied before it is refilled in the chosen language, so a second Load does not
    // add its entries twice.
    auto* list = findChild<Cell_List_Box*>(QString::fromLatin1(row.control.of(side_)));
    list->clear_list();
    for (const QString& item : Option_List_Items(list->objectName(), chinese)) list->add_item(item);
  }
}

void Area_Frame::Window_Closing() { Text_Freq->mute_lost_focus(); }

int Area_Frame::Shown_Area() const {
  const bool first = Option_Select_First->isChecked();
  // For example, Frame_B with its second button checked shows area 3 (D). With neither button
  // checked it also counts as the second.
  return side_ == Side::A_C ? (first ? 0 : 2) : (first ? 1 : 3);
}

int Area_Frame::Freq_Row() const { return Area_Freq_Row(Shown_Area()); }
int Area_Frame::Set_Row() const { return Area_Set_Row(Shown_Area()); }

void Area_Frame::Show_Area() {
  const int freq_row = Freq_Row(), set_row = Set_Row();
  // Frequency digits and a CTCSS tone are only shown; everything else is stored back.
  Text_Freq->set_text(Area_Freq_Text(freq_row));
  Combo_Offset->set_list_index(Offset_Item_Of(freq_row));
  Show_Tone(0, Combo_r_ctdcs);
  Show_Tone(2, Combo_t_ctdcs);
  for (int k = 0; k < 8; ++k) {
    const Setting s = Settings(k);
    const int last = s.list->list_count() - 1;
    // A stored byte outside the list is drawn at the list's last entry, so a 7 with three entries
    // selects index 2.
    s.list->set_list_index(std::clamp<int>(Memory.Radio_Image[set_row][s.byte], 0, last));
  }
}

void Area_Frame::Show_Tone(int byte, Cell_List_Box* list) {
  // The tone is a byte pair, low then high. Tone_Code_To_Position gives its place in the list, or
  // a negative value when it has none.
  const int low = Memory.Radio_Image[Set_Row()][byte], high = Memory.Radio_Image[Set_Row()][byte + 1];
  const int position = Tone_Code_To_Position(low, high);
  if (position >= 0) {
    list->set_list_index(position);
    return;
  }
  // A CTCSS value is shown as its text, listed or not; a DCS number past the list as nothing.
  list->set_text(high != 0 ? QString::fromStdString(Ctcss_Code_Text(low, high)) : QString());
}

void Area_Frame::Option_Select_Click(bool second) {
  QRadioButton* button = second ? Option_Select_Second : Option_Select_First;
  if (!button->isChecked()) return;
  const Bilingual& caption = Area_Captions[Shown_Area()].frame;
  setTitle(QString::fromUtf8(chinese_ ? caption.chinese : caption.english));
  Show_Area();
}

void Area_Frame::Setting_Click(int byte, Cell_List_Box* list) {
  if (list->list_index() < 0) return;
  Memory.Radio_Image[Set_Row()][byte] = static_cast<Cell>(list->list_index());
}

void Area_Frame::Tone_Click(int byte, Cell_List_Box* list) {
  const int row = Set_Row();
  // Both bytes are zeroed first, so an index that yields no code leaves the pair at 0 and 0.
  Memory.Radio_Image[row][byte] = 0;
  Memory.Radio_Image[row][byte + 1] = 0;
  if (const auto code = Tone_Index_To_Code(list->list_index())) {
    Memory.Radio_Image[row][byte] = static_cast<Cell>(code->low);
    Memory.Radio_Image[row][byte + 1] = static_cast<Cell>(code->high);
  }
}

void Area_Frame::Offset_Click() {
  const int index = Combo_Offset->list_index();
  if (index < 0) return;
  const auto digits = Offset_Item_Digits(index);
  // The item's six digits go into bytes 8 to 13 of the frequency row, after the eight frequency
  // digits in bytes 0 to 7.
  for (int k = 0; k < 6; ++k) Memory.Radio_Image[Freq_Row()][8 + k] = static_cast<Cell>(digits[k]);
}

void Area_Frame::Text_Freq_Change() {
  // The key filter stops digits at nine characters but still lets a '.' through. So '123.45678'
  // followed by '.' reaches ten and is refused here: the box is emptied and takes the focus back.
  if (Text_Freq->text().size() < 10) return;
  Warning_Box(Text_Freq_Too_Long, Title_Operate_prompt_lower_p, this);
  Text_Freq->set_text(QString());
  Text_Freq->setFocus();
}

int Area_Frame::Text_Freq_KeyPress(int key) {
  const QString t = Trim_Blanks_Through_Utf8(Text_Freq->text());
  // A leading '.' is refused, while backspace (8) and any later '.' pass at any length.
  if (key == '.' && t.isEmpty()) return 0;
  if (key == 8 || key == '.') return key;
  // Any other non-digit is refused with 0, and so is a digit once the trimmed text has nine
  // characters.
  if (key < '0' || key > '9') return 0;
  if (t.size() > 8) return 0;
  return key;
}

// The only place where the working frequency is stored: as the focus leaves, into the area
// shown then. The message and the focus back follow once the focus has arrived elsewhere.
void Area_Frame::Text_Freq_LostFocus() {
  double f = Leading_Number(Text_Freq->text().toStdString());
  // When Freq_In_Band answers 255, the typed value is replaced by Reset_Frequency's text before
  // anything is stored.
  const bool out_of_band = Freq_In_Band(Memory, f) == 255;
  if (out_of_band) {
    Text_Freq->set_text(Reset_Frequency());
    f = Leading_Number(Text_Freq->text().toStdString());
  }
  // Area_Freq_On_Grid_In_Band gives both the text the box shows and the eight digits stored in
  // bytes 0 to 7 of the frequency row.
  const Area_Freq on_grid = Area_Freq_On_Grid_In_Band(f);
  Text_Freq->set_text(on_grid.text);
  const int row = Freq_Row();
  for (int k = 0; k < 8; ++k) Memory.Radio_Image[row][k] = static_cast<Cell>(on_grid.digits[k]);
  Show_Area();
  if (out_of_band) {
    Text_Freq->after_leave([this] {
      Warning_Box(QString::fromUtf8(Text_Freq_Out_Of_Band), QString::fromUtf8(Title_Chinese), this);
      return true;
    });
  }
}

// A refused frequency gives way to the one the area holds, so nothing is lost; an area
// without a valid frequency takes the first band's lower edge. (A fixed reset of 0.025 MHz
// would store a frequency that is itself outside every band.)
QString Area_Frame::Reset_Frequency() const {
  const int row = Freq_Row();
  bool digits = true;
  // The stored frequency is reused only when all eight bytes are digits from 0 to 9 and
  // Freq_In_Band gives 0 for it.
  for (int k = 0; k < 8; ++k) digits = digits && Memory.Radio_Image[row][k] >= 0 && Memory.Radio_Image[row][k] <= 9;
  if (digits) {
    const QString stored = Area_Freq_Text(row);
    if (Freq_In_Band(Memory, Leading_Number(stored.toStdString())) == 0) return stored;
  }
  // Otherwise each band's lower edge, tried from A to D, is floored and given .02500. A lower edge
  // of 136.0 yields 136.02500, which is taken if Freq_In_Band gives 0 for it.
  for (double low : {Memory.Band_A_Low, Memory.Band_B_Low, Memory.Band_C_Low, Memory.Band_D_Low}) {
    const QString text = QString::number(static_cast<int>(Floor(low))) + QStringLiteral(".02500");
    if (Freq_In_Band(Memory, Leading_Number(text.toStdString())) == 0) return text;
  }
  // When no band passes, area A's form is returned without a check.
  return QStringLiteral("%1.02500").arg(static_cast<int>(Floor(Memory.Band_A_Low)));
}
