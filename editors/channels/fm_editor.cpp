/*
 * Shows the sixteen FM presets of the image in a three-column grid, edits a cell in a text box
 * laid over it, and moves the preset region to and from the radio through a Region_Transfer. A
 * click opens the box and records the cell in open_; leaving that cell checks the text through
 * FM_Freq_Commit or FM_Name_Commit and stores the row into its record before any warning. A read
 * ends in Rx_To_FM, which copies the replies into the image and redraws each row. Clear, Open and
 * Save are refused while the engine has a session under way.
 */
#include "editors/channels/fm_editor.h"

#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>

#include "editors/channels/fm_cells.h"
#include "image/fm_region.h"
#include "link/link_texts.h"
#include "link/protocol.h"
#include "link/region_transfer.h"
#include "platform/grid.h"
#include "platform/mdi_windows.h"
#include "platform/message_box.h"
#include "platform/password_box.h"
#include "platform/screen_size.h"
#include "platform/window_actions.h"
#include "texts/window_names.h"

namespace {

const Bilingual Caption{"FM Radio Information", "FM 收音机频道编辑"};
// Three headings separated by '|', one for each Column below.
const Bilingual Grid_Format{"^FM  Channel|^ Receive Frequency (MHZ)|^ FM Station Name  ",
                            "^FM 频 道 号|^  接  收  频  率 (MHZ)  |^     电    台    名    称    "};
const Bilingual Caption_Read{"Read", "读 取"};
const Bilingual Caption_Write{"Write", "写  入"};
const Bilingual Caption_Clear{"Clear", "清  除"};
const Bilingual Caption_Default{"Default", "默认"};
const Bilingual Caption_Save{"Save", "保  存"};
const Bilingual Caption_Open{"Open", "打  开"};
const Bilingual Caption_Close{"Close", "关  闭"};
const Bilingual Caption_PassWord{"PassWord", "读写密码"};

const Bilingual Text_Over_Range{"Over the range of receive frequency .", "接收频率超出范围 ！"};
const Bilingual Text_Name_Max{"The letter of channel name max 6 bit . ", "信道名称的字符个数最大为 6 位 ！"};
const Bilingual Text_Read_Done_Label{"Read FM Radio parameters in gear. ", " FM 收音机参数读出正常 ！"};
const Bilingual Text_Write_Done{"Complete Written FM parameters to the transceiver.", "向对讲机写入参数完毕 ！"};
const Bilingual Text_Write_Done_Label{"Complete Written FM parameters ", "收音机参数写入完毕 ！"};

// The region moves as four 64-byte reads and sixteen 16-byte frames from 0x3000.
constexpr Read_Region FM_Read_Region{FM_Base_Hi, 0x00, 4};
constexpr Write_Region FM_Write_Region{FM_Base_Hi, 0x00, 16, 0};

// Grid column indexes; the number column only shows preset numbers and gets no editor.
enum Column { Col_Number = 0, Col_Freq = 1, Col_Name = 2 };
constexpr int Preset_Rows = 16;

// Places and sizes in twips, as the window was designed.
constexpr int Design_Width = 10560, Design_Height = 7560;
// Button i stands at 480 + 1440 x i twips, so the seventh (i = 6) spans 9120 to 9975, inside the
// 10560-twip design width.
constexpr int Button_Left = 480, Button_Step = 1440, Button_Top = 5760, Button_Width = 855, Button_Height = 495;

}  // namespace

frm_FM::frm_FM(QWidget* parent) : QWidget(parent) {
  resize(Twips_To_Pixels(Design_Width), Twips_To_Pixels(Design_Height));

  MSF_Chann = new Grid(this);
  MSF_Chann->setGeometry(Twips_Geometry(480, 120, 6000, 4560));
  // Frameless, with a filled white background, so laid over a cell it covers the cell beneath it.
  Text_Edit = new Cell_Text_Box(this);
  Text_Edit->setFrame(false);
  QPalette white = Text_Edit->palette();
  white.setColor(QPalette::Base, Qt::white);
  white.setColor(QPalette::Window, Qt::white);
  Text_Edit->setPalette(white);
  Text_Edit->setAutoFillBackground(true);

  // Member pointers in button order, so one loop creates all seven and places them left to right.
  QPushButton** buttons[] = {&Command_read, &Command_Write, &Command_Clear, &Command_def,
                             &Command_save, &Command_open,  &Command_close};
  for (int i = 0; i < 7; ++i) {
    *buttons[i] = new QPushButton(this);
    (*buttons[i])->setGeometry(Twips_Geometry(Button_Left + Button_Step * i, Button_Top, Button_Width, Button_Height));
  }
  Label_tr_count = new QLabel(this);
  Label_tr_count->setGeometry(Twips_Geometry(480, 4920, 5295, 255));
  ProgressBar1 = new QProgressBar(this);
  ProgressBar1->setGeometry(Twips_Geometry(480, 5280, 9615, 375));
  ProgressBar1->setRange(0, 100);
  Label_PassWord = new QLabel(this);
  Label_PassWord->setGeometry(Twips_Geometry(3600, 6600, 1455, 255));
  Label_PassWord->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  Text_PassWord = new QLineEdit(this);
  Text_PassWord->setGeometry(Twips_Geometry(5280, 6600, 855, 285));
  Show_As_Stars(Text_PassWord);

  // A click opens the editor and leaving a cell commits it. A scroll only hides the box, whose
  // place no longer matches its cell; open_ and the box's text stay, so leaving the cell still
  // commits.
  connect(MSF_Chann, &Grid::clicked, this, &frm_FM::FM_Cell_Edit);
  connect(MSF_Chann, &Grid::leave_cell, this, &frm_FM::MSF_Chann_LeaveCell);
  connect(MSF_Chann, &Grid::scrolled, Text_Edit, &QWidget::hide);
  // transfer_ is built further down; these lambdas read it only when a button is clicked, after
  // construction.
  connect(Command_read, &QPushButton::clicked, this, [this] { transfer_->Command_read_Click(); });
  connect(Command_Write, &QPushButton::clicked, this, [this] { transfer_->Command_write_Click(); });
  connect(Command_Clear, &QPushButton::clicked, this, &frm_FM::Command_Clear_Click);
  connect(Command_def, &QPushButton::clicked, this, &frm_FM::Command_def_Click);
  connect(Command_save, &QPushButton::clicked, this, &frm_FM::Command_save_Click);
  connect(Command_open, &QPushButton::clicked, this, &frm_FM::Command_open_Click);
  connect(Command_close, &QPushButton::clicked, this, &frm_FM::Command_close_Click);
  connect(Text_PassWord, &QLineEdit::textChanged, this, [](const QString& text) { PassWord_Box_Change(text); });
  // The grid is redrawn from the image on each activation, so changes another window made to the
  // image show.
  On_Window_Activate(this, [this] { Show_FM(); });

  // Built only after the progress bar and the count label exist, since it is handed both.
  transfer_ = Build_Transfer();

  // Load, in its order.
  Set_Texts();
  Set_Size_And_Place();
  Text_Edit->hide();
  // Row 0 holds the headings and rows 1 to 16 the presets; the current cell starts in the number
  // column.
  MSF_Chann->set_rows(Preset_Rows + 1);
  MSF_Chann->set_col(Col_Number);
  for (int r = 1; r <= Preset_Rows; ++r) MSF_Chann->set_cell_text(r, Col_Number, QString::number(r));
  transfer_->Clear_Progress();
  Show_FM();
}

frm_FM::~frm_FM() = default;

void frm_FM::Set_Texts() {
  setWindowTitle(Caption.text());
  MSF_Chann->set_format_string(Grid_Format.text());
  Command_read->setText(Caption_Read.text());
  Command_Write->setText(Caption_Write.text());
  Command_Clear->setText(Caption_Clear.text());
  Command_def->setText(Caption_Default.text());
  Command_save->setText(Caption_Save.text());
  Command_open->setText(Caption_Open.text());
  Command_close->setText(Caption_Close.text());
  Label_PassWord->setText(Caption_PassWord.text());
}

void frm_FM::Set_Size_And_Place() {
  const auto main = Main_Window_Twips();
  if (!main) return;
  // A main window 18000 twips wide and 12000 high gives 10000 by 8000; with scale sizes of the
  // same values the left is 4000 and the top (12000 - 8000) / 1.5 = 2666. Without a main window
  // the design size stays.
  const int width = int(main->width / 1.8), height = int(main->height / 1.5);
  Set_Window_Rect(this, (main->scale_width - width) / 2, int((main->scale_height - height) / 1.5), width, height);
}

// The grid takes its size from the window's: the inner width / 2.25, the outer height / 1.7.
void frm_FM::Place_Grid() {
  // A window 900 wide whose frame is 680 high gives a grid of 400 by 400.
  MSF_Chann->resize(int(width() / 2.25), int(Window_Frame(this)->height() / 1.7));
}

// Placed again on each resize and on show, so the grid keeps its share of the window.
void frm_FM::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  Place_Grid();
}

void frm_FM::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  Place_Grid();
}

// ---- The grid ----

void frm_FM::Show_FM() {
  for (int r = 1; r <= Preset_Rows; ++r) Show_FM_Row(r);
}

void frm_FM::Show_FM_Row(int r) {
  // An empty preset (bytes 0 to 2 all 0) empties both cells; the number column is never touched.
  const FM_Row_Texts texts = FM_Record_Texts(r);
  MSF_Chann->set_cell_text(r, Col_Freq, texts.freq);
  MSF_Chann->set_cell_text(r, Col_Name, texts.name);
}

void frm_FM::FM_Cell_Edit() {
  const int row = MSF_Chann->row(), col = MSF_Chann->col();
  if (col != Col_Freq && col != Col_Name) return;
  Text_Edit->setGeometry(MSF_Chann->cell_rect(row, col));
  Text_Edit->show();
  Text_Edit->raise();
  // The box starts with the current cell's text.
  Text_Edit->setText(MSF_Chann->text());
  Text_Edit->selectAll();  // typing replaces the value shown
  Text_Edit->setFocus();
  // Records exactly this cell, so only leaving it commits the box's text.
  open_ = {true, row, col};
}

void frm_FM::MSF_Chann_LeaveCell() {
  // The grid's current row and column are compared with the cell the editor opened on.
  Cur_Row = MSF_Chann->row();
  const int col = MSF_Chann->col();
  Text_Edit->hide();
  const bool edited = open_.active && open_.row == Cur_Row && open_.col == col;
  // Cleared before any commit, so one opening stores its text at most once.
  open_.active = false;
  // A frequency or name cell crossed without its editor keeps its preset as it is.
  if (col != Col_Number && !edited) {
    Text_Edit->clear();
    return;
  }
  if (col == Col_Freq) Leave_Freq(Cur_Row);
  if (col == Col_Name) Leave_Name(Cur_Row);
  // Leaving a number cell stores the row from both of its cells as they stand, with no check of
  // their text.
  if (col == Col_Number) {
    Text_Edit->clear();
    FM_Row_To_Image(Cur_Row, MSF_Chann->cell_text(Cur_Row, Col_Freq), MSF_Chann->cell_text(Cur_Row, Col_Name));
  }
}

// The row is stored before any box: the box's wait lets the link's timers run, and a write
// under way must find the record as the grid shows it.
void frm_FM::Leave_Freq(int row) {
  // Typing 98 gives 98.00000; 120 gives 87.00000 and the range warning. An emptied cell deletes
  // the preset: the name cell is emptied too, and FM_Row_To_Image zeroes bytes 0 to 7 and fills
  // the name bytes with 0xFF.
  const FM_Freq_Result result = FM_Freq_Commit(Text_Edit->text());
  MSF_Chann->set_cell_text(row, Col_Freq, result.cell);
  if (result.deleted) MSF_Chann->set_cell_text(row, Col_Name, QString());
  Text_Edit->clear();
  FM_Row_To_Image(row, MSF_Chann->cell_text(row, Col_Freq), MSF_Chann->cell_text(row, Col_Name));
  if (result.out_of_range) Warning_Box(Text_Over_Range, Title_Operate_prompt_lower_p, this);
}

void frm_FM::Leave_Name(int row) {
  // Without a frequency the name cell is emptied, whatever was typed.
  const bool has_freq = !MSF_Chann->cell_text(row, Col_Freq).trimmed().isEmpty();
  // Typing "ab cdefg" loses its blank and is 7 characters long, so with a frequency present the
  // cell becomes ABCDEF and the length warning follows.
  const FM_Name_Result result = FM_Name_Commit(Text_Edit->text(), has_freq);
  MSF_Chann->set_cell_text(row, Col_Name, result.cell);
  Text_Edit->clear();
  FM_Row_To_Image(row, MSF_Chann->cell_text(row, Col_Freq), MSF_Chann->cell_text(row, Col_Name));
  if (result.too_long) Warning_Box(Text_Name_Max, Title_Operate_Prompt_Capital_P, this);
}

// ---- Buttons ----

void frm_FM::Command_def_Click() {
  // Loads the defaults into the image, then each row is redrawn from it.
  FM_Default_Load(Memory.Radio_Image);
  Show_FM();
}

void frm_FM::Command_Clear_Click() {
  // When warn_if_busy reports a session under way, nothing is cleared.
  if (transfer_->Engine().warn_if_busy(Text_Clear_Refused)) return;
  transfer_->Clear_Progress();
  for (int r = 1; r <= Preset_Rows; ++r) {
    // All sixteen bytes become 0, so bytes 0 to 2 read as an empty preset when the row is shown
    // again.
    for (int c = 0; c < Image_Cols; ++c) Memory.Radio_Image[FM_Record_Row(r)][c] = 0;
    MSF_Chann->set_cell_text(r, Col_Freq, QString());
    MSF_Chann->set_cell_text(r, Col_Name, QString());
  }
  // An edit still open would store its emptied text over the cleared record.
  Text_Edit->hide();
  Text_Edit->clear();
  open_.active = false;
}

void frm_FM::Command_open_Click() {
  if (transfer_->Engine().warn_if_busy(Text_Busy)) return;
  Reopen_Window(Window_Name::Form_open_chann);
}

void frm_FM::Command_save_Click() {
  if (transfer_->Engine().warn_if_busy(Text_Busy)) return;
  Reopen_Window(Window_Name::Form_save_chann);
}

void frm_FM::Command_close_Click() {
  // When the engine refuses the close the window stays; otherwise the channel open and save
  // windows close with it.
  if (!transfer_->Engine().close_request()) return;
  close();
  Close_Window(Window_Name::Form_open_chann);
  Close_Window(Window_Name::Form_save_chann);
}

void frm_FM::closeEvent(QCloseEvent* event) {
  // Warned, but not refused: the session ends with the window.
  transfer_->Engine().warn_if_busy(Text_Unload_Busy);
  transfer_->Stop();
  event->accept();
}

// ---- The region transfer ----

// The window's own texts are set before the box, whose wait may end with the window closed.
std::unique_ptr<Region_Transfer> frm_FM::Build_Transfer() {
  Region_Setup setup;
  setup.read = FM_Read_Region;
  setup.write = FM_Write_Region;
  setup.read_done_label = Text_Read_Done_Label;
  setup.read_done_box = Text_Region_Read_Done;
  setup.write_done_box = Text_Write_Done;
  setup.write_done_label = Text_Write_Done_Label;
  setup.label_before_box = true;
  // The callback always reports success, so each arriving read is taken into the image.
  return std::make_unique<Region_Transfer>(Profile_frm_FM, std::move(setup), this, ProgressBar1, Label_tr_count,
                                           [this](const Rx_Table& Rx_Block) {
                                             Rx_To_FM(Rx_Block);
                                             return true;
                                           });
}

// Only the last reply's arrival gets here, so a failed read leaves the presets as they were.
void frm_FM::Rx_To_FM(const Rx_Table& Rx_Block) {
  // Rx_Block rows 2 to 5 fill image rows 768 to 783 before the grid is redrawn from them.
  FM_Rx_Copy(Rx_Block);
  Show_FM();
}
