/*
 * Runs the radio's tuning window, where only the band-limit page (page 4) is visible. The
 * constructor builds that page, the foot, the hidden pages (pages_) and the band-limit boxes
 * (limits_). It then sets up a Region_Transfer that reads the tuning area and writes the band
 * rows. Memory.Adj_Data is the shared state: page-4 edits store into it at once, Adj_Show refills
 * every control from it, and a finished read replaces it whole. Build_Controls must run before
 * Build_Transfer, which receives ProgressBar1 and Label_tr_count from Build_Foot. timer4_ polls
 * File_Requests every 500 ms and serves open and save requests.
 */
#include "editors/tuning/frm_adj_txp.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>

#include "editors/tuning/adj_file.h"
#include "editors/tuning/adj_pages.h"
#include "editors/tuning/adj_rules.h"
#include "editors/tuning/band_limits.h"
#include "image/radio_memory.h"
#include "image/text_helpers.h"
#include "image/tuning_table.h"
#include "link/link_texts.h"
#include "link/region_transfer.h"
#include "platform/file_request.h"
#include "platform/hidden_control.h"
#include "platform/mdi_windows.h"
#include "platform/message_box.h"
#include "platform/password_box.h"
#include "platform/screen_size.h"
#include "platform/window_actions.h"
#include "texts/window_names.h"

namespace {

// These four texts are handed to the transfer's setup as its read-done and write-done label and
// box texts.
const Bilingual Label_Read_Done{"Read optional parameters in gear. ", "调整参数读出正常 ！"};
const Bilingual Text_Read_Done{"Complete reading the data from transceiver.", "从对讲机中读取调整数据完毕 ！"};
const Bilingual Text_Write_Done{"Complete writing optional parameters to the transceiver.", "调整参数写入完毕 ！"};
const Bilingual Label_Write_Done{"Complete writing optional parameters ", "调整参数写入完毕 ！"};

// The tuning area: read in 8 blocks of 64 bytes from 0x3C00; the write sends rows 24 to 27.
constexpr int Adj_Base_High = 0x3C;
// Adj_Base_High followed by a low byte of 0; frame_data subtracts it, so address 0x3C20 gives row
// 0x20 / 16 = 2.
constexpr int Adj_Base_Address = 0x3C00;
constexpr int Adj_Read_Count = 8;
constexpr int Adj_Write_Count = 28;  // a row number: the write ends once row 27 is acknowledged

constexpr int File_Poll_Ms = 500;

// Page 4's band rows: the band's label, the same in both languages, and the row's top in
// twips. The rows are made in this order, which is also their tab order.
struct Band_Row {
  const char* label;
  int top;
};
// Tops step by 480 twips; each row's labels sit 30 twips below its top so their 255-twip text
// centres on the 315-twip boxes.
const Band_Row Band_Rows[4] = {{"VHF                        130 - 179", 840},
                               {"UHF0                     200 - 270", 1320},
                               {"UHF1                     400 - 480", 1800},
                               {"UHF2                     340 - 400", 2280}};

}  // namespace

// ---- Load ----

frm_Adj_Txp::frm_Adj_Txp(QWidget* parent) : QWidget(parent) {
  // Opens as its own top-level window with a title, system menu, minimize and close boxes, and no
  // maximize box.
  setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                 Qt::WindowCloseButtonHint);
  // Build_Controls creates the controls that Build_Transfer and Wire_Controls use, so this order
  // must hold.
  Build_Controls();
  Build_Transfer();
  Wire_Controls();

  // Load, in its order.
  Freq_Min = {130, 200, 400, 340};
  // The arrays are assigned in place, so the pointers pages_ holds to them still see these values.
  Freq_Max = {179, 270, 520, 400};
  // Calls pages_->Layout and sizes Frame_Other, so it needs Build_Controls done first.
  Set_Size_And_Place();
  transfer_->Stop();
  ProgressBar1->hide();
  // Page 4 is the only page ever shown; Adj_Show's page-4 branch fills the band rows and the code
  // boxes.
  Adj_Page = 4;
  Hide_By_Design(pages_->Frame_Frame);
  Hide_By_Design(pages_->Frame_Sql);
  Hide_By_Design(pages_->Frame_Dev);
  Frame_Other->show();
  Frame_Other->setEnabled(true);
  // Runs after every label and button exists, because it sets their texts and then measures Label4
  // to fit the headers.
  Set_Texts();
  pages_->Adj_Init();
  Hide_By_Design(Command_save);
  Hide_By_Design(Command_open);
  // The first fill: every band box, check box and hidden code box takes its value from
  // Memory.Adj_Data.
  Adj_Show();
  // Started last, so no file request is served before the controls are built and filled.
  timer4_.start(File_Poll_Ms);
}

// Defined here, where Adj_Pages, Band_Limit_Boxes and Region_Transfer are complete, as the
// unique_ptr members require.
frm_Adj_Txp::~frm_Adj_Txp() = default;

// Page 4, the foot, then the hidden pages.
void frm_Adj_Txp::Build_Controls() {
  // Creates Frame_Other and the band boxes, which pages_ and limits_ receive just below.
  Build_Other_Page();
  Build_Foot();

  // set_page and show let the pages change Adj_Page and redraw through this form instead of
  // holding it directly.
  pages_ = std::make_unique<Adj_Pages>(Adj_Pages_Host{
      .form = this, .other_frame = Frame_Other, .page = &Adj_Page, .freq_min = &Freq_Min, .freq_max = &Freq_Max,
      .set_page = [this](int page) { Adj_Page = page; }, .show = [this] { Adj_Show(); }});
  // The lost-focus handlers forward to limits_->Left with the band index and which side was left.
  limits_ = std::make_unique<Band_Limit_Boxes>(this, Text_Freq_L, Text_Freq_H, Freq_Min, Freq_Max);
}

void frm_Adj_Txp::Build_Other_Page() {
  Frame_Other = new QGroupBox(this);
  Build_Headers();
  Label_F0 = new QLabel(QString::fromUtf8(Band_Rows[0].label), Frame_Other);
  for (int i = 0; i < 3; ++i) Label_F1[i] = new QLabel(QString::fromUtf8(Band_Rows[i + 1].label), Frame_Other);
  // The four labels in row order, so one loop can place row i from Band_Rows[i].
  const std::array<QLabel*, 4> band_labels{Label_F0, Label_F1[0], Label_F1[1], Label_F1[2]};
  for (int i = 0; i < 4; ++i) {
    const int top = Band_Rows[i].top;
    // Each row's columns run left to right: band label at 240, "From" at 3480, low box at 4080,
    // "to" at 4680, high box at 5160, check box at 6360.
    band_labels[i]->setGeometry(Twips_Geometry(240, top + 30, 3300, 255));
    Label9[i] = new QLabel(Frame_Other);
    Label9[i]->setGeometry(Twips_Geometry(3720 - 240, top + 30, 600, 255));
    Label9[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Text_Freq_L[i] = new Band_Limit_Box(this, Frame_Other);
    Text_Freq_L[i]->setGeometry(Twips_Geometry(4080, top, 495, 315));
    Text_Freq_L[i]->setAlignment(Qt::AlignCenter);
    // Label10[3] is the super-code label made in Build_Code_Row, so rows 0, 1 and 2 use slots 0 to
    // 2 and row 3 uses slot 4; Set_Texts writes "to" into {0, 1, 2, 4}.
    const int to = i < 3 ? i : 4;
    Label10[to] = new QLabel(Frame_Other);
    Label10[to]->setGeometry(Twips_Geometry(4800 - 120, top + 30, 480, 255));
    Label10[to]->setAlignment(Qt::AlignCenter);
    Text_Freq_H[i] = new Band_Limit_Box(this, Frame_Other);
    Text_Freq_H[i]->setGeometry(Twips_Geometry(5160, top, 495, 315));
    Text_Freq_H[i]->setAlignment(Qt::AlignCenter);
    Check_Tx[i] = new QCheckBox(Frame_Other);
    Check_Tx[i]->setGeometry(Twips_Geometry(6360, top + 15, 300, 285));
  }
  Build_Code_Row();
}

void frm_Adj_Txp::Build_Code_Row() {
  Frame4 = new QGroupBox(QString::fromUtf8("读写频密码"), Frame_Other);
  Frame4->setGeometry(Twips_Geometry(240, 2880, 6600, 855));
  Label_user_PassWord = new QLabel(QString::fromUtf8("用户密码"), Frame4);
  Label_user_PassWord->setGeometry(Twips_Geometry(240, 360, 960, 255));
  Text_user_PassWord = new QLineEdit(Frame4);
  Text_user_PassWord->setGeometry(Twips_Geometry(1320, 330, 1215, 315));
  Label10[3] = new QLabel(QString::fromUtf8("超级密码"), Frame4);
  Label10[3]->setGeometry(Twips_Geometry(3120, 360, 960, 255));
  Text_Super_PassWord = new QLineEdit(Frame4);
  Text_Super_PassWord->setGeometry(Twips_Geometry(4200, 330, 1215, 315));
  // A preset no code ever shows as (six blanks show as one), so the first Adj_Show always
  // changes both boxes and stores their codes back, whatever the cells hold.
  const QString preset(Adj_Code_Length, QLatin1Char(' '));
  // Set before Wire_Controls connects textChanged, so this preset stores nothing into
  // Memory.Adj_Data.
  Text_user_PassWord->setText(preset);
  Text_Super_PassWord->setText(preset);
  // The radio's passwords: never in plain text, not even to a reader of hidden controls.
  Show_As_Stars(Text_user_PassWord);
  Show_As_Stars(Text_Super_PassWord);
  // Hidden, but Adj_Show still fills its two boxes and their text changes still store the codes.
  Hide_By_Design(Frame4);
}

// The region transfer; only the main window's status bar tells of a failure.
void frm_Adj_Txp::Build_Transfer() {
  Region_Setup setup;
  setup.read = {Adj_Base_High, 0x00, Adj_Read_Count};
  // The write starts at row Adj_Band_Row and stops once row Adj_Write_Count - 1 is acknowledged.
  setup.write = {Adj_Base_High, 0x00, Adj_Write_Count, Adj_Band_Row};
  setup.write_number = -1;
  setup.read_done_label = Label_Read_Done;
  setup.read_done_box = Text_Read_Done;
  setup.write_done_box = Text_Write_Done;
  setup.write_done_label = Label_Write_Done;
  setup.base_addr = Region_Setup::Base_Addr_Mark::At_Press;
  setup.failure_in_status_bar = true;
  setup.full_bar_at_first_frame = true;  // the first of the four frames already shows a full bar
  // Gives the 16 bytes a write frame sends for an address. For example, 0x3D80 - 0x3C00 = 0x180 =
  // 384, which gives row 384 / 16 = 24.
  setup.frame_data = [](int address) {
    Line16 data{};
    const int row = (address - Adj_Base_Address) / 16;
    // An address below the base or past the table yields sixteen zeros rather than reading outside
    // Adj_Data.
    if (row < 0 || row >= Adj_File_Rows) return data;
    for (int c = 0; c < 16; ++c) data[c] = static_cast<uint8_t>(Memory.Adj_Data[row][c]);
    return data;
  };
  // Memory.Adj_Data changes only here, all 512 cells at once, once every answer has come.
  transfer_ = std::make_unique<Region_Transfer>(Profile_frm_Adj_Txp, std::move(setup), this, ProgressBar1,
                                                Label_tr_count, [this](const Rx_Table& Rx_Block) {
                                                  Rx_To_Adj_Table(Rx_Block, Memory.Adj_Data);
                                                  Adj_Show();
                                                  return true;
                                                });
}

// The edits of page 4 that store at once, and the file requests' timer.
void frm_Adj_Txp::Wire_Controls() {
  for (int i = 0; i < 4; ++i) {
    // Each lambda captures i by value, so each box reports its own band.
    Text_Freq_L[i]->lost_focus = [this, i] { Text_Freq_L_LostFocus(i); };
    Text_Freq_H[i]->lost_focus = [this, i] { Text_Freq_H_LostFocus(i); };
    connect(Check_Tx[i], &QCheckBox::toggled, this,
            [i](bool on) { Memory.Adj_Data[Adj_Band_Row + i][Adj_Tx_Col] = on ? 1 : 0; });
  }
  connect(Text_user_PassWord, &QLineEdit::textChanged, this,
          [](const QString& text) { Store_Code(Memory.Adj_Data, Adj_User_Code_Col, text.toStdString()); });
  connect(Text_Super_PassWord, &QLineEdit::textChanged, this,
          [](const QString& text) { Store_Code(Memory.Adj_Data, Adj_Super_Code_Col, text.toStdString()); });
  timer4_.on_tick([this] { Timer4_Timer(); });
}

// ---- Display ----

void frm_Adj_Txp::Adj_Show() {
  pages_->Begin_Fill();
  // Pages 0 and 1 share the power fill. Pages 2 to 4 all fill squelch, page 3 adds levels, and
  // page 4 adds the band rows and codes.
  if (Adj_Page == 0 || Adj_Page == 1) {
    pages_->Show_Power();
  } else {
    pages_->Show_Squelch();
    if (Adj_Page == 3) pages_->Show_Levels();
    if (Adj_Page == 4) {
      for (int i = 0; i < 4; ++i) {
        Text_Freq_L[i]->setText(QString::fromStdString(Decimal_Text(Band_Limit_Value(Memory.Adj_Data, i, false), true)));
        Text_Freq_H[i]->setText(QString::fromStdString(Decimal_Text(Band_Limit_Value(Memory.Adj_Data, i, true), true)));
        Check_Tx[i]->setChecked(Memory.Adj_Data[Adj_Band_Row + i][Adj_Tx_Col] >= 1);
      }
      // setText emits textChanged only when the text differs, and the handler then stores the
      // shown code back into the table.
      Text_user_PassWord->setText(QString::fromStdString(Code_Text(Memory.Adj_Data, Adj_User_Code_Col)));
      Text_Super_PassWord->setText(QString::fromStdString(Code_Text(Memory.Adj_Data, Adj_Super_Code_Col)));
    }
  }
  pages_->End_Fill();
}

void frm_Adj_Txp::focusInEvent(QFocusEvent* event) {
  QWidget::focusInEvent(event);
  // Every time the window takes focus it refills, so changes made to Memory.Adj_Data while it was
  // unfocused appear.
  Adj_Show();
}

// ---- Band limits ----

void frm_Adj_Txp::Text_Freq_L_LostFocus(int band) { limits_->Left(band, false); }

void frm_Adj_Txp::Text_Freq_H_LostFocus(int band) { limits_->Left(band, true); }

// ---- Buttons ----

bool frm_Adj_Txp::Busy() const { return transfer_->Busy(); }

Link_Engine& frm_Adj_Txp::Link() { return transfer_->Engine(); }

void frm_Adj_Txp::Command_read_Click() { transfer_->Command_read_Click(); }

void frm_Adj_Txp::Command_write_Click() { transfer_->Command_write_Click(); }

// Refused while a transfer runs. Otherwise it loads the defaults into Adj_Default, copies them
// into Adj_Data and redraws.
void frm_Adj_Txp::Command_def_Click() {
  if (transfer_->Engine().warn_if_busy(Text_Busy)) return;
  transfer_->Clear_Progress();
  Adj_Default_Load(Memory.Adj_Default);
  Adj_Data_Copy_Default(Memory);
  Adj_Show();
}

void frm_Adj_Txp::Command_close_Click() {
  // Unlike the title-bar box, this button refuses while a transfer runs.
  if (transfer_->Engine().warn_if_busy(Text_Unload_Busy)) return;
  transfer_->Stop();
  close();
  // Closes the file-name dialogs, since no timer remains to serve what they would post.
  Close_Window(Window_Name::Form_open_menu);
  Close_Window(Window_Name::Form_save_menu);
}

void frm_Adj_Txp::Command_open_Click() {
  if (transfer_->Engine().warn_if_busy(Text_Busy)) return;
  // The dialog posts its path in File_Requests, which Timer4_Timer picks up on a later tick.
  Show_Window(Window_Name::Form_open_adj);
}

void frm_Adj_Txp::Command_save_Click() {
  if (transfer_->Engine().warn_if_busy(Text_Busy)) return;
  Show_Window(Window_Name::Form_save_adj);
}

void frm_Adj_Txp::closeEvent(QCloseEvent* event) {
  // The title-bar box is not refused: a running transfer ends with the window.
  transfer_->Stop();
  // Stopped so that no file request is served for a closed window.
  timer4_.stop();
  event->accept();
}

// ---- Tuning file ----

void frm_Adj_Txp::Timer4_Timer() {
  // A message box runs the event loop, during which the window may be deleted; the QPointer then
  // reads null.
  const QPointer<frm_Adj_Txp> alive(this);
  // Each request is taken before its work, so a tick during a message box does not repeat it.
  if (const auto path = File_Requests.Take(Window_Name::frm_Adj_Txp, File_Action::Open)) Adj_File_Load(*path);
  // Returns without touching members if the open request ended with this window deleted.
  if (!alive) return;
  if (const auto path = File_Requests.Take(Window_Name::frm_Adj_Txp, File_Action::Save)) Adj_File_Save(*path);
}

void frm_Adj_Txp::Adj_File_Load(const std::string& path) {
  // The global function, qualified so that it does not call this member of the same name.
  const Adj_File_Result result = ::Adj_File_Load(path, Memory.Adj_Data);
  if (!result.done) {
    Warning_Box(result.message, Title_Operate_Prompt_Capital_P, this);
    return;
  }
  const QPointer<frm_Adj_Txp> alive(this);
  // The refill comes before the message box, so the box appears over the loaded values. alive is
  // checked after each step, and nothing further runs once it is null.
  Adj_Show();
  if (!alive) return;
  Warning_Box(result.message, Title_Operate_Prompt_Capital_P, this);
  if (!alive) return;
  // Clears the progress shown, as a default load does.
  transfer_->Clear_Progress();
}

void frm_Adj_Txp::Adj_File_Save(const std::string& path) {
  // The file function's message is shown whether the save succeeded or not.
  Warning_Box(::Adj_File_Save(path, Memory.Adj_Data).message, Title_Operate_Prompt_Capital_P, this);
}
