/*
 * Builds the channel window, shows the image's channel rows in the grid MSF_Chann, and runs reads
 * and writes of the channel region through the window's own Link_Engine. Construction builds the
 * widgets first, then the cell editor and the engine on top of them, then the button wiring and
 * the activation hook, and only then the load steps. Transfer_Callbacks turns each step and each
 * end of a session into progress, label and message-box updates. A finished read is the one path
 * by which replies reach the image. Clear, Open, Save and Close ask the engine first and are
 * refused while a session runs.
 */
#include "editors/channels/frm_chann.h"

#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>

#include "editors/channels/chann_codec.h"
#include "editors/channels/chann_edit.h"
#include "editors/channels/chann_rows.h"
#include "editors/channels/chann_transfer.h"
#include "image/channel_region.h"
#include "link/link_engine.h"
#include "link/link_settings.h"
#include "link/link_texts.h"
#include "link/protocol.h"
#include "platform/grid.h"
#include "platform/mdi_windows.h"
#include "platform/message_box.h"
#include "platform/password_box.h"
#include "platform/screen_size.h"
#include "platform/window_actions.h"
#include "texts/window_names.h"

namespace {

const Bilingual Caption{"Channel Information", "信道参数编辑"};
const Bilingual Caption_Read{"Read", "读 取"};
const Bilingual Caption_Write{"Write", "写 入"};
const Bilingual Caption_Clear{"Clear", "清 除"};
const Bilingual Caption_Default{"Default", "出厂值"};
const Bilingual Caption_Save{"Save", "保 存"};
const Bilingual Caption_Open{"Open", "打 开"};
const Bilingual Caption_Close{"Close", "关 闭"};
const Bilingual Caption_PassWord{"PassWord", "读写密码"};
const Bilingual Grid_Format{
    "^Channel|^  Band  |^RX Frequency|^TX Frequency|^CTCSS/DCS Dec|^CTCSS/DCS Enc|^TX Power|^ W/N "
    "|^PTT-ID|^BusyLock|^Scan_Add|^SigCode|^Opisug|^Spmute|^SCR|^CH-Name",
    "^信道号|^ 工作频段 |^接收频率(MHZ)|^发射频率(MHZ)|^QT/DQT 解码|^QT/DQT 编码|^发射功率|^信道带宽"
    "|^PTT-ID|^繁忙锁定|^扫描添加|^信令码|^可选信令|^静音方式|^扰频|信 道 名 称"};


// Shown when a read or write ends well: the Text_ pair goes in a message box, and the Label_ pair
// stays in Label_tr_count.
const Bilingual Text_Read_Done{"Complete reading data from the transceiver.", "从对讲机中读取数据完毕 ！"};
const Bilingual Label_Read_Done{"Read Channel Data is Ok ！", "信道数据读出正常 ！"};
const Bilingual Text_Write_Done{"Complete writing the data to transceiver.", "向对讲机写入数据完毕 ！"};
const Bilingual Label_Write_Done{"Channel Data Writed ！", "信道数据写入完毕 ！"};

// The texts the in-cell list shows over a column: the band cell's own text, every tone, or
// the column's entries.
QStringList Cell_List_Entries(int col) {
  // The band column's list offers only Band_Text, so Set_Texts widens that column for this one
  // entry alone.
  if (col == Col_Band) return {Band_Text};
  return col == Col_Rx_Tone || col == Col_Tx_Tone ? Chann_Tone_Entries() : Chann_List_Entries(col);
}

// Places and sizes in twips, as the window was designed.
constexpr int Design_Width = 15330, Design_Height = 8610;
// Button i starts at Button_Left + Button_Step * i twips. Command_Close, at i = 6, starts at 9600
// and ends at 10455, left of the password label at 10920.
constexpr int Button_Left = 960, Button_Step = 1440, Button_Width = 855, Button_Height = 495;

}  // namespace

frm_chann::frm_chann(QWidget* parent) : QWidget(parent) {
  setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                 Qt::WindowCloseButtonHint);
  // The widgets come first because the cell editor takes the grid and both in-cell boxes, and the
  // callbacks and load steps write to the progress bar and label.
  Build_Controls();
  editor_ = new Chann_Cell_Editor(MSF_Chann, Text_Edit, Combo_edit, this);
  link_ = std::make_unique<Link_Engine>(Profile_frm_chann, Transfer_Callbacks(), this);
  Wire_Buttons();
  // Every activation of the window runs Form_Activate, which redraws each row from the image.
  On_Window_Activate(this, [this] { Form_Activate(); });

  // Load, in its order.
  Set_Texts();
  Set_Size_And_Place();
  Text_Edit->hide();
  // Channel_Count + 2 rows: row 0, one row per channel and one spare. With 200 channels that is
  // 202 rows, which Form_Activate cuts to 201.
  MSF_Chann->set_rows(Memory.Channel_Count + 2);
  Number_Rows();
  ProgressBar1->setValue(0);
  Label_tr_count->clear();
  ProgressBar1->hide();
  // The spare row shows image row 200, which belongs to no channel; the first activation
  // drops it again.
  for (int r = 1; r <= Memory.Channel_Count + 1; ++r) Chann_Row_Refresh(*MSF_Chann, r);
}

void frm_chann::Build_Controls() {
  resize(Twips_To_Pixels(Design_Width), Twips_To_Pixels(Design_Height));

  MSF_Chann = new Grid(this);
  MSF_Chann->setGeometry(Twips_Geometry(0, 0, 14295, 6615));
  Text_Edit = new Cell_Text_Box(this);
  Text_Edit->setFrame(false);
  Text_Edit->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  QPalette white = Text_Edit->palette();
  white.setColor(QPalette::Base, Qt::white);
  white.setColor(QPalette::Window, Qt::white);
  Text_Edit->setPalette(white);
  Text_Edit->setAutoFillBackground(true);
  Combo_edit = new Cell_List_Box(this);
  Combo_edit->hide();

  ProgressBar1 = new QProgressBar(this);
  ProgressBar1->setGeometry(Twips_Geometry(120, 6840, 7935, 495));
  ProgressBar1->setRange(0, 100);
  Label_tr_count = new QLabel(this);
  Label_tr_count->setGeometry(Twips_Geometry(8280, 6960, 3975, 255));
  QFont progress_font(QStringLiteral("宋体"));
  progress_font.setPointSizeF(10.5);  // QFont's constructor takes whole points only
  Label_tr_count->setFont(progress_font);

  // Pointers to the members let one loop create each button and store it in its field; the order
  // here fixes each button's left place.
  QPushButton** buttons[] = {&Command_read, &Command_Write, &Command_Clear, &Command_DEF,
                             &Command_save, &Command_open,  &Command_Close};
  for (int i = 0; i < 7; ++i) {
    *buttons[i] = new QPushButton(this);
    (*buttons[i])->setGeometry(Twips_Geometry(Button_Left + Button_Step * i, 7680, Button_Width, Button_Height));
  }
  Label_PassWord = new QLabel(this);
  Label_PassWord->setGeometry(Twips_Geometry(10920, 7800, 1095, 255));
  Label_PassWord->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  Text_PassWord = new QLineEdit(PassWord_Preset(), this);
  Text_PassWord->setGeometry(Twips_Geometry(12240, 7800, 855, 285));
  Show_As_Stars(Text_PassWord);
  Text_PassWord->setAlignment(Qt::AlignCenter);
  Label_chann = new QLabel(this);
  Label_chann->setGeometry(Twips_Geometry(0, 6240, 12735, 375));
  Label_chann->setFrameShape(QFrame::Box);
  Label_chann->setStyleSheet(QStringLiteral("color: yellow"));
  Label_chann->hide();
}

Link_Callbacks frm_chann::Transfer_Callbacks() {
  Link_Callbacks link;
  // Chann_Read_Progress and Chann_Read_Label turn the block number into the bar's 0 to 100 value
  // and into the count text.
  link.read_step = [this](int block_no) {
    ProgressBar1->show();
    ProgressBar1->setValue(Chann_Read_Progress(block_no));
    Label_tr_count->setText(Chann_Read_Label(block_no));
  };
  link.write_step = [this](int block_no) {
    ProgressBar1->show();
    ProgressBar1->setValue(Chann_Write_Progress(block_no));
    Label_tr_count->setText(Chann_Write_Label(block_no));
  };
  // The progress bar and the label keep what the last attempt showed.
  auto failed = [this] {
    Warning_Box(Text_Fail_Connect, Title_Operate_prompt_lower_p, this);
    Write_Status_Panel(2, Text_Fault_Panel.text());
  };
  // The image changes only here, once every reply of the read has come, and only when every
  // reply fits. Each text follows its box: a window closed under its box lives until the box
  // has returned.
  link.read_done = [this, failed](const Link_Replies& replies) {
    // A false result from Rx_To_Chann ends here through the failure path, so Name_Frames_To_Grid
    // runs only after the channel replies have been taken.
    if (!Rx_To_Chann(*MSF_Chann, replies.Rx_Block, replies.Rx_Block2)) {
      failed();
      return;
    }
    Name_Frames_To_Grid(*MSF_Chann, replies.Rx_Block2);
    Warning_Box(Text_Read_Done, Title_Operate_prompt_lower_p, this);
    Label_tr_count->setText(Label_Read_Done.text());
  };
  link.write_done = [this] {
    Warning_Box(Text_Write_Done, Title_Operate_prompt_lower_p, this);
    Label_tr_count->setText(Label_Write_Done.text());
  };
  link.failed = failed;
  return link;
}

void frm_chann::Wire_Buttons() {
  connect(Command_read, &QPushButton::clicked, this, &frm_chann::Command_read_Click);
  connect(Command_Write, &QPushButton::clicked, this, &frm_chann::Command_Write_Click);
  connect(Command_DEF, &QPushButton::clicked, this, &frm_chann::Command_DEF_Click);
  connect(Command_Clear, &QPushButton::clicked, this, &frm_chann::Command_Clear_Click);
  connect(Command_Close, &QPushButton::clicked, this, &frm_chann::Command_Close_Click);
  connect(Command_open, &QPushButton::clicked, this, &frm_chann::Command_open_Click);
  connect(Command_save, &QPushButton::clicked, this, &frm_chann::Command_save_Click);
  // The preset text is not a typed password: only an edit fills the shared table.
  connect(Text_PassWord, &QLineEdit::textChanged, this, [](const QString& text) { PassWord_Box_Change(text); });
}

frm_chann::~frm_chann() = default;

bool frm_chann::Busy() const { return link_->busy(); }

void frm_chann::Command_read_Click() {
  // The region is set before press, so the engine starts from address 0x00 0x00 with this window's
  // Chann_Read_Count().
  link_->set_read_region({0x00, 0x00, Chann_Read_Count()});
  // Only a session that really started resets the progress display; any other result from press
  // leaves it as it was.
  if (link_->press(Link_Direction::Read) == Link_Engine::Start_Result::Started) Started();
}

void frm_chann::Command_Write_Click() {
  link_->set_write_region({0x00, 0x00, Chann_Write_Count()});
  if (link_->press(Link_Direction::Write) == Link_Engine::Start_Result::Started) Started();
}

void frm_chann::Started() {
  // Link_Setup is shared link state; its Write_Step goes back to 0 at the start of every session,
  // read or write.
  Link_Setup.Write_Step = 0;
  ProgressBar1->show();
  ProgressBar1->setValue(0);
  Label_tr_count->setText(Text_Connecting.text());
}

void frm_chann::Set_Texts() {
  setWindowTitle(Caption.text());
  Command_read->setText(Caption_Read.text());
  Command_Write->setText(Caption_Write.text());
  Command_Clear->setText(Caption_Clear.text());
  Command_DEF->setText(Caption_Default.text());
  Command_save->setText(Caption_Save.text());
  Command_open->setText(Caption_Open.text());
  Command_Close->setText(Caption_Close.text());
  Label_PassWord->setText(Caption_PassWord.text());
  MSF_Chann->set_format_string(Grid_Format.text());
  // The header texts set the widths; a full name may need more, and so may a column whose
  // in-cell list must show its widest entry beside the list's arrow.
  const QFontMetrics metrics = MSF_Chann->fontMetrics();
  // The name column keeps its header width or takes eight 'W' widths plus 12 pixels, whichever is
  // wider.
  MSF_Chann->set_col_width(Col_Name, std::max(MSF_Chann->col_width(Col_Name), metrics.horizontalAdvance("WWWWWWWW") + 12));
  // Every column index from Col_Band through Col_Scr gets at least the width its in-cell list
  // needs for its widest entry.
  for (int col = Col_Band; col <= Col_Scr; ++col)
    MSF_Chann->widen_col_for_cell(col, Combo_edit->width_for_texts(Cell_List_Entries(col)));
}

void frm_chann::Set_Size_And_Place() {
  const auto main = Main_Window_Twips();
  if (!main) return;
  const QSize screen = Screen_Size_Twips();
  // The scale is the screen against 14500 by 9500 twips. A screen 29000 twips wide gives sx = 2,
  // so a main window 20000 twips wide gives this window a width of 10000.
  double sx = screen.width() / 14500.0, sy = screen.height() / 9500.0;
  // A zero scale would make the division below divide by zero, so it falls back to 1.
  if (sx == 0) sx = 1;
  if (sy == 0) sy = 1;
  const int width = int(main->width / sx), height = int(main->height / sy);
  Set_Window_Centred(this, main->scale_width, main->scale_height, width, height);
}

// The grid spans the window; the buttons stand 1500 twips above its lower edge and the
// progress display 800 above them.
void frm_chann::Place_Controls() {
  // Only the width follows the window: a 1020-pixel window gives a 1000-pixel grid, and the height
  // stays as built.
  MSF_Chann->resize(int(width() / 1.02), MSF_Chann->height());
  // The outer frame height includes the title bar, so the buttons are measured from the frame's
  // bottom edge.
  const int outer_height = Window_Frame(this)->frameGeometry().height();
  const int y = outer_height - Twips_To_Pixels(1500);
  for (QPushButton* button : {Command_read, Command_Write, Command_Clear, Command_DEF, Command_save, Command_open,
                              Command_Close})
    button->move(button->x(), y);
  ProgressBar1->move(ProgressBar1->x(), y - Twips_To_Pixels(800));
  Label_tr_count->move(Label_tr_count->x(), y - Twips_To_Pixels(800));
}

void frm_chann::Number_Rows() {
  // set_text writes into the current cell, so the column and row are selected before each write.
  // Row r shows r - 1, so the numbers run from 0 to Channel_Count - 1.
  MSF_Chann->set_col(Col_Number);
  for (int r = 1; r <= Memory.Channel_Count; ++r) {
    MSF_Chann->set_row(r);
    MSF_Chann->set_text(QString::number(r - 1));
  }
}

void frm_chann::Form_Activate() {
  // Cutting to Channel_Count + 1 rows drops the spare row the load added; each row is then
  // renumbered and refreshed from the image.
  MSF_Chann->set_rows(Memory.Channel_Count + 1);
  MSF_Chann->set_col(Col_Number);
  for (int r = 1; r <= Memory.Channel_Count; ++r) {
    MSF_Chann->set_row(r);
    MSF_Chann->set_text(QString::number(r - 1));
    Chann_Row_Refresh(*MSF_Chann, r);
  }
}

void frm_chann::Command_DEF_Click() {
  // Loads the default channel data into Memory.Radio_Image, then redraws every row from it.
  Chann_Default_Load(Memory.Radio_Image);
  Form_Activate();
}

void frm_chann::Command_Clear_Click() {
  // warn_if_busy shows Text_Clear_Refused and returns true while a session runs; nothing is
  // cleared in that case.
  if (link_->warn_if_busy(Text_Clear_Refused)) return;
  ProgressBar1->setValue(0);
  Label_tr_count->clear();
  ProgressBar1->hide();
  for (int r = 1; r <= Memory.Channel_Count; ++r) {
    // The two frequency cells and the optional-signal cell are blanked in the grid before
    // Chann_Delete handles the row.
    for (int c : {Col_Rx_Freq, Col_Tx_Freq, Col_Opt_Signal}) MSF_Chann->set_cell_text(r, c, {});
    Chann_Delete(*MSF_Chann, r);
  }
}

void frm_chann::Command_Close_Click() {
  if (!link_->close_request()) return;  // refused with its box while the session runs
  close();
  Close_Window(Window_Name::Form_open_chann);
  Close_Window(Window_Name::Form_save_chann);
}

void frm_chann::Command_open_Click() {
  if (link_->warn_if_busy(Text_Busy)) return;
  Show_Window(Window_Name::Form_open_chann);
}

void frm_chann::Command_save_Click() {
  if (link_->warn_if_busy(Text_Busy)) return;
  Show_Window(Window_Name::Form_save_chann);
}

void frm_chann::closeEvent(QCloseEvent* event) {
  // Warned, but not refused: the session ends with the window, before it goes.
  const bool busy = Busy();
  link_->stop();
  if (busy) Warning_Box(Text_Unload_Busy, Title_Operate_prompt_lower_p, this);
  event->accept();
}

void frm_chann::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  Place_Controls();
}

void frm_chann::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  Place_Controls();
  // A fixed single border: the size the load gave stays.
  if (!fixed_) {
    fixed_ = true;
    Window_Frame(this)->setFixedSize(Window_Frame(this)->size());
  }
}
