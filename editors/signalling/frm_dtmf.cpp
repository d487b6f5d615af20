#include "editors/signalling/frm_dtmf.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>

#include "editors/signalling/sig_controls.h"
#include "editors/signalling/sig_transfer.h"
#include "image/char_codes.h"
#include "image/shared_tables.h"
#include "image/signal_regions.h"
#include "image/text_helpers.h"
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

constexpr int Time_Row = 16 * Enc_Page + 15;
constexpr int Setting_Row = 16 * Dec_Page + 15;
constexpr int Code_Bytes = 16;

constexpr Bilingual Caption{"DTMF Encode/Decode ", "DTMF 编解码参数编辑"};
constexpr Bilingual Text_Frame_Encode{"DTMF Encode", "DTMF 编码"};
constexpr Bilingual Text_Label_encode_xh{"Number", "编码码组"};
constexpr Bilingual Text_Label_tx_encode{" Code ", "发送编码"};
constexpr Bilingual Text_Label_dtmf_ontime{"DTMF Speed (On Time)", "发码持续时间（MS）"};
constexpr Bilingual Text_Label_dtmf_offtime{"DTMF Speed (Off Time)", "发码间断时间（MS）"};
constexpr Bilingual Text_Label_Group_code{"Group Code", "群呼码"};
constexpr Bilingual Text_Frame_State{"State", "本机状态"};
constexpr Bilingual Text_Check_RX{"RX Disable", "接收禁止"};
constexpr Bilingual Text_Check_TX{"TX Disable", "发射禁止"};
constexpr Bilingual Text_Frame_Decode{"DTMF Decode", "DTMF 解码"};
constexpr Bilingual Text_Label_xc{"Inspection", "巡 查 码"};
constexpr Bilingual Text_Label_jt{"Monitor", "监 听 码"};
constexpr Bilingual Text_Label_bj{"Alarm", "报 警 码"};
constexpr Bilingual Text_Label_yy{"Stun", "遥 晕 码"};
constexpr Bilingual Text_Label_yb{"Kill", "遥 毙 码"};
constexpr Bilingual Text_Label_kj{"Revive", "开 机 码"};
constexpr Bilingual Text_Frame_Ctrl{"Control ID code and control right", "控制ID码及控制权限"};
// In English the five rights headings are staggered over two labels.
constexpr Bilingual Text_Label_xcjtyyybkj_2{"      Inspection             Stun                 Revive ", ""};
constexpr Bilingual Text_Label_xcjtyyybkj_1{"              Monitor                Kill",
                                            "巡查      监听     遥晕     遥毙      开机 "};
constexpr Bilingual Text_Check_Ctrl_En{"Function Control by master and vice ID code", "接受主副ID控制"};
constexpr Bilingual Text_Label_PID{"Master Control ID", "主控ID码"};
constexpr Bilingual Text_Label_SID{"Vice Control ID", "副控ID码"};
constexpr Bilingual Text_Label_Dec_Space_Code{"Space Code", "码组间隔码"};
constexpr Bilingual Text_Label_Reset_Time{"Reset Time(ms)", "复位时间(ms)"};
constexpr Bilingual Text_Label_Rece_End_ProcDelay{"Delay processing time (ms)", "收码结束延迟处理时间(ms)"};

constexpr Sig_Foot_Layout Foot_Layout{
    {120, 5040, 7935, 375}, {8280, 5100, 3495, 255}, 5880, {11280, 6000, 1035, 255}, {12360, 5970, 855, 285}};

const char* const Group_Codes[] = {"*", "#", "A", "B", "C", "D"};

int Byte(int row, int col) { return Radio_Image[row][col]; }

// The characters of a code row in byte order; bytes without a character add nothing.
QString Code_Row_Text(int row) {
  QString text;
  for (int c = 0; c < Code_Bytes; ++c) text += QString::fromStdString(Dtmf_To_Char(Byte(row, c)));
  return text;
}

// The row := sixteen 255, then the code of each character of the trimmed text from byte 0.
// A pasted text longer than the row keeps its first sixteen characters.
void Store_Code_Row(int row, const QString& text) {
  for (int c = 0; c < Code_Bytes; ++c) Radio_Image[row][c] = Dtmf_None;
  const QString trimmed = Trim_Blanks_Through_Utf8(text);
  int p = 0;
  for (char32_t ch : trimmed.toUcs4()) {
    if (p == Code_Bytes) break;
    Radio_Image[row][p++] = static_cast<Cell>(Char_To_Dtmf(QString::fromUcs4(&ch, 1).toStdString()));
  }
}

bool Code_Key(int code) {
  return (code >= '0' && code <= '9') || (code >= 'a' && code <= 'd') || (code >= 'A' && code <= 'D') ||
         code == '*' || code == '#' || code == 13;
}

void Set_Bit(int row, int col, int mask, bool on) {
  Radio_Image[row][col] = static_cast<Cell>(on ? (Byte(row, col) | mask) : (Byte(row, col) & (255 - mask)));
}

}  // namespace

frm_dtmf::frm_dtmf(QWidget* parent) : QWidget(parent) {
  setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                 Qt::WindowCloseButtonHint);
  Build_Controls();
  transfer_ = std::make_unique<Sig_Transfer>(Member_Dtmf, this, ProgressBar1, Label_tr_count, [this] { Show_dtmf(); });

  // Load, in its order.
  Set_Size_And_Place();
  Set_Texts();
  Fill_Lists_dtmf();
  Connect_Handlers();
  Show_dtmf();
  On_Window_Activate(this, [this] { Show_dtmf(); });
}

// The controls outlive the window's own members while they are destroyed: no edit handler
// may run by then.
frm_dtmf::~frm_dtmf() {
  for (Sig_Text_Box* box : findChildren<Sig_Text_Box*>()) box->blockSignals(true);
}

bool frm_dtmf::Busy() const { return transfer_->Busy(); }

void frm_dtmf::Build_Controls() {
  resize(Twips_To_Pixels(13695), Twips_To_Pixels(6900));
  Frame_Encode = new QGroupBox(this);
  Frame_Encode->setGeometry(Twips_Geometry(120, 120, 5415, 4695));
  Label_encode_xh = new QLabel(Frame_Encode);
  Label_encode_xh->setGeometry(Twips_Geometry(240, 480, 855, 255));
  Label_encode_xh->setAlignment(Qt::AlignCenter);
  Label_tx_encode = new QLabel(Frame_Encode);
  Label_tx_encode->setGeometry(Twips_Geometry(1080, 480, 1455, 255));
  Label_tx_encode->setAlignment(Qt::AlignCenter);
  for (int i = 0; i < 15; ++i) {
    Label_xh[i] = new QLabel(Frame_Encode);
    Label_xh[i]->setGeometry(Twips_Geometry(240, 840 + 240 * i, 855, 240));
    Label_xh[i]->setFrameShape(QFrame::Box);
    Label_xh[i]->setAlignment(Qt::AlignCenter);
    Text_tx_Encode[i] = new Sig_Text_Box(Frame_Encode);
    Text_tx_Encode[i]->setGeometry(Twips_Geometry(1080, 840 + 240 * i, 1455, 240));
    Text_tx_Encode[i]->setAlignment(Qt::AlignCenter);
  }
  Label_dtmf_ontime = new QLabel(Frame_Encode);
  Label_dtmf_ontime->setGeometry(Twips_Geometry(2760, 840, 2535, 255));
  Combo_Enc_ys1 = Make_Pick_List(Frame_Encode);
  Combo_Enc_ys1->setGeometry(Twips_Geometry(2760, 1110, 1335, 315));
  Label_dtmf_offtime = new QLabel(Frame_Encode);
  Label_dtmf_offtime->setGeometry(Twips_Geometry(2760, 1680, 2535, 255));
  Combo_Enc_ys2 = Make_Pick_List(Frame_Encode);
  Combo_Enc_ys2->setGeometry(Twips_Geometry(2760, 1950, 1335, 315));
  Frame_State = new QGroupBox(Frame_Encode);
  Frame_State->setGeometry(Twips_Geometry(2760, 2760, 2535, 1215));
  Check_RX = new QCheckBox(Frame_State);
  Check_RX->setGeometry(Twips_Geometry(240, 360, 2175, 300));
  Check_TX = new QCheckBox(Frame_State);
  Check_TX->setGeometry(Twips_Geometry(240, 780, 2175, 300));

  Frame_Decode = new QGroupBox(this);
  Frame_Decode->setGeometry(Twips_Geometry(5760, 120, 7695, 4695));
  Frame_Ctrl = new QGroupBox(Frame_Decode);
  Frame_Ctrl->setGeometry(Twips_Geometry(120, 240, 7455, 1695));
  Check_Ctrl_En = new QCheckBox(Frame_Ctrl);
  Check_Ctrl_En->setGeometry(Twips_Geometry(120, 270, 7215, 300));
  Label_xcjtyyybkj_2 = new QLabel(Frame_Ctrl);
  Label_xcjtyyybkj_2->setGeometry(Twips_Geometry(2760, 600, 4575, 255));
  Label_xcjtyyybkj_1 = new QLabel(Frame_Ctrl);
  Label_xcjtyyybkj_1->setGeometry(Twips_Geometry(2760, 840, 4575, 255));
  Label_PID = new QLabel(Frame_Ctrl);
  Label_PID->setGeometry(Twips_Geometry(60, 1110, 1575, 255));
  Label_PID->setAlignment(Qt::AlignCenter);
  Text_MID = new Sig_Text_Box(Frame_Ctrl);
  Text_MID->setGeometry(Twips_Geometry(1680, 1080, 855, 285));
  Text_MID->setAlignment(Qt::AlignCenter);
  Label_SID = new QLabel(Frame_Ctrl);
  Label_SID->setGeometry(Twips_Geometry(60, 1410, 1575, 255));
  Label_SID->setAlignment(Qt::AlignCenter);
  Text_SID = new Sig_Text_Box(Frame_Ctrl);
  Text_SID->setGeometry(Twips_Geometry(1680, 1380, 855, 285));
  Text_SID->setAlignment(Qt::AlignCenter);
  for (int k = 0; k < 5; ++k) {
    Check_M[k] = new QCheckBox(Frame_Ctrl);
    Check_M[k]->setGeometry(Twips_Geometry(3240 + 840 * k, 1110, 300, 255));
    Check_S[k] = new QCheckBox(Frame_Ctrl);
    Check_S[k]->setGeometry(Twips_Geometry(3240 + 840 * k, 1410, 300, 255));
  }

  Frame_jm = new QGroupBox(Frame_Decode);
  Frame_jm->setGeometry(Twips_Geometry(120, 2040, 7455, 1455));
  QLabel** labels[] = {&Label_xc, &Label_jt, &Label_bj, &Label_yy, &Label_yb, &Label_kj};
  Sig_Text_Box** boxes[] = {&Text_XC, &Text_JT, &Text_BJ, &Text_YY, &Text_YB, &Text_KJ};
  for (int i = 0; i < 6; ++i) {
    const int x = i % 2 == 0 ? 120 : 3840, y = 240 + 420 * (i / 2);
    *labels[i] = new QLabel(Frame_jm);
    (*labels[i])->setGeometry(Twips_Geometry(x, y + 15, 1095, 255));
    *boxes[i] = new Sig_Text_Box(Frame_jm);
    (*boxes[i])->setGeometry(Twips_Geometry(x + 1200, y, 1455, 285));
    (*boxes[i])->setAlignment(Qt::AlignCenter);
  }

  Label_Group_code = new QLabel(Frame_Decode);
  Label_Group_code->setGeometry(Twips_Geometry(120, 3660, 1335, 255));
  Combo_Dec_qh = Make_Pick_List(Frame_Decode);
  Combo_Dec_qh->setGeometry(Twips_Geometry(1500, 3630, 975, 315));
  Label_Reset_Time = new QLabel(Frame_Decode);
  Label_Reset_Time->setGeometry(Twips_Geometry(3360, 3660, 2535, 255));
  Combo_Dec_Res_Time = Make_Pick_List(Frame_Decode);
  Combo_Dec_Res_Time->setGeometry(Twips_Geometry(6000, 3630, 1215, 315));
  Label_Dec_Space_Code = new QLabel(Frame_Decode);
  Label_Dec_Space_Code->setGeometry(Twips_Geometry(120, 4140, 1335, 255));
  Combo_Dec_Space_Code = Make_Pick_List(Frame_Decode);
  Combo_Dec_Space_Code->setGeometry(Twips_Geometry(1500, 4110, 975, 315));
  Label_Rece_End_ProcDelay = new QLabel(Frame_Decode);
  Label_Rece_End_ProcDelay->setGeometry(Twips_Geometry(3360, 4080, 2535, 375));
  Label_Rece_End_ProcDelay->setWordWrap(true);
  Combo_Dec_Proc_Ys = Make_Pick_List(Frame_Decode);
  Combo_Dec_Proc_Ys->setGeometry(Twips_Geometry(6000, 4110, 1215, 315));

  Build_Sig_Foot(this, Foot(), Foot_Layout);
  ProgressBar1->hide();

  for (int i = 0; i < 15; ++i) code_boxes_.push_back({Text_tx_Encode[i], Dtmf_Send_Row(i)});
  code_boxes_.push_back({Text_XC, 16 * Dec_Page + 0});
  code_boxes_.push_back({Text_JT, 16 * Dec_Page + 1});
  code_boxes_.push_back({Text_BJ, 16 * Dec_Page + 2});
  code_boxes_.push_back({Text_YY, 16 * Dec_Page + 3});
  code_boxes_.push_back({Text_YB, 16 * Dec_Page + 4});
  code_boxes_.push_back({Text_KJ, 16 * Dec_Page + 5});
  code_boxes_.push_back({Text_MID, 16 * Dec_Page + 13});
  code_boxes_.push_back({Text_SID, 16 * Dec_Page + 14});
}

void frm_dtmf::Set_Size_And_Place() {
  const auto main = Main_Window_Twips();
  if (!main) return;
  const int width = int(main->width / 1.4), height = int(main->height / 1.55);
  Set_Window_Rect(this, (main->scale_width - width) / 2, (main->scale_height - height) / 2, width, height);
}

void frm_dtmf::Set_Texts() {
  setWindowTitle(Caption.text());
  const std::pair<QWidget*, const Bilingual*> texts[] = {
      {Frame_Encode, &Text_Frame_Encode},     {Label_encode_xh, &Text_Label_encode_xh},
      {Label_tx_encode, &Text_Label_tx_encode}, {Label_dtmf_ontime, &Text_Label_dtmf_ontime},
      {Label_dtmf_offtime, &Text_Label_dtmf_offtime}, {Label_Group_code, &Text_Label_Group_code},
      {Frame_State, &Text_Frame_State},
      {Check_RX, &Text_Check_RX},             {Check_TX, &Text_Check_TX},
      {Frame_Decode, &Text_Frame_Decode},     {Label_xc, &Text_Label_xc},
      {Label_jt, &Text_Label_jt},             {Label_bj, &Text_Label_bj},
      {Label_yy, &Text_Label_yy},             {Label_yb, &Text_Label_yb},
      {Label_kj, &Text_Label_kj},             {Frame_Ctrl, &Text_Frame_Ctrl},
      {Label_xcjtyyybkj_2, &Text_Label_xcjtyyybkj_2}, {Label_xcjtyyybkj_1, &Text_Label_xcjtyyybkj_1},
      {Check_Ctrl_En, &Text_Check_Ctrl_En},   {Label_PID, &Text_Label_PID},
      {Label_SID, &Text_Label_SID},           {Label_Dec_Space_Code, &Text_Label_Dec_Space_Code},
      {Label_Reset_Time, &Text_Label_Reset_Time}, {Label_Rece_End_ProcDelay, &Text_Label_Rece_End_ProcDelay},
  };
  for (const auto& [widget, text] : texts) {
    if (auto* label = qobject_cast<QLabel*>(widget)) label->setText(text->text());
    else if (auto* frame = qobject_cast<QGroupBox*>(widget)) frame->setTitle(text->text());
    else if (auto* button = qobject_cast<QAbstractButton*>(widget)) button->setText(text->text());
  }
  Set_Sig_Foot_Texts(Foot());
}

void frm_dtmf::Fill_Lists_dtmf() {
  for (Cell_List_Box* list : {Combo_Enc_ys1, Combo_Enc_ys2}) {
    list->clear_list();
    for (int ms = 50; ms <= 2000; ms += 10) list->add_item(QString::number(ms));
  }
  for (Cell_List_Box* list : {Combo_Dec_qh, Combo_Dec_Space_Code}) {
    list->clear_list();
    for (const char* code : Group_Codes) list->add_item(QString::fromLatin1(code));
  }
  Combo_Dec_Proc_Ys->clear_list();
  for (int ms = 100; ms <= 4000; ms += 100) Combo_Dec_Proc_Ys->add_item(QString::number(ms));
  Combo_Dec_Res_Time->clear_list();
  for (int ms = 100; ms <= 20000; ms += 100) Combo_Dec_Res_Time->add_item(QString::number(ms));
  for (int i = 0; i < 15; ++i) Label_xh[i]->setText(QString::number(i + 1));
}

void frm_dtmf::Connect_Handlers() {
  for (const Code_Box& code : code_boxes_) {
    Sig_Text_Box* box = code.box;
    const int row = code.row;
    connect(box, &QLineEdit::textChanged, this, [row](const QString& text) { Store_Code_Row(row, text); });
    // Sixteen characters at most, one per byte of the row; Backspace never passes.
    box->set_key_filter([box](int key) {
      if (!Code_Key(key)) return 0;
      if (Trimmed(box->text().toStdString()).size() > Code_Bytes - 1) return 0;
      return key;
    });
    connect(box, &Sig_Text_Box::lost_focus, this, [this] { Show_dtmf(); });
  }

  connect(Check_Ctrl_En, &QCheckBox::toggled, this, [this](bool on) {
    Radio_Image[Setting_Row][0] = on ? 1 : 0;
    Enable_Ids(on);
  });
  for (int k = 0; k < 5; ++k) {
    connect(Check_M[k], &QCheckBox::toggled, this, [k](bool on) { Set_Bit(Setting_Row, 1, 1 << k, on); });
    connect(Check_S[k], &QCheckBox::toggled, this, [k](bool on) { Set_Bit(Setting_Row, 2, 1 << k, on); });
  }
  connect(Check_RX, &QCheckBox::toggled, this, [](bool on) { Set_Bit(Setting_Row, 3, 1, on); });
  connect(Check_TX, &QCheckBox::toggled, this, [](bool on) { Set_Bit(Setting_Row, 3, 2, on); });

  const auto index_store = [this](Cell_List_Box* list, int row, int col) {
    connect(list, &Cell_List_Box::clicked, this, [list, row, col] {
      Radio_Image[row][col] = static_cast<Cell>(list->list_index());
    });
  };
  index_store(Combo_Enc_ys1, Time_Row, 0);
  index_store(Combo_Enc_ys2, Time_Row, 1);
  index_store(Combo_Dec_Proc_Ys, Setting_Row, 6);
  index_store(Combo_Dec_Res_Time, Setting_Row, 7);
  const auto code_store = [this](Cell_List_Box* list, int col) {
    connect(list, &Cell_List_Box::clicked, this, [list, col] {
      Radio_Image[Setting_Row][col] = static_cast<Cell>(Char_To_Dtmf(list->text().toStdString()));
    });
  };
  code_store(Combo_Dec_qh, 4);
  code_store(Combo_Dec_Space_Code, 5);

  // Default leaves the bar and its label as they are.
  Connect_Sig_Buttons(this, *transfer_, Foot(), [this] {
    Dtmf_Default_Load();
    Show_dtmf();
  });
}

void frm_dtmf::Show_dtmf() {
  for (int i = 0; i < 15; ++i) Text_tx_Encode[i]->setText(Code_Row_Text(Dtmf_Send_Row(i)));
  Select_Clamped_To_List(Combo_Enc_ys1, Byte(Time_Row, 0));
  Select_Clamped_To_List(Combo_Enc_ys2, Byte(Time_Row, 1));
  for (const Code_Box& code : code_boxes_)
    if (code.row >= 16 * Dec_Page) code.box->setText(Code_Row_Text(code.row));
  Check_Ctrl_En->setChecked(Byte(Setting_Row, 0) != 0);
  // Each box stores as it changes, so the bytes are read before the boxes are cleared.
  const int master = Byte(Setting_Row, 1), vice = Byte(Setting_Row, 2);
  for (int k = 0; k < 5; ++k) Check_M[k]->setChecked(false);
  for (int k = 0; k < 5; ++k)
    if (master & (1 << k)) Check_M[k]->setChecked(true);
  for (int k = 0; k < 5; ++k) Check_S[k]->setChecked(false);
  for (int k = 0; k < 5; ++k)
    if (vice & (1 << k)) Check_S[k]->setChecked(true);
  const int state = Byte(Setting_Row, 3);
  Check_RX->setChecked(state & 1);
  Check_TX->setChecked(state & 2);
  // Shown without picking an entry, so nothing is stored.
  Combo_Dec_qh->set_text(QString::fromStdString(Dtmf_To_Char(Byte(Setting_Row, 4))));
  Combo_Dec_Space_Code->set_text(QString::fromStdString(Dtmf_To_Char(Byte(Setting_Row, 5))));
  Select_Clamped_To_List(Combo_Dec_Proc_Ys, Byte(Setting_Row, 6));
  Select_Clamped_To_List(Combo_Dec_Res_Time, Byte(Setting_Row, 7));
  Enable_Ids(Check_Ctrl_En->isChecked());
}

void frm_dtmf::Enable_Ids(bool enabled) {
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
  if (Busy()) Warning_Box(Text_Unload_Busy.text(), Title_Operate_prompt_lower_p.text(), this);
  transfer_->Stop();
  event->accept();
}
