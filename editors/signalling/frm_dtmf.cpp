/*
 * Builds the DTMF editor window from control tables and loops, then binds each control to one byte
 * or row of the radio image, so each edit goes straight into Memory.Radio_Image. Show_dtmf runs
 * the other way and reads the rows back into the controls. Because the handlers are connected
 * first, its changes pass through the same store paths. All rows are computed from the two page
 * numbers: the encode half holds the send codes and, in its last row, the timings; the decode half
 * holds the function and ID codes and, in its last row, the settings.
 */
#include "editors/signalling/frm_dtmf.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <initializer_list>
#include <span>
#include <utility>

#include "editors/signalling/sig_controls.h"
#include "editors/signalling/sig_transfer.h"
#include "image/char_codes.h"
#include "image/radio_memory.h"
#include "image/signal_regions.h"
#include "image/text_helpers.h"
#include "platform/heading_label.h"
#include "platform/mdi_windows.h"
#include "platform/message_box.h"
#include "platform/screen_size.h"
#include "platform/text_trim.h"
#include "platform/window_actions.h"

namespace {

// High bytes of the radio addresses of the two halves of the region; every row is
// computed from them.
constexpr int Enc_Page = 41;  // 0x2900
constexpr int Dec_Page = 42;  // 0x2A00

// The last row of each half: 16*41+15 = 671 holds the on and off times, and 16*42+15 = 687 holds
// the decode settings.
constexpr int Time_Row = 16 * Enc_Page + 15;
// Bytes of row 687: 0 is the ID control enable, 1 the master rights, 2 the vice rights, 3 the RX
// and TX disable bits, 4 the group code, 5 the space code, 6 the delay index and 7 the reset
// index.
constexpr int Setting_Row = 16 * Dec_Page + 15;
// One byte per DTMF character, so a code row holds at most sixteen characters.
constexpr int Code_Bytes = 16;

constexpr Bilingual Caption{"DTMF Encode/Decode ", "DTMF 编解码参数编辑"};
using Row = Control_Row<frm_dtmf>;
using W = frm_dtmf;

// The encode frame's headings; the fifteen code rows follow them.
constexpr Row Encode_Head[] = {
    {&W::Frame_Encode, nullptr, {120, 120, 5415, 4695}, {"DTMF Encode", "DTMF 编码"}},
    {&W::Label_encode_xh, &W::Frame_Encode, {240, 480, 855, 255}, {"Number", "编码码组"}, Centred},
    {&W::Label_tx_encode, &W::Frame_Encode, {1080, 480, 1455, 255}, {" Code ", "发送编码"}, Centred},
};
// Code row i sits at 840 + 240*i twips inside the encode frame; the fifteenth, i = 14, spans
// 4200..4440, within the frame's 4695 height.
constexpr int Code_Top = 840, Code_Height = 240;

// The send timings, the state and the control IDs; the rights boxes follow them.
constexpr Row Timings_And_Ids[] = {
    {&W::Label_dtmf_ontime, &W::Frame_Encode, {2760, 840, 2535, 255}, {"DTMF Speed (On Time)", "发码持续时间（MS）"}},
    {&W::Combo_Enc_ys1, &W::Frame_Encode, {2760, 1110, 1335, 315}},
    {&W::Label_dtmf_offtime, &W::Frame_Encode, {2760, 1680, 2535, 255}, {"DTMF Speed (Off Time)", "发码间断时间（MS）"}},
    {&W::Combo_Enc_ys2, &W::Frame_Encode, {2760, 1950, 1335, 315}},
    {&W::Frame_State, &W::Frame_Encode, {2760, 2760, 2535, 1215}, {"State", "本机状态"}},
    {&W::Check_RX, &W::Frame_State, {240, 360, 2175, 300}, {"RX Disable", "接收禁止"}},
    {&W::Check_TX, &W::Frame_State, {240, 780, 2175, 300}, {"TX Disable", "发射禁止"}},

    {&W::Frame_Decode, nullptr, {5760, 120, 7695, 4695}, {"DTMF Decode", "DTMF 解码"}},
    {&W::Frame_Ctrl, &W::Frame_Decode, {120, 240, 7455, 1695}, {"Control ID code and control right", "控制ID码及控制权限"}},
    {&W::Check_Ctrl_En, &W::Frame_Ctrl, {120, 270, 7215, 300},
     {"Function Control by master and vice ID code", "接受主副ID控制"}},
    // In English the five rights headings are staggered over two labels; their words are
    // placed over the rights boxes (Set_Rights_Headings), not by their blanks.
    {&W::Label_xcjtyyybkj_2, &W::Frame_Ctrl, {2760, 600, 4575, 255},
     {"      Inspection             Stun                 Revive ", ""}},
    {&W::Label_xcjtyyybkj_1, &W::Frame_Ctrl, {2760, 840, 4575, 255},
     {"              Monitor                Kill", "巡查      监听     遥晕     遥毙      开机 "}},
    {&W::Label_PID, &W::Frame_Ctrl, {60, 1110, 1575, 255}, {"Master Control ID", "主控ID码"}, Centred},
    {&W::Text_MID, &W::Frame_Ctrl, {1680, 1080, 855, 285}, {}, Centred},
    {&W::Label_SID, &W::Frame_Ctrl, {60, 1410, 1575, 255}, {"Vice Control ID", "副控ID码"}, Centred},
    {&W::Text_SID, &W::Frame_Ctrl, {1680, 1380, 855, 285}, {}, Centred},
};
// Rights box k of either line stands at 3240 + 840*k twips: 3240 for k = 0, up to 6600 for k = 4.
constexpr int Right_Left = 3240, Right_Step = 840;

// The remote-function codes and the decode lists.
constexpr Row Decode_Codes[] = {
    {&W::Frame_jm, &W::Frame_Decode, {120, 2040, 7455, 1455}},
    {&W::Label_xc, &W::Frame_jm, {120, 255, 1095, 255}, {"Inspection", "巡 查 码"}},
    {&W::Text_XC, &W::Frame_jm, {1320, 240, 1455, 285}, {}, Centred},
    {&W::Label_jt, &W::Frame_jm, {3840, 255, 1095, 255}, {"Monitor", "监 听 码"}},
    {&W::Text_JT, &W::Frame_jm, {5040, 240, 1455, 285}, {}, Centred},
    {&W::Label_bj, &W::Frame_jm, {120, 675, 1095, 255}, {"Alarm", "报 警 码"}},
    {&W::Text_BJ, &W::Frame_jm, {1320, 660, 1455, 285}, {}, Centred},
    {&W::Label_yy, &W::Frame_jm, {3840, 675, 1095, 255}, {"Stun", "遥 晕 码"}},
    {&W::Text_YY, &W::Frame_jm, {5040, 660, 1455, 285}, {}, Centred},
    {&W::Label_yb, &W::Frame_jm, {120, 1095, 1095, 255}, {"Kill", "遥 毙 码"}},
    {&W::Text_YB, &W::Frame_jm, {1320, 1080, 1455, 285}, {}, Centred},
    {&W::Label_kj, &W::Frame_jm, {3840, 1095, 1095, 255}, {"Revive", "开 机 码"}},
    {&W::Text_KJ, &W::Frame_jm, {5040, 1080, 1455, 285}, {}, Centred},
    {&W::Label_Group_code, &W::Frame_Decode, {120, 3660, 1335, 255}, {"Group Code", "群呼码"}},
    {&W::Combo_Dec_qh, &W::Frame_Decode, {1500, 3630, 975, 315}},
    {&W::Label_Reset_Time, &W::Frame_Decode, {3360, 3660, 2535, 255}, {"Reset Time(ms)", "复位时间(ms)"}},
    {&W::Combo_Dec_Res_Time, &W::Frame_Decode, {6000, 3630, 1215, 315}},
    {&W::Label_Dec_Space_Code, &W::Frame_Decode, {120, 4140, 1335, 255}, {"Space Code", "码组间隔码"}},
    {&W::Combo_Dec_Space_Code, &W::Frame_Decode, {1500, 4110, 975, 315}},
    {&W::Label_Rece_End_ProcDelay, &W::Frame_Decode, {3360, 4080, 2535, 375},
     {"Delay processing time (ms)", "收码结束延迟处理时间(ms)"}, Wrapped},
    {&W::Combo_Dec_Proc_Ys, &W::Frame_Decode, {6000, 4110, 1215, 315}},
};

// The decode half's code boxes, by row of that half.
constexpr std::pair<Sig_Text_Box* W::*, int> Decode_Code_Boxes[] = {
    {&W::Text_XC, 0}, {&W::Text_JT, 1}, {&W::Text_BJ, 2}, {&W::Text_YY, 3},
    {&W::Text_YB, 4}, {&W::Text_KJ, 5}, {&W::Text_MID, 13}, {&W::Text_SID, 14},
};

// Set_Texts walks these three tables in turn; the controls built by loops are not in them.
constexpr std::span<const Row> Tables[] = {Encode_Head, Timings_And_Ids, Decode_Codes};

// The bar, the count label, the buttons' top, the password label and the password box, in twips;
// Build_Sig_Foot spaces the six buttons itself.
constexpr Sig_Foot_Layout Foot_Layout{
    {120, 5040, 7935, 375}, {8280, 5100, 3495, 255}, 5880, {11280, 6000, 1035, 255}, {12360, 5970, 855, 285}};

// The group-call and space-code lists offer these six, and what they store is the character's code
// through Char_To_Dtmf, not the list index.
const char* const Group_Codes[] = {"*", "#", "A", "B", "C", "D"};

// The characters of a code row in byte order; bytes without a character add nothing.
QString Code_Row_Text(int row) {
  QString text;
  for (int c = 0; c < Code_Bytes; ++c) text += QString::fromStdString(Dtmf_To_Char(Image_Byte(row, c)));
  return text;
}

// The row := sixteen 255, then the code of each character of the trimmed text from byte 0.
// A pasted text longer than the row keeps its first sixteen characters.
void Store_Code_Row(int row, const QString& text) {
  for (int c = 0; c < Code_Bytes; ++c) Memory.Radio_Image[row][c] = Dtmf_None;
  // Blanks are trimmed before the characters are counted, so leading or trailing blanks take no
  // bytes.
  const QString trimmed = Trim_Blanks_Through_Utf8(text);
  int p = 0;
  for (char32_t ch : trimmed.toUcs4()) {
    if (p == Code_Bytes) break;
    Memory.Radio_Image[row][p++] = static_cast<Cell>(Char_To_Dtmf(QString::fromUcs4(&ch, 1).toStdString()));
  }
}

// The keys a code box accepts: the digits, A to D in either case, * and #, and key code 13
// (Enter).
bool Code_Key(int code) {
  return (code >= '0' && code <= '9') || (code >= 'a' && code <= 'd') || (code >= 'A' && code <= 'D') ||
         code == '*' || code == '#' || code == 13;
}

void Set_Bit(int row, int col, int mask, bool on) {
  // Sets or clears only the mask's bits. For example, byte 22 (10110) with mask 4 cleared gives 18
  // (10010), and set again gives 22.
  Memory.Radio_Image[row][col] = static_cast<Cell>(on ? (Image_Byte(row, col) | mask) : (Image_Byte(row, col) & (255 - mask)));
}

}  // namespace

frm_dtmf::frm_dtmf(QWidget* parent) : QWidget(parent) {
  // A top-level window with a title, a system menu, and minimize and close buttons, but no
  // maximize button.
  setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                 Qt::WindowCloseButtonHint);
  Build_Controls();
  // Made after Build_Controls because the transfer is handed ProgressBar1 and Label_tr_count,
  // which Build_Sig_Foot creates. It is also given Show_dtmf to call back.
  transfer_ = Make_Sig_Transfer(Member_Dtmf, this, ProgressBar1, Label_tr_count, [this] { Show_dtmf(); });

  // Load, in its order.
  Set_Size_And_Place();
  Set_Texts();
  // The lists are filled before Show_dtmf selects their entries by index. The handlers are
  // connected before it, so the values it shows are stored as edits would be.
  Fill_Lists_dtmf();
  Connect_Handlers();
  Show_dtmf();
  // Each activation re-reads the image, so changes made to it elsewhere show here.
  On_Window_Activate(this, [this] { Show_dtmf(); });
}

// The controls outlive the window's own members while they are destroyed: no edit handler
// may run by then.
frm_dtmf::~frm_dtmf() {
  for (Sig_Text_Box* box : findChildren<Sig_Text_Box*>()) box->blockSignals(true);
}

bool frm_dtmf::Busy() const { return transfer_->Busy(); }

void frm_dtmf::Build_Controls() {
  // A size in twips; Set_Size_And_Place keeps it when there is no main window.
  resize(Twips_To_Pixels(13695), Twips_To_Pixels(6900));
  Build_Control_Table(*this, Encode_Head);
  for (int i = 0; i < 15; ++i) {
    const int top = Code_Top + Code_Height * i;
    Place_Control(Make_Control(Label_xh[i], Frame_Encode), {240, top, 855, Code_Height}, Boxed | Centred);
    Place_Control(Make_Control(Text_tx_Encode[i], Frame_Encode), {1080, top, 1455, Code_Height}, Centred);
  }
  Build_Control_Table(*this, Timings_And_Ids);
  for (int k = 0; k < 5; ++k) {
    Place_Control(Make_Control(Check_M[k], Frame_Ctrl), {Right_Left + Right_Step * k, 1110, 300, 255});
    Place_Control(Make_Control(Check_S[k], Frame_Ctrl), {Right_Left + Right_Step * k, 1410, 300, 255});
  }
  Build_Control_Table(*this, Decode_Codes);

  // Foot()'s fields refer to this window's own members, so this call sets ProgressBar1 and the
  // buttons that the next line and the transfer use.
  Build_Sig_Foot(this, Foot(), Foot_Layout);
  ProgressBar1->hide();

  // Each Code_Box pairs a text box with its image row. Connect_Handlers and Show_dtmf both walk
  // this list, which holds the encode boxes first.
  for (int i = 0; i < 15; ++i) code_boxes_.push_back({Text_tx_Encode[i], Dtmf_Send_Row(i)});
  // Decode rows are 672 plus the row within the half: the function codes take 672..677, and the
  // master and vice IDs take 685 and 686.
  for (const auto& [box, row] : Decode_Code_Boxes) code_boxes_.push_back({this->*box, 16 * Dec_Page + row});
}

void frm_dtmf::Set_Size_And_Place() {
  const auto main = Main_Window_Twips();
  if (!main) return;
  // For example, a main window of 14000 by 9300 twips gives 10000 by 6000.
  const int width = int(main->width / 1.4), height = int(main->height / 1.55);
  Set_Window_Centred(this, main->scale_width, main->scale_height, width, height);
}

void frm_dtmf::Set_Texts() {
  setWindowTitle(Caption.text());
  for (std::span<const Row> rows : Tables) Set_Control_Texts(*this, rows);
  Set_Sig_Foot_Texts(Foot());
  // Last, because the accessible names it builds read Label_PID's and Label_SID's texts, which the
  // tables above have just set.
  Set_Rights_Headings();
}

void frm_dtmf::Set_Rights_Headings() {
  // Collects the master line's boxes for the given indices; a heading's words are placed over
  // these columns.
  const auto columns = [this](std::initializer_list<int> ks) {
    QList<QWidget*> boxes;
    for (int k : ks) boxes << Check_M[k];
    return boxes;
  };
  // The vice line's boxes stand under the master line's.
  if (Language.Lang_Chinese) {
    // In Chinese, all five words sit on the lower label and the upper label takes no columns.
    Label_xcjtyyybkj_2->set_columns({});
    Label_xcjtyyybkj_1->set_columns(columns({0, 1, 2, 3, 4}));
  } else {
    // In English, the upper label takes columns 0, 2 and 4 and the lower takes 1 and 3, matching
    // the staggered texts.
    Label_xcjtyyybkj_2->set_columns(columns({0, 2, 4}));
    Label_xcjtyyybkj_1->set_columns(columns({1, 3}));
  }
  // The frame's caption alone would name all ten boxes alike: each is named by its line and
  // its heading.
  for (int k = 0; k < 5; ++k) {
    // The upper label's word is tried first, then the lower's. English k = 1 finds nothing above
    // and takes the lower word, so the box is named Label_PID's text, a colon, then that word.
    QString heading = Label_xcjtyyybkj_2->word_over(Check_M[k]);
    if (heading.isEmpty()) heading = Label_xcjtyyybkj_1->word_over(Check_M[k]);
    Check_M[k]->setAccessibleName(Label_PID->text() + QStringLiteral(": ") + heading);
    Check_S[k]->setAccessibleName(Label_SID->text() + QStringLiteral(": ") + heading);
  }
}

void frm_dtmf::Fill_Lists_dtmf() {
  for (Cell_List_Box* list : {Combo_Enc_ys1, Combo_Enc_ys2}) {
    list->clear_list();
    // 196 entries: list index k stands for 50 + 10k ms, and the index, not the milliseconds, is
    // what gets stored.
    for (int ms = 50; ms <= 2000; ms += 10) list->add_item(QString::number(ms));
  }
  for (Cell_List_Box* list : {Combo_Dec_qh, Combo_Dec_Space_Code}) {
    list->clear_list();
    for (const char* code : Group_Codes) list->add_item(QString::fromLatin1(code));
  }
  Combo_Dec_Proc_Ys->clear_list();
  // 40 entries: index 0 is 100 ms and index 39 is 4000 ms.
  for (int ms = 100; ms <= 4000; ms += 100) Combo_Dec_Proc_Ys->add_item(QString::number(ms));
  Combo_Dec_Res_Time->clear_list();
  // 200 entries from 100 to 20000 ms, so the stored index stays below 200 and fits in a byte.
  for (int ms = 100; ms <= 20000; ms += 100) Combo_Dec_Res_Time->add_item(QString::number(ms));
  // Row numbers 1..15 beside the code boxes.
  for (int i = 0; i < 15; ++i) Label_xh[i]->setText(QString::number(i + 1));
}

void frm_dtmf::Connect_Handlers() {
  for (const Code_Box& code : code_boxes_) {
    Sig_Text_Box* box = code.box;
    const int row = code.row;
    // Every change, whether typed or set by Show_dtmf, rewrites the whole row.
    connect(box, &QLineEdit::textChanged, this, [row](const QString& text) { Store_Code_Row(row, text); });
    // Sixteen characters at most, one per byte of the row; Backspace never passes.
    box->set_key_filter([box](int key) {
      // A return of 0 drops the key.
      if (!Code_Key(key)) return 0;
      // Once the trimmed text holds sixteen characters, every key is dropped, Enter included.
      if (Trimmed(box->text().toStdString()).size() > Code_Bytes - 1) return 0;
      return key;
    });
    // Leaving the box re-shows every control from the image, so the box then shows the row as
    // Code_Row_Text reads it back.
    connect(box, &Sig_Text_Box::lost_focus, this, [this] { Show_dtmf(); });
  }

  connect(Check_Ctrl_En, &QCheckBox::toggled, this, [this](bool on) {
    // Byte 0 of the settings row: 1 when enabled, 0 when disabled.
    Memory.Radio_Image[Setting_Row][0] = on ? 1 : 0;
    Enable_Ids(on);
  });
  for (int k = 0; k < 5; ++k) {
    // Right k is bit k, with the master rights in byte 1 and the vice rights in byte 2. For
    // example, k = 3 uses mask 8.
    connect(Check_M[k], &QCheckBox::toggled, this, [k](bool on) { Set_Bit(Setting_Row, 1, 1 << k, on); });
    connect(Check_S[k], &QCheckBox::toggled, this, [k](bool on) { Set_Bit(Setting_Row, 2, 1 << k, on); });
  }
  // Byte 3: bit 0 is RX disable and bit 1 is TX disable.
  connect(Check_RX, &QCheckBox::toggled, this, [](bool on) { Set_Bit(Setting_Row, 3, 1, on); });
  connect(Check_TX, &QCheckBox::toggled, this, [](bool on) { Set_Bit(Setting_Row, 3, 2, on); });

  const auto index_store = [this](Cell_List_Box* list, int row, int col) {
    connect(list, &Cell_List_Box::clicked, this, [list, row, col] {
      // Stores the picked index, not the shown value: 100 ms in the delay list is stored as 0.
      Memory.Radio_Image[row][col] = static_cast<Cell>(list->list_index());
    });
  };
  // Time-row bytes 0 and 1 hold the on and off time indices; settings bytes 6 and 7 hold the delay
  // and reset indices.
  index_store(Combo_Enc_ys1, Time_Row, 0);
  index_store(Combo_Enc_ys2, Time_Row, 1);
  index_store(Combo_Dec_Proc_Ys, Setting_Row, 6);
  index_store(Combo_Dec_Res_Time, Setting_Row, 7);
  const auto code_store = [this](Cell_List_Box* list, int col) {
    connect(list, &Cell_List_Box::clicked, this, [list, col] {
      // These two lists store the character's DTMF code instead of the list index.
      Memory.Radio_Image[Setting_Row][col] = static_cast<Cell>(Char_To_Dtmf(list->text().toStdString()));
    });
  };
  code_store(Combo_Dec_qh, 4);
  code_store(Combo_Dec_Space_Code, 5);

  // Default leaves the bar and its label as they are.
  Connect_Sig_Buttons(this, *transfer_, Foot(), [this] {
    // This runs only when Connect_Sig_Buttons finds no transfer busy. It loads the defaults into
    // the image and re-shows them.
    Dtmf_Default_Load(Memory.Radio_Image);
    Show_dtmf();
  });
}

void frm_dtmf::Show_dtmf() {
  for (int i = 0; i < 15; ++i) Text_tx_Encode[i]->setText(Code_Row_Text(Dtmf_Send_Row(i)));
  // A byte above the list's last index selects the last entry. For example, 250 in the 196-entry
  // on-time list shows 2000 ms.
  Select_Clamped_To_List(Combo_Enc_ys1, Image_Byte(Time_Row, 0));
  Select_Clamped_To_List(Combo_Enc_ys2, Image_Byte(Time_Row, 1));
  for (const Code_Box& code : code_boxes_)
    if (code.row >= 16 * Dec_Page) code.box->setText(Code_Row_Text(code.row));
  Check_Ctrl_En->setChecked(Image_Byte(Setting_Row, 0) != 0);
  // Each box stores as it changes, so the bytes are read before the boxes are cleared.
  const int master = Image_Byte(Setting_Row, 1), vice = Image_Byte(Setting_Row, 2);
  // Each setChecked that changes a box stores its bit through the toggled handler, so bits 0..4
  // end as they were read.
  for (int k = 0; k < 5; ++k) Check_M[k]->setChecked(false);
  for (int k = 0; k < 5; ++k)
    if (master & (1 << k)) Check_M[k]->setChecked(true);
  for (int k = 0; k < 5; ++k) Check_S[k]->setChecked(false);
  for (int k = 0; k < 5; ++k)
    if (vice & (1 << k)) Check_S[k]->setChecked(true);
  const int state = Image_Byte(Setting_Row, 3);
  Check_RX->setChecked(state & 1);
  Check_TX->setChecked(state & 2);
  // Shown without picking an entry, so nothing is stored.
  Combo_Dec_qh->set_text(QString::fromStdString(Dtmf_To_Char(Image_Byte(Setting_Row, 4))));
  Combo_Dec_Space_Code->set_text(QString::fromStdString(Dtmf_To_Char(Image_Byte(Setting_Row, 5))));
  Select_Clamped_To_List(Combo_Dec_Proc_Ys, Image_Byte(Setting_Row, 6));
  Select_Clamped_To_List(Combo_Dec_Res_Time, Image_Byte(Setting_Row, 7));
  // toggled fires only on a change. When Check_Ctrl_En already matched the image, its handler did
  // not run, and this call keeps the ID controls in step.
  Enable_Ids(Check_Ctrl_En->isChecked());
}

void frm_dtmf::Enable_Ids(bool enabled) {
  // Disabling leaves the stored IDs and rights bytes as they are.
  Text_MID->setEnabled(enabled);
  Text_SID->setEnabled(enabled);
  for (int k = 0; k < 5; ++k) {
    Check_M[k]->setEnabled(enabled);
    Check_S[k]->setEnabled(enabled);
  }
}

Sig_Foot frm_dtmf::Foot() {
  return {ProgressBar1,  Label_tr_count, Command_read,   Command_write,  Command_def,
          Command_Save,  Command_Open,   Command_close,  Label_PassWord, Text_PassWord};
}

void frm_dtmf::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // A fixed single border: the size the load gave stays.
  if (!fixed_) {
    fixed_ = true;
    Window_Frame(this)->setFixedSize(Window_Frame(this)->size());
  }
}

void frm_dtmf::closeEvent(QCloseEvent* event) {
  // Warned, not refused: the transfer ends with the window.
  transfer_->Engine().warn_if_busy(Text_Unload_Busy);
  // The transfer is stopped after the warning, and the close is then accepted in every case.
  transfer_->Stop();
  event->accept();
}
