/*
 * Reads radio memory into the image through the shared transfer engine. The constructor connects
 * the engine's step, done and failure callbacks to this form's progress, copy and report methods.
 * The Read button sets a 200-block region and starts a session. When every reply is in,
 * Rx_To_Image copies the data rows into Memory.Radio_Image, and a failed copy is reported the same
 * way as a failed link.
 */
#include "link/form_comm_read.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

#include "image/radio_memory.h"
#include "link/link_texts.h"
#include "link/protocol.h"
#include "link/reply_rows.h"
#include "platform/screen_size.h"

namespace {

const Bilingual Caption{"Read Data From Radio", "从对讲机读取数据"};
const Bilingual Caption_Read{"Read", "读取"};
const Bilingual Text_Read_Done{"Complete reading data from the transceiver.", "从对讲机中读取数据完毕 ！"};
const Bilingual Label_Read_Done{"Read Data is Ok ！", "数据读出正常 ！"};

constexpr int Read_Count = 200;
constexpr int Replies = Read_Count + 1;  // rows 1 to 201 of Rx_Block
// Rows 2..198 are 197 blocks of 64 bytes, which is 12608 bytes covering addresses 0x0000 to
// 0x313F.
constexpr int First_Row = 2, Last_Row = 198;  // addresses 0x0000 to 0x313F

}  // namespace

bool Rx_To_Image(const Rx_Table& Rx_Block) {
  return Replies_To_Rows(Memory.Radio_Image, {{Rx_Block, First_Row, Last_Row - First_Row + 1, 0}});
}

Form_Comm_Read::Form_Comm_Read(QWidget* parent)
    : Transfer_Dialog(Profile_Form_Comm_Read,
                      {.start = Twips_Geometry(840, 1560, 975, 495),
                       .cancel = Twips_Geometry(2520, 1560, 975, 495),
                       .help = Twips_Geometry(4200, 1560, 975, 495),
                       .password_label = Twips_Geometry(960, 2640, 1695, 255),
                       .password_box = Twips_Geometry(2760, 2640, 855, 315)},
                      PassWord_Preset(), parent),
      Command_read(Start_Button()) {
  Link_Callbacks callbacks;
  callbacks.read_step = [this](int block_no) { Read_Step(block_no); };
  callbacks.read_done = [this](const Link_Replies& replies) { Read_Done(replies.Rx_Block); };
  callbacks.failed = [this] { Read_Failed(); };
  engine_.set_callbacks(std::move(callbacks));

  connect(Command_read, &QPushButton::clicked, this, &Form_Comm_Read::Command_read_Click);

  setWindowTitle(Caption.text());
  Command_read->setText(Caption_Read.text());
}

Form_Comm_Read::~Form_Comm_Read() = default;

void Form_Comm_Read::Command_read_Click() {
  // 200 blocks of 64 bytes span 0x0000 to 0x31FF, but only rows First_Row..Last_Row reach the
  // image.
  engine_.set_read_region({0, 0, Read_Count});
  Start_Session(Link_Direction::Read);
}

// block_no is Block_No after the request: the block just stored is block_no - 1.
void Form_Comm_Read::Read_Step(int block_no) {
  const int stored = block_no - 1;
  ProgressBar1->show();
  // Gives an integer percentage over the 201 replies. For example, block_no 101 means stored 100,
  // which gives 49.
  ProgressBar1->setValue(stored * 100 / Replies);
  Label_tr_count->setText(Reading_Label(stored));
}

void Form_Comm_Read::Read_Done(const Rx_Table& Rx_Block) {
  // A failed copy turns a completed link into a failed read, with the failure report and a reset
  // bar.
  if (!Rx_To_Image(Rx_Block)) {
    Read_Failed();
    return;
  }
  Report(Text_Read_Done, Label_Read_Done);
}

void Form_Comm_Read::Read_Failed() {
  ProgressBar1->setValue(0);
  Report(Text_Fail_Connect, Text_Fault_Label);
}
