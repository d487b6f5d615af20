#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QScreen>
#include <QTest>

#include "app/about_box.h"
#include "app/lang_texts.h"
#include "app/main_window.h"
#include "app/model_form.h"
#include "image/freq_codec.h"
#include "image/radio_memory.h"
#include "main_window_fixture.h"

namespace {

// The real About box and model form, every other window a probe.
struct Main_Window_With_Own_Forms {
  Main_Window_With_Own_Forms() {
    // Names other than the two real forms go to the probe catalogue, which writes its load and
    // unload lines to log.
    Main_Window_Setup setup{{19200, 12000}, [this](const QString& name) -> std::optional<Window_Entry> {
                              if (name == "frmAbout" || name == "Form_type") return Window_Catalogue(name);
                              return Probe_Catalogue(log)(name);
                            }};
    window = std::make_unique<MDImain>(setup);
  }
  // The window is reset explicitly, so it is gone before the closed windows are deleted and before
  // the other members are destroyed.
  ~Main_Window_With_Own_Forms() {
    window.reset();
    Delete_Closed_Windows();
  }
  Test_Line line;
  Box_Recorder boxes;
  QStringList log;
  std::unique_ptr<MDImain> window;
};

using ModelForm = Program_State_Fixture;
using AboutBox = Program_State_Fixture;

TEST_F(ModelForm, LoadListsTheModelsAndTakesBandAFromTheChosenRow) {
  Main_Window_With_Own_Forms started;
  auto* form = static_cast<Form_type*>(Open_Window("Form_type"));
  ASSERT_NE(form, nullptr);
  EXPECT_TRUE(form->isWindow()) << "a separate window, not a child";
  EXPECT_EQ(form->windowTitle(), "Model Select");
  EXPECT_EQ(form->Command_enter->text(), "Confirm");
  EXPECT_EQ(form->Command_cancel->text(), "Cancel");
  EXPECT_EQ(form->Label1->text(), "Model");
  EXPECT_EQ(form->Label2->text(), "Band");
  // Seven rows are listed, the last one with an empty caption.
  ASSERT_EQ(form->Combo_type->count(), 7);
  EXPECT_EQ(form->Combo_type->itemText(2), "VHF2/UHF2");
  EXPECT_EQ(form->Combo_type->itemText(6), "");
  EXPECT_EQ(form->Combo_type->currentIndex(), 0);
  // Loading with row 0 chosen shows and stores band A as 130 to 179. Each limit is padded to five
  // characters, for example "  130".
  EXPECT_EQ(form->Label_band->text(), "  130 --  179");
  EXPECT_EQ(Memory.Band_A_Low, 130);
  EXPECT_EQ(Memory.Band_A_High, 179);
  form->close();
}

TEST_F(ModelForm, ConfirmTakesTheChosenRowAndWithoutOneOnlyCloses) {
  Main_Window_With_Own_Forms started;
  auto* form = static_cast<Form_type*>(Open_Window("Form_type"));
  form->Combo_type->setCurrentIndex(2);
  form->Combo_type_Click();
  EXPECT_EQ(form->Label_band->text(), "  144 --  146");
  form->Command_enter->click();
  EXPECT_EQ(Memory.Band_A_Low, 144);
  EXPECT_EQ(Memory.Band_A_High, 146);
  EXPECT_EQ(Memory.Model_Index, 2);
  EXPECT_FALSE(Find_Window("Form_type"));

  // Puts band A back to its start-up limits, so the next checks can tell whether confirm changed
  // them.
  Band_Limits_Startup(Memory);
  form = static_cast<Form_type*>(Open_Window("Form_type"));
  EXPECT_EQ(form->Combo_type->currentIndex(), 2) << "opens on Memory.Model_Index";
  // With no row chosen (index -1), confirm only closes the form. Band A stays at the start-up 136
  // to 174 and Model_Index stays 2.
  form->Combo_type->setCurrentIndex(-1);
  Band_Limits_Startup(Memory);
  form->Command_enter->click();
  EXPECT_EQ(Memory.Band_A_Low, 136);
  EXPECT_EQ(Memory.Band_A_High, 174);
  EXPECT_EQ(Memory.Model_Index, 2);
  EXPECT_FALSE(Find_Window("Form_type"));
  // Puts Model_Index back to 0, so the next form opens on row 0.
  Memory.Model_Index = 0;

  form = static_cast<Form_type*>(Open_Window("Form_type"));
  // A band A value set after the form opens survives Cancel, so Cancel writes nothing back.
  Memory.Band_A_Low = 1;
  form->Command_cancel->click();
  EXPECT_EQ(Memory.Band_A_Low, 1);
  EXPECT_FALSE(Find_Window("Form_type"));
}

TEST_F(ModelForm, TypingIntoTheListPutsTheChosenTextBack) {
  Main_Window_With_Own_Forms started;
  auto* form = static_cast<Form_type*>(Open_Window("Form_type"));
  form->Combo_type->setCurrentIndex(1);
  form->Combo_type_Click();
  // Typing into the editable list is undone: the text returns to the chosen row's caption and the
  // index stays 1.
  QTest::keyClicks(form->Combo_type->lineEdit(), "x");
  EXPECT_EQ(form->Combo_type->currentText(), "VHF1/UHF1");
  EXPECT_EQ(form->Combo_type->currentIndex(), 1);
  form->close();
}

TEST_F(AboutBox, ShowsTheAboutTextsAndClosesOnOk) {
  Main_Window_With_Own_Forms started;
  auto* box = static_cast<frmAbout*>(Show_Window("frmAbout"));
  ASSERT_NE(box, nullptr);
  // The About box opens inside the MDI area, unlike Form_type, which opens as its own window.
  EXPECT_FALSE(box->isWindow()) << "a child window";
  EXPECT_EQ(box->lblTitle->text(), About_Text[0].text());
  EXPECT_TRUE(box->lblTitle->text().contains("Varnhale"));
  EXPECT_EQ(box->lblDisclaimer->text(), About_Text[3].text());
  EXPECT_EQ(box->cmdOK->text(), "Confirm");
  EXPECT_EQ(box->cmdSysInfo->text(), "System Information(&S)...");
  for (const QString& text : Texts_Of(About_Text)) EXPECT_FALSE(text.isEmpty());

  box->cmdOK->click();
  EXPECT_EQ(Find_Window("frmAbout"), nullptr);
}

TEST_F(AboutBox, CentreMinus500PlacementsStayOnTheArea) {
  Main_Window_With_Own_Forms started;
  MDImain& w = *started.window;
  w.showNormal();
  // Shrinking the window makes the MDI area shorter than the About box's design height. The box's
  // frame must then be kept at the top of the area rather than placed above it.
  w.resize(420, 300);
  w.layout()->activate();
  ASSERT_LT(w.ScaleHeight(), frmAbout::Design_Height);

  QWidget* box = Show_Window("frmAbout");
  const QRect frame = Window_Frame(box)->geometry();
  EXPECT_EQ(frame.top(), 0);
  EXPECT_GE(frame.left(), 0);

  // Form_type is a top-level window, so its position is checked against the screen's available
  // area instead of the MDI area.
  auto* form = Open_Window("Form_type");
  const QRect screen = form->screen()->availableGeometry();
  EXPECT_GE(form->geometry().top(), screen.top());
  EXPECT_GE(form->geometry().left(), screen.left());
}

}  // namespace
