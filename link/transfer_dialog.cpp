/*
 * Builds the controls that the read and write dialogs share, each at the rectangle its subclass's
 * layout gives, and owns the Link_Engine those dialogs drive. A subclass starts a session with
 * Start_Session and reports its end with Report. Cancel closes the dialog only when the engine
 * allows it, and any close stops the engine silently through closeEvent. The window is sized and
 * placed once, on its first show.
 */
#include "link/transfer_dialog.h"

#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>

#include "link/dialog_place.h"
#include "link/link_settings.h"
#include "link/link_texts.h"
#include "link/protocol.h"
#include "platform/mdi_windows.h"
#include "platform/message_box.h"
#include "platform/password_box.h"
#include "platform/screen_size.h"

namespace {

const Bilingual Caption_Cancel{"Cancel", "取消"};
const Bilingual Caption_Help{"Help", "帮助"};
const Bilingual Caption_PassWord{"PassWord", "读写密码"};

}  // namespace

Transfer_Dialog::Transfer_Dialog(const Link_Profile& profile, const Transfer_Dialog_Layout& layout,
                                 const QString& password_preset, QWidget* parent)
    : QWidget(parent), engine_(profile, {}, this) {
  ProgressBar1 = new QProgressBar(this);
  ProgressBar1->setGeometry(Twips_Geometry(120, 240, 5775, 495));
  ProgressBar1->setRange(0, 100);
  ProgressBar1->setTextVisible(false);
  ProgressBar1->setValue(0);
  Label_tr_count = new QLabel(this);
  Label_tr_count->setGeometry(Twips_Geometry(120, 840, 5775, 375));
  start_button_ = new QPushButton(this);
  start_button_->setGeometry(layout.start);
  Command_Cancel = new QPushButton(this);
  Command_Cancel->setGeometry(layout.cancel);
  Command_Help = new QPushButton(this);
  Command_Help->setGeometry(layout.help);
  Label_PassWord = new QLabel(this);
  Label_PassWord->setGeometry(layout.password_label);
  Label_PassWord->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  Text_PassWord = new QLineEdit(password_preset, this);
  Text_PassWord->setGeometry(layout.password_box);
  Show_As_Stars(Text_PassWord);
  Text_PassWord->setAlignment(Qt::AlignCenter);

  // Fixed single border, no minimise or maximise box.
  setWindowFlags(Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                 Qt::MSWindowsFixedSizeDialogHint);

  connect(Command_Cancel, &QPushButton::clicked, this, &Transfer_Dialog::Command_Cancel_Click);
  // The preset text is not a typed password: only an edit fills the shared table.
  connect(Text_PassWord, &QLineEdit::textChanged, this, [](const QString& text) { PassWord_Box_Change(text); });

  Command_Cancel->setText(Caption_Cancel.text());
  Command_Help->setText(Caption_Help.text());
  Label_PassWord->setText(Caption_PassWord.text());
}

Transfer_Dialog::~Transfer_Dialog() = default;

void Transfer_Dialog::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // Later shows leave the window where it is.
  if (placed_) return;
  placed_ = true;
  // Nothing is placed when Mdi_Parent_Size gives no size.
  if (const auto main = Mdi_Parent_Size(this)) {
    // A third of the main window each way: a 1200 x 900 main window gives a 400 x 300 dialog at
    // (400, 200), centred across and a third of the free height down.
    const int width = main->width / 3, height = main->height / 3;
    Set_Window_Rect(this, (main->width - width) / 2, (main->height - height) / 3, width, height);
    // A fixed single border: the user cannot resize the window.
    Window_Frame(this)->setFixedSize(Window_Frame(this)->size());
  }
}

void Transfer_Dialog::closeEvent(QCloseEvent* event) {
  // A session running in a window closed by its title-bar box ends with it, silently.
  engine_.stop();
  event->accept();
}

void Transfer_Dialog::Command_Cancel_Click() {
  // close() runs only when the engine agrees, and closeEvent then stops it.
  if (engine_.close_request()) close();
}

void Transfer_Dialog::Start_Session(Link_Direction direction) {
  // Each session starts from address 0; the base is reset even when the press then starts nothing.
  Link_Setup.Base_Addr = {0, 0};
  if (engine_.press(direction) != Link_Engine::Start_Result::Started) return;
  // Write_Step restarts only for a session that actually started.
  Link_Setup.Write_Step = 0;
  ProgressBar1->show();
  ProgressBar1->setValue(0);
  Label_tr_count->setText(Text_Connecting.text());
}

void Transfer_Dialog::Report(const Bilingual& box_text, const Bilingual& label_text) {
  // Self turns null if the dialog is deleted during the box's wait, so the label is not touched
  // after that.
  const QPointer<Transfer_Dialog> self(this);
  Warning_Box(box_text, Title_Operate_prompt_lower_p, this);
  if (!self) return;
  Label_tr_count->setText(label_text.text());
}
