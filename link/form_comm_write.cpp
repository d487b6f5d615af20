/*
 * Writes the image back to the radio through the shared transfer engine. The constructor connects
 * the engine's step, done and failure callbacks to progress, completion and failure handlers. The
 * Write button loads the built-in five-tone tables into the image, then starts a 784-row session.
 * On failure, this dialog also hides the progress bar and clears the count label.
 */
#include "link/form_comm_write.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

#include "image/radio_memory.h"
#include "image/std5_tables.h"
#include "link/link_texts.h"
#include "link/protocol.h"
#include "platform/message_box.h"
#include "platform/screen_size.h"

namespace {

const Bilingual Caption{"Write Data to Radio", "写数据到对讲机"};
const Bilingual Caption_Write{"Write", "写入"};
const Bilingual Text_Write_Done{"Complete Written the data to transceiver.", "向对讲机写入数据完毕 ！"};
const Bilingual Label_Write_Done{"Data Writed ！", "参数写入完毕 ！"};

constexpr int Write_Count = 784;  // image rows 0 to 783

}  // namespace

Form_Comm_Write::Form_Comm_Write(QWidget* parent)
    : Transfer_Dialog(Profile_Form_Comm_Write,
                      {.start = Twips_Geometry(1320, 1320, 975, 495),
                       .cancel = Twips_Geometry(2760, 1320, 975, 495),
                       .help = Twips_Geometry(4200, 1320, 975, 495),
                       .password_label = Twips_Geometry(1680, 2400, 1095, 255),
                       .password_box = Twips_Geometry(3000, 2400, 975, 315)},
                      Write_PassWord_Preset(), parent),
      Command_Write(Start_Button()) {
  Link_Callbacks callbacks;
  callbacks.write_step = [this](int frame) { Write_Step_Done(frame); };
  callbacks.write_done = [this] { Write_Done(); };
  callbacks.failed = [this] { Write_Failed(); };
  engine_.set_callbacks(std::move(callbacks));

  connect(Command_Write, &QPushButton::clicked, this, &Form_Comm_Write::Command_Write_Click);

  setWindowTitle(Caption.text());
  Command_Write->setText(Caption_Write.text());
}

Form_Comm_Write::~Form_Comm_Write() = default;

void Form_Comm_Write::Command_Write_Click() {
  // The busy check comes first so that a refused click leaves the image unchanged. The tables then
  // go into rows 512..574, which lie inside rows 0..783 written below.
  if (engine_.warn_if_busy(Text_Busy)) return;
  // The radio always gets the built-in five-tone tables, whatever a read or a file put there.
  Std5_Table_Load(Memory.Radio_Image);
  // 784 rows of 16 bytes are 12544 bytes, addresses 0x0000 to 0x30FF.
  engine_.set_write_region({0, 0, Write_Count});
  Start_Session(Link_Direction::Write);
}

// frame: the frames acknowledged so far, which is also the frame now queued.
void Form_Comm_Write::Write_Step_Done(int frame) {
  ProgressBar1->show();
  // Gives an integer percentage over 784 rows. For example, frame 392 gives 50.
  ProgressBar1->setValue(100 * frame / Write_Count);
  Label_tr_count->setText(Writing_Label(frame));
}

void Form_Comm_Write::Write_Done() {
  Report(Text_Write_Done, Label_Write_Done);
}

void Form_Comm_Write::Write_Failed() {
  ProgressBar1->setValue(0);
  ProgressBar1->hide();
  Label_tr_count->clear();
  Report(Text_Fail_Connect, Text_Fault_Label);
}
