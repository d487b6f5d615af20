#include "link/form_comm_read.h"

#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>

#include "image/shared_tables.h"
#include "link/dialog_place.h"
#include "link/link_texts.h"
#include "link/protocol.h"
#include "platform/mdi_windows.h"
#include "platform/message_box.h"
#include "platform/password_box.h"

namespace {

const Bilingual Caption{"Read Data From Radio", "从对讲机读取数据"};
const Bilingual Caption_Read{"Read", "读取"};
const Bilingual Caption_Cancel{"Cancel", "取消"};
const Bilingual Caption_Help{"Help", "帮助"};
const Bilingual Caption_PassWord{"PassWord", "读写密码"};
const Bilingual Label_Reading{"Reading ", "正在读取 "};
const Bilingual Label_Data_Block{" Data Block", " 数据块"};
const Bilingual Text_Read_Done{"Complete reading data from the transceiver.", "从对讲机中读取数据完毕 ！"};
const Bilingual Label_Read_Done{"Read Data is Ok ！", "数据读出正常 ！"};

constexpr int Read_Count = 200;
constexpr int Replies = Read_Count + 1;  // rows 1 to 201 of Rx_Block
constexpr int First_Row = 2, Last_Row = 198;  // addresses 0x0000 to 0x313F

}  // namespace

bool Rx_To_Image() {
  for (int b = First_Row; b <= Last_Row; ++b)
    if (Block_Data_Start(Rx_Block[b]) + 64 > static_cast<int>(Rx_Block[b].size())) return false;
  for (int b = First_Row; b <= Last_Row; ++b) {
    const auto data = Block_Data(Rx_Block[b]);
    const int r = 4 * (b - First_Row);
    for (int i = 0; i < 64; ++i) Radio_Image[r + i / 16][i % 16] = data[i];
  }
  return true;
}

Form_Comm_Read::Form_Comm_Read(QWidget* parent)
    : QWidget(parent), engine_(Profile_Form_Comm_Read, {}, this) {
  ProgressBar1 = new QProgressBar(this);
  ProgressBar1->setGeometry(Twips_Geometry(120, 240, 5775, 495));
  ProgressBar1->setRange(0, 100);
  ProgressBar1->setTextVisible(false);
  ProgressBar1->setValue(0);
  Label_tr_count = new QLabel(this);
  Label_tr_count->setGeometry(Twips_Geometry(120, 840, 5775, 375));
  Command_read = new QPushButton(this);
  Command_read->setGeometry(Twips_Geometry(840, 1560, 975, 495));
  Command_Cancel = new QPushButton(this);
  Command_Cancel->setGeometry(Twips_Geometry(2520, 1560, 975, 495));
  Command_Help = new QPushButton(this);
  Command_Help->setGeometry(Twips_Geometry(4200, 1560, 975, 495));
  Label_PassWord = new QLabel(this);
  Label_PassWord->setGeometry(Twips_Geometry(960, 2640, 1695, 255));
  Label_PassWord->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  Text_PassWord = new QLineEdit(PassWord_Preset(), this);
  Text_PassWord->setGeometry(Twips_Geometry(2760, 2640, 855, 315));
  Show_As_Stars(Text_PassWord);
  Text_PassWord->setAlignment(Qt::AlignCenter);

  // Fixed single border, no minimise or maximise box.
  setWindowFlags(Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                 Qt::MSWindowsFixedSizeDialogHint);

  Link_Callbacks callbacks;
  callbacks.read_step = [this](int block_no) { Read_Step(block_no); };
  callbacks.read_done = [this] { Read_Done(); };
  callbacks.failed = [this] { Read_Failed(); };
  engine_.set_callbacks(std::move(callbacks));

  connect(Command_read, &QPushButton::clicked, this, &Form_Comm_Read::Command_read_Click);
  connect(Command_Cancel, &QPushButton::clicked, this, &Form_Comm_Read::Command_Cancel_Click);
  // The preset text is not a typed password: only an edit fills the shared table.
  connect(Text_PassWord, &QLineEdit::textChanged, this, [](const QString& text) { PassWord_Box_Change(text); });

  setWindowTitle(Caption.text());
  Command_read->setText(Caption_Read.text());
  Command_Cancel->setText(Caption_Cancel.text());
  Command_Help->setText(Caption_Help.text());
  Label_PassWord->setText(Caption_PassWord.text());
}

Form_Comm_Read::~Form_Comm_Read() = default;

void Form_Comm_Read::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (placed_) return;
  placed_ = true;
  if (const auto main = Mdi_Parent_Size(this)) {
    const int width = main->width / 3, height = main->height / 3;
    Set_Window_Rect(this, (main->width - width) / 2, (main->height - height) / 3, width, height);
    // A fixed single border: the user cannot resize the window.
    Window_Frame(this)->setFixedSize(Window_Frame(this)->size());
  }
}

void Form_Comm_Read::closeEvent(QCloseEvent* event) {
  // A session running in a window closed by its title-bar box ends with it, silently.
  engine_.stop();
  event->accept();
}

void Form_Comm_Read::Command_read_Click() {
  engine_.set_read_region({0, 0, Read_Count});
  Base_Addr = {0, 0};
  if (engine_.press(Link_Direction::Read) != Link_Engine::Start_Result::Started) return;
  Write_Step = 0;
  ProgressBar1->show();
  ProgressBar1->setValue(0);
  Label_tr_count->setText(Text_Connecting.text());
}

void Form_Comm_Read::Command_Cancel_Click() {
  if (engine_.close_request()) close();
}

// block_no is Block_No after the request: the block just stored is block_no - 1.
void Form_Comm_Read::Read_Step(int block_no) {
  const int stored = block_no - 1;
  ProgressBar1->show();
  ProgressBar1->setValue(stored * 100 / Replies);
  Label_tr_count->setText(Label_Reading.text() + QString::number(stored) + Label_Data_Block.text());
}

void Form_Comm_Read::Read_Done() {
  if (!Rx_To_Image()) {
    Read_Failed();
    return;
  }
  const QPointer<Form_Comm_Read> self(this);
  Warning_Box(Text_Read_Done.text(), Title_Operate_prompt.text(), this);
  if (!self) return;
  Label_tr_count->setText(Label_Read_Done.text());
}

void Form_Comm_Read::Read_Failed() {
  ProgressBar1->setValue(0);
  const QPointer<Form_Comm_Read> self(this);
  Warning_Box(Text_Fail_Connect.text(), Title_Operate_prompt.text(), this);
  if (!self) return;
  Label_tr_count->setText(Text_Fault_Label.text());
}
