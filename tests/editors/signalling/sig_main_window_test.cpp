#include <gtest/gtest.h>

#include <QAction>
#include <QPushButton>

#include "editors/signalling/frm_dtmf.h"
#include "editors/signalling/sig_controls.h"
#include "platform/screen_size.h"
#include "tests/editors/signalling/sig_fixture.h"

namespace {

using Sig_Windows = Sig_Fixture;

std::map<QString, std::function<QWidget*()>> Editors() {
  return {{"frm_dtmf", [] { return new frm_dtmf; }}};
}

TEST_F(Sig_Windows, DtmfKeyReplacesTheChannelEditorAndRefreshesOnActivation) {
  Sig_Main_Window main(Editors());
  main.window->Toolbar1_ButtonClick("edit_dtmf");
  EXPECT_TRUE(main.log.contains("unload frm_chann"));
  auto* form = qobject_cast<frm_dtmf*>(Find_Window("frm_dtmf"));
  ASSERT_NE(form, nullptr);
  const QWidget* frame = Window_Frame(form);
  EXPECT_NEAR(frame->width(), Twips_To_Pixels(int(main.window->Width() / 1.4)), 1);
  EXPECT_NEAR(frame->height(), Twips_To_Pixels(int(main.window->Height() / 1.55)), 1);

  main.window->sys_edit->trigger();  // a probe takes the front
  main.Activate("frm_option");
  for (int c = 0; c < 16; ++c) Radio_Image[685][c] = 255;
  Radio_Image[685][0] = 9;
  main.Activate("frm_dtmf");
  EXPECT_EQ(form->Text_MID->text(), "9");

  // The menu entry leaves an open editor as it is.
  main.window->Sig_dtmf->trigger();
  EXPECT_EQ(Find_Window("frm_dtmf"), form);
}

TEST_F(Sig_Windows, DtmfButtonsOpenTheImageDialogsAndClose) {
  Sig_Main_Window main(Editors());
  main.window->Sig_dtmf->trigger();
  auto* form = qobject_cast<frm_dtmf*>(Find_Window("frm_dtmf"));
  ASSERT_NE(form, nullptr);
  QTest::mouseClick(form->Command_Open, Qt::LeftButton);
  QTest::mouseClick(form->Command_Save, Qt::LeftButton);
  EXPECT_TRUE(main.log.contains("load Form_open_chann"));
  EXPECT_TRUE(main.log.contains("load Form_save_chann"));
  QTest::mouseClick(form->Command_close, Qt::LeftButton);
  Delete_Closed_Windows();
  EXPECT_EQ(Find_Window("frm_dtmf"), nullptr);
  EXPECT_TRUE(shown().empty());
}

}  // namespace
