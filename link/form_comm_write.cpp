#include "link/form_comm_write.h"

#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>

#include "image/shared_tables.h"
#include "image/std5_tables.h"
#include "link/dialog_place.h"
#include "link/link_texts.h"
#include "link/protocol.h"
#include "platform/mdi_windows.h"
#include "platform/message_box.h"
#include "platform/password_box.h"

namespace {

const Bilingual Caption{"Write Data to Radio", "写数据到对讲机"};
const Bilingual Caption_Write{"Write", "写入"};
const Bilingual Caption_Cancel{"Cancel", "取消"};
const Bilingual Caption_Help{"Help", "帮助"};
const Bilingual Caption_PassWord{"PassWord", "读写密码"};
const Bilingual Label_Writing{"Writing  ", "正在写入  "};
const Bilingual Label_Data_Block{"  Data Block", "  数据块"};
const Bilingual Text_Write_Done{"Complete Written the data to transceiver.", "向对讲机写入数据完毕 ！"};
const Bilingual Label_Write_Done{"Data Writed ！", "参数写入完毕 ！"};

constexpr int Write_Count = 784;  // image rows 0 to 783

}  // namespace

Form_Comm_Write::Form_Comm_Write(QWidget* parent)
    : QWidget(parent), engine_(Profile_Form_Comm_Write, {}, this) {
  ProgressBar1 = new QProgressBar(this);
  ProgressBar1->setGeometry(Twips_Geometry(120, 240, 5775, 495));
  ProgressBar1->setRange(0, 100);
  ProgressBar1->setTextVisible(false);
  ProgressBar1->setValue(0);
  Label_tr_count = new QLabel(this);
  Label_tr_count->setGeometry(Twips_Geometry(120, 840, 5775, 375));
  Command_Write = new QPushButton(this);
  Command_Write->setGeometry(Twips_Geometry(1320, 1320, 975, 495));
  Command_Cancel = new QPushButton(this);
  Command_Cancel->setGeometry(Twips_Geometry(2760, 1320, 975, 495));
  Command_Help = new QPushButton(this);
  Command_Help->setGeometry(Twips_Geometry(4200, 1320, 975, 495));
  Label_PassWord = new QLabel(this);
  Label_PassWord->setGeometry(Twips_Geometry(1680, 2400, 1095, 255));
  Label_PassWord->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  Text_PassWord = new QLineEdit(Write_PassWord_Preset(), this);
  Text_PassWord->setGeometry(Twips_Geometry(3000, 2400, 975, 315));
  Show_As_Stars(Text_PassWord);
  Text_PassWord->setAlignment(Qt::AlignCenter);

  // Fixed single border, no minimise or maximise box.
  setWindowFlags(Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                 Qt::MSWindowsFixedSizeDialogHint);

  Link_Callbacks callbacks;
  callbacks.write_step = [this](int frame) { Write_Step_Done(frame); };
  callbacks.write_done = [this] { Write_Done(); };
  callbacks.failed = [this] { Write_Failed(); };
  engine_.set_callbacks(std::move(callbacks));

  connect(Command_Write, &QPushButton::clicked, this, &Form_Comm_Write::Command_Write_Click);
  connect(Command_Cancel, &QPushButton::clicked, this, &Form_Comm_Write::Command_Cancel_Click);
  // The preset text is not a typed password: only an edit fills the shared table.
  connect(Text_PassWord, &QLineEdit::textChanged, this, [](const QString& text) { PassWord_Box_Change(text); });

  setWindowTitle(Caption.text());
  Command_Write->setText(Caption_Write.text());
  Command_Cancel->setText(Caption_Cancel.text());
  Command_Help->setText(Caption_Help.text());
  Label_PassWord->setText(Caption_PassWord.text());
}

Form_Comm_Write::~Form_Comm_Write() = default;

void Form_Comm_Write::showEvent(QShowEvent* event) {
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

void Form_Comm_Write::closeEvent(QCloseEvent* event) {
  // A session running in a window closed by its title-bar box ends with it, silently.
  engine_.stop();
  event->accept();
}

void Form_Comm_Write::Command_Write_Click() {
  if (engine_.busy()) {
    Warning_Box(Text_Busy.text(), Title_Operate_prompt.text(), this);
    return;
  }
  // The radio always gets the built-in five-tone tables, whatever a read or a file put there.
  Std5_Table_Load();
  engine_.set_write_region({0, 0, Write_Count});
  Base_Addr = {0, 0};
  if (engine_.press(Link_Direction::Write) != Link_Engine::Start_Result::Started) return;
  Write_Step = 0;
  ProgressBar1->show();
  ProgressBar1->setValue(0);
  Label_tr_count->setText(Text_Connecting.text());
}

void Form_Comm_Write::Command_Cancel_Click() {
  if (engine_.close_request()) close();
}

// frame: the frames acknowledged so far, which is also the frame now queued.
void Form_Comm_Write::Write_Step_Done(int frame) {
  ProgressBar1->show();
  ProgressBar1->setValue(100 * frame / Write_Count);
  Label_tr_count->setText(Label_Writing.text() + QString::number(frame) + Label_Data_Block.text());
}

void Form_Comm_Write::Write_Done() {
  const QPointer<Form_Comm_Write> self(this);
  Warning_Box(Text_Write_Done.text(), Title_Operate_prompt.text(), this);
  if (!self) return;
  Label_tr_count->setText(Label_Write_Done.text());
}

void Form_Comm_Write::Write_Failed() {
  ProgressBar1->setValue(0);
  ProgressBar1->hide();
  Label_tr_count->clear();
  const QPointer<Form_Comm_Write> self(this);
  Warning_Box(Text_Fail_Connect.text(), Title_Operate_prompt.text(), this);
  if (!self) return;
  Label_tr_count->setText(Text_Fault_Label.text());
}
