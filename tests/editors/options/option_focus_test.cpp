// The option editor's checks on leaving a box, with real focus: a shown main window, keys
// sent where the keyboard sends them, message boxes that really run and are answered by
// pressing Return in them, and other top-level windows taking the focus.

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QRadioButton>
#include <QTimer>
#include <optional>

#include "app/main_window.h"
#include "platform/clock.h"
#include "platform/serial_pipe.h"
#include "tests/editors/options/option_fixture.h"
#include "tests/support/program_state_fixture.h"

namespace {

// When the window manager gives the activation back after a box has gone: while the box's
// own event loop is still returning, or a little later.
enum class Reactivation { During_Box_Loop, Later };

// Answers every message box that runs, by pressing Return in it once it is the active
// window, and keeps its text. Then it plays the window manager: the main window is
// activated again.
class Box_Answerer {
 public:
  Box_Answerer(QWidget* main, Reactivation reactivation) {
    timer_.setInterval(5);
    QObject::connect(&timer_, &QTimer::timeout, [this, main, reactivation] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (!box || box == answered_ || QApplication::activeWindow() != box) return;
      answered_ = box;
      texts_.push_back(box->text().toStdString());
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
      if (reactivation == Reactivation::During_Box_Loop) main->activateWindow();
      else QTimer::singleShot(20, main, [main] { main->activateWindow(); });
    });
    timer_.start();
  }
  const std::vector<std::string>& texts() const { return texts_; }

 private:
  QTimer timer_;
  std::vector<std::string> texts_;
  QPointer<QMessageBox> answered_;
};

std::string Focus_Name() {
  const QWidget* w = QApplication::focusWidget();
  return w ? w->objectName().toStdString() : std::string("(none)");
}

const std::string Ani_Length = "ANI ID code length is 3 to 5 digit.";
const std::string Out_Of_Band = "当前工作频率超出范围 ！";
const std::string Too_Long = "Over the range of  frequency .";

class OptionFocus : public Program_State_Fixture_With_Param<Reactivation> {
 protected:
  Manual_Clock clock;
  Use_Clock use_clock{clock};
  Pipe_Backend pipe;
  Use_Serial use_serial{pipe, [](int) { return QString(); }};

  void SetUp() override {
    {
      Box_Recorder start_up;  // the start-up identification finds no port
      main = std::make_unique<MDImain>(Main_Window_Setup{QSize(19200, 12000), {}});
      main->show();
      main->activateWindow();
      ASSERT_TRUE(QTest::qWaitForWindowActive(main.get()));
      main->sys_edit->trigger();
    }
    form = qobject_cast<frm_option*>(Find_Window("frm_option"));
    ASSERT_NE(form, nullptr);
    freq = form->Frame_A->Text_Freq;
    answers.emplace(main.get(), GetParam());
  }
  void TearDown() override {
    answers.reset();
    main.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  // Lets queued calls, boxes and the window manager's reactivation run their course.
  static void Settle() {
    for (int i = 0; i < 8; ++i) QTest::qWait(10);
  }
  static bool Wait_For_Focus(QWidget* widget) {
    return QTest::qWaitFor([widget] { return QApplication::focusWidget() == widget; }, 5000);
  }
  // Keys go to the window that has the keyboard, and there to its focus widget.
  static void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
    ASSERT_NE(QGuiApplication::focusWindow(), nullptr);
    QTest::keyClick(QGuiApplication::focusWindow(), key, modifiers);
  }
  static void Type(const char* text) {
    for (const char* c = text; *c; ++c) {
      ASSERT_NE(QGuiApplication::focusWindow(), nullptr);
      QTest::keyClick(QGuiApplication::focusWindow(), *c);
    }
  }
  static void Clear() {
    Key(Qt::Key_End);
    Key(Qt::Key_Home, Qt::ShiftModifier);
    Key(Qt::Key_Delete);
  }
  static void Tab() {
    Key(Qt::Key_Tab);
    Settle();
  }
  void Click_Into(QWidget* widget) {
    widget->setFocus(Qt::MouseFocusReason);
    ASSERT_TRUE(Wait_For_Focus(widget));
  }

  std::unique_ptr<MDImain> main;
  frm_option* form = nullptr;
  Option_Text_Box* freq = nullptr;
  std::optional<Box_Answerer> answers;
};

TEST_P(OptionFocus, TheAniCheckHoldsTheUserUntilTheCodePasses) {
  Click_Into(form->Text_ANI);
  Clear();
  Type("12");
  Tab();
  EXPECT_EQ(answers->texts(), std::vector<std::string>{Ani_Length});
  ASSERT_TRUE(Wait_For_Focus(form->Text_ANI)) << Focus_Name();
  Type("3");
  EXPECT_EQ(form->Text_ANI->text(), "123");  // typed keys reach the box

  Key(Qt::Key_Backspace);
  Tab();
  EXPECT_EQ(answers->texts().size(), 2u);  // the same message on every try
  ASSERT_TRUE(Wait_For_Focus(form->Text_ANI)) << Focus_Name();

  Type("3");
  Tab();
  EXPECT_EQ(answers->texts().size(), 2u);
  EXPECT_EQ(Focus_Name(), "Combo_ANI_L");
  EXPECT_EQ(Image_Row_Bytes(237), Codes_Then_FF({1, 2, 3}));
}

TEST_P(OptionFocus, AFrequencyRetypedAfterAMessageIsStoredOnTheNextTab) {
  Click_Into(freq);
  Clear();
  Type("600");
  Tab();
  EXPECT_EQ(answers->texts(), std::vector<std::string>{Out_Of_Band});
  ASSERT_TRUE(Wait_For_Focus(freq)) << Focus_Name();
  EXPECT_EQ(freq->text(), "136.02500");
  Clear();
  Type("160");
  Tab();
  EXPECT_EQ(freq->text(), "160.00000");
  EXPECT_EQ(Image_Row_Bytes(240)[1], 6);
  EXPECT_EQ(Focus_Name(), "Combo_txp_a");

  // The length message comes from typing, inside the box.
  Click_Into(freq);
  Clear();
  Type("145.00500.");
  Settle();
  EXPECT_EQ(answers->texts().back(), Too_Long);
  ASSERT_TRUE(Wait_For_Focus(freq)) << Focus_Name();
  EXPECT_EQ(freq->text(), "");
  Type("170");
  Tab();
  EXPECT_EQ(freq->text(), "170.00000");
  EXPECT_EQ(Image_Row_Bytes(240)[1], 7);
  EXPECT_EQ(answers->texts().size(), 2u);

  // Left by a click on the area C button: stored into area A, whose box it was.
  Click_Into(freq);
  Clear();
  Type("150");
  QTest::mouseClick(form->findChild<QRadioButton*>("Option_Select_C"), Qt::LeftButton);
  Settle();
  EXPECT_EQ(Image_Row_Bytes(240)[1], 5);
  EXPECT_EQ(Image_Row_Bytes(244)[1], 5);  // area C keeps 350.02500
  EXPECT_EQ(freq->text(), "350.02500");
}

TEST_P(OptionFocus, ABoxTheFocusOnlyPassedWhileAMessageRanIsNotChecked) {
  form->Text_ANI->set_text(QStringLiteral("12"));  // a failing code, though nobody left the box
  Click_Into(freq);
  Clear();
  Type("600");
  form->Text_ANI->setFocus(Qt::MouseFocusReason);
  Settle();
  EXPECT_EQ(answers->texts(), std::vector<std::string>{Out_Of_Band});
  ASSERT_TRUE(Wait_For_Focus(freq)) << Focus_Name();
  Tab();
  EXPECT_EQ(Focus_Name(), "Combo_txp_a");
  EXPECT_EQ(answers->texts().size(), 1u);
}

TEST_P(OptionFocus, AFocusLostToAnotherWindowIsDecidedWhenItComesBack) {
  QWidget other;
  other.setObjectName(QStringLiteral("other"));
  (new QLineEdit(&other))->setObjectName(QStringLiteral("other_edit"));
  other.show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
  main->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(main.get()));

  // Away and back into the box: no leave yet; the next Tab is one.
  Click_Into(freq);
  Clear();
  Type("160");
  other.activateWindow();
  ASSERT_TRUE(Wait_For_Focus(other.findChild<QLineEdit*>()));
  Settle();
  EXPECT_EQ(Image_Row_Bytes(240)[1], 3);
  main->activateWindow();
  ASSERT_TRUE(Wait_For_Focus(freq));
  Settle();
  EXPECT_EQ(freq->text(), "160");
  Tab();
  EXPECT_EQ(Image_Row_Bytes(240)[1], 6);

  // Back with a click on another control of the editor: that click left the box.
  Click_Into(freq);
  Clear();
  Type("170");
  other.activateWindow();
  ASSERT_TRUE(Wait_For_Focus(other.findChild<QLineEdit*>()));
  QTest::mouseClick(form->Frame_A->Combo_txp, Qt::LeftButton);
  main->activateWindow();
  ASSERT_TRUE(Wait_For_Focus(form->Frame_A->Combo_txp));
  Settle();
  EXPECT_EQ(Image_Row_Bytes(240)[1], 7);
  EXPECT_TRUE(answers->texts().empty());

  // The same way out of a failing ANI box brings its message and the focus back.
  Click_Into(form->Text_ANI);
  Clear();
  Type("12");
  other.activateWindow();
  ASSERT_TRUE(Wait_For_Focus(other.findChild<QLineEdit*>()));
  QTest::mouseClick(form->Combo("Combo_ANI_L"), Qt::LeftButton);
  main->activateWindow();
  Settle();
  EXPECT_EQ(answers->texts(), std::vector<std::string>{Ani_Length});
  EXPECT_TRUE(Wait_For_Focus(form->Text_ANI)) << Focus_Name();
}

INSTANTIATE_TEST_SUITE_P(Reactivated, OptionFocus,
                         ::testing::Values(Reactivation::During_Box_Loop, Reactivation::Later),
                         [](const ::testing::TestParamInfo<Reactivation>& info) {
                           return info.param == Reactivation::Later ? "Later" : "DuringTheBoxLoop";
                         });

}  // namespace
