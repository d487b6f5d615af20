#include "link/form_write_password.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QValidator>
#include <algorithm>

#include "link/dialog_place.h"
#include "link/link_settings.h"
#include "link/link_texts.h"
#include "link/protocol.h"
#include "platform/mdi_windows.h"
#include "platform/message_box.h"
#include "platform/password_box.h"
#include "platform/screen_size.h"
#include "platform/text_trim.h"

namespace {

const Bilingual Caption{"Modify PassWord", "修改密码"};
const Bilingual Caption_Old{"Old PassWord", "原密码"};
const Bilingual Caption_New_1{"New PassWord", "新密码"};
const Bilingual Caption_New_2{"Confirm PassWord", "确认新密码"};
const Bilingual Caption_Modify{"Modify", "修改"};
const Bilingual Caption_Close{"Close", "关闭"};
const Bilingual Text_Not_Consistent{"Password is not consistent .", "密码不一致"};
const Bilingual Text_Modify_Success{"PassWord Modify Success ! ", "密码修改成功 "};

constexpr int Auto_Close_Ms = 500;

// Entries 0..5 := 32, then the codes of the trimmed text from entry 0, never past the table.
void Fill_Codes(std::array<int, 17>& table, const QString& text) {
  std::fill(table.begin(), table.begin() + 6, 32);
  const QString t = Trim_Blanks(text);
  const qsizetype n = std::min<qsizetype>(t.size(), static_cast<qsizetype>(table.size()));
  for (qsizetype i = 0; i < n; ++i) table[i] = Char_Code(t[i]);
}

// The new password goes to the radio one byte a character: only characters with a
// one-byte code can be typed or pasted into the new-password boxes.
class One_Byte_Validator : public QValidator {
 public:
  using QValidator::QValidator;
  State validate(QString& input, int&) const override {
    for (QChar c : input)
      if (Char_Code(c) > 0xFF) return Invalid;
    return Acceptable;
  }
};

}  // namespace

Form_Write_PassWord::Form_Write_PassWord(QWidget* parent)
    : QWidget(parent), engine_(Profile_Form_Write_PassWord, {}, this) {
  Auto_Close = false;
  const auto label = [this](int left, int top, int width) {
    auto* l = new QLabel(this);
    l->setGeometry(Twips_Geometry(left, top, width, 255));
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return l;
  };
  const auto box = [this](int top) {
    auto* b = new QLineEdit(this);
    b->setGeometry(Twips_Geometry(2160, top, 1215, 285));
    Show_As_Stars(b);
    b->setAlignment(Qt::AlignCenter);
    b->installEventFilter(this);
    return b;
  };
  Label_old_PassWord = label(120, 480, 1935);
  Text_Old_PassWord = box(480);
  Label_New_Password_1 = label(240, 960, 1815);
  Text_New_Password_1 = box(960);
  Label_New_PassWord_2 = label(120, 1440, 1935);
  Text_New_PassWord_2 = box(1440);
  for (QLineEdit* b : {Text_New_Password_1, Text_New_PassWord_2}) b->setValidator(new One_Byte_Validator(b));
  Command_Write = new QPushButton(this);
  Command_Write->setGeometry(Twips_Geometry(1200, 2040, 975, 375));
  Command_Cancel = new QPushButton(this);
  Command_Cancel->setGeometry(Twips_Geometry(2880, 2040, 975, 375));

  // Sizable, with no maximise box.
  setWindowFlags(Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                 Qt::WindowMinimizeButtonHint);

  Link_Callbacks callbacks;
  callbacks.old_password_ok = [this](const std::array<int, 16>& block) {
    return PassWord_Passes(block, Old_PassWord);
  };
  callbacks.password_frame_data = [this] {
    Line16 data{};
    // One-byte codes only: the new-password boxes take no other character.
    for (int i = 0; i < 6; ++i) data[i] = static_cast<uint8_t>(New_PassWord[i]);
    for (int i = 6; i < 12; ++i) data[i] = static_cast<uint8_t>(Link_Setup.PassWord_Block[i]);
    return data;
  };
  callbacks.password_answer = [this](int answer) { Answered(answer); };
  callbacks.failed = [this] { Failed(); };
  engine_.set_callbacks(std::move(callbacks));

  Timer4.stop();
  Timer4.on_tick([this] { Timer4_Tick(); });

  connect(Command_Write, &QPushButton::clicked, this, &Form_Write_PassWord::Command_Write_Click);
  connect(Command_Cancel, &QPushButton::clicked, this, &Form_Write_PassWord::Command_Cancel_Click);
  connect(Text_Old_PassWord, &QLineEdit::textChanged, this,
          [this](const QString& text) { Fill_Codes(Old_PassWord, text); });

  setWindowTitle(Caption.text());
  Label_old_PassWord->setText(Caption_Old.text());
  Label_New_Password_1->setText(Caption_New_1.text());
  Label_New_PassWord_2->setText(Caption_New_2.text());
  Command_Write->setText(Caption_Modify.text());
  Command_Cancel->setText(Caption_Close.text());

  // The old password compared is always the one typed into this dialog.
  Fill_Codes(Old_PassWord, {});
  Fill_Codes(New_PassWord, {});
}

Form_Write_PassWord::~Form_Write_PassWord() = default;

void Form_Write_PassWord::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (placed_) return;
  placed_ = true;
  if (const auto main = Mdi_Parent_Size(this)) {
    const int width = main->scale_width / 4, height = main->scale_height / 3;
    Set_Window_Centred(this, main->scale_width, main->scale_height, width, height, 500);
  }
}

void Form_Write_PassWord::closeEvent(QCloseEvent* event) {
  // An exchange running in a window closed by its title-bar box ends with it, silently.
  engine_.stop();
  Timer4.stop();
  event->accept();
}

// At most six characters can be typed; Backspace always works.
bool Form_Write_PassWord::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress) {
    auto* box = qobject_cast<QLineEdit*>(watched);
    const auto* key = static_cast<QKeyEvent*>(event);
    const QString typed = key->text();
    if (box && !typed.isEmpty() && typed[0].isPrint() && Trim_Blanks(box->text()).size() > 5) return true;
  }
  return QWidget::eventFilter(watched, event);
}

void Form_Write_PassWord::Command_Write_Click() {
  ++handlers_running_;
  const QPointer<Form_Write_PassWord> self(this);
  const QString a = Trim_Blanks(Text_New_Password_1->text());
  const QString b = Trim_Blanks(Text_New_PassWord_2->text());
  if (b != a) {
    Warning_Box(Text_Not_Consistent, Title_Operate_prompt_lower_p, this);
  } else {
    // Rebuilt even while an exchange runs: one that has not yet sent its frame sends this.
    Fill_Codes(New_PassWord, a);
    engine_.start(Link_Direction::Write, 0);
  }
  if (self) --handlers_running_;
}

void Form_Write_PassWord::Command_Cancel_Click() {
  ++handlers_running_;
  const QPointer<Form_Write_PassWord> self(this);
  const bool may_close = engine_.close_request();
  if (!self) return;
  --handlers_running_;
  if (may_close) close();
}

// Any byte after the whole frame answers it; the engine has sent 'E' and closed the port.
void Form_Write_PassWord::Answered(int answer) {
  Auto_Close = true;
  if (answer == Byte_Ack) {
    ++handlers_running_;
    const QPointer<Form_Write_PassWord> self(this);
    Warning_Box(Text_Modify_Success, Title_Operate_Prompt_Capital_P, this);
    if (!self) return;
    --handlers_running_;
    Fill_Codes(Old_PassWord, {});
    Fill_Codes(New_PassWord, {});
    Text_Old_PassWord->clear();
    Text_New_Password_1->clear();
    Text_New_PassWord_2->clear();
  }
  // Counted from the end of the exchange as the user saw it: after the success box.
  Timer4.start(Auto_Close_Ms);
}

void Form_Write_PassWord::Failed() {
  ++handlers_running_;
  const QPointer<Form_Write_PassWord> self(this);
  Warning_Box(Text_Fail_Connect, Title_Operate_prompt_lower_p, this);
  if (self) --handlers_running_;
}

void Form_Write_PassWord::Timer4_Tick() {
  if (!Auto_Close) return;
  // Never under an open box: the next tick tries again.
  if (handlers_running_ > 0 || QApplication::activeModalWidget()) return;
  close();
}
