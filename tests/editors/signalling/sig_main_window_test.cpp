/*
 * Runs the three signalling editors inside a main window from Sig_Main_Window, where every other
 * catalogue window is a probe that logs its load and unload. That log lets each test see which
 * windows a toolbar key, menu entry or button opened or closed. The tests check the editors' frame
 * sizes against the main window, and which editors reread the image when they are activated. They
 * also check the dialogs the DTMF buttons bring up, and that a closed five-tone editor leaves a
 * posted file request waiting.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QPushButton>

#include "editors/signalling/frm_2tone.h"
#include "editors/signalling/frm_5tone.h"
#include "editors/signalling/frm_dtmf.h"
#include "editors/signalling/sig_controls.h"
#include "platform/screen_size.h"
#include "tests/editors/signalling/sig_fixture.h"

namespace {

using Sig_Windows = Sig_Fixture;

// Factories for the only windows built for real; Sig_Main_Window turns every other catalogue name
// into a logging probe.
std::map<QString, std::function<QWidget*()>> Editors() {
  return {{"frm_dtmf", [] { return new frm_dtmf; }},
          {"frm_2tone", [] { return new frm_2tone; }},
          {"frm_5tone", [] { return new frm_5tone; }}};
}

TEST_F(Sig_Windows, DtmfKeyReplacesTheChannelEditorAndRefreshesOnActivation) {
  Sig_Main_Window main(Editors());
  // The toolbar key is expected to unload the channel editor's probe as it opens the DTMF editor.
  main.window->Toolbar1_ButtonClick("edit_dtmf");
  EXPECT_TRUE(main.log.contains("unload frm_chann"));
  auto* form = qobject_cast<frm_dtmf*>(Find_Window("frm_dtmf"));
  ASSERT_NE(form, nullptr);
  const QWidget* frame = Window_Frame(form);
  // The frame should be the main window's twip size divided by 1.4 for width and 1.55 for height,
  // converted to pixels, with one pixel of slack for rounding.
  EXPECT_NEAR(frame->width(), Twips_To_Pixels(int(main.window->Width() / 1.4)), 1);
  EXPECT_NEAR(frame->height(), Twips_To_Pixels(int(main.window->Height() / 1.55)), 1);

  main.window->sys_edit->trigger();  // a probe takes the front
  main.Activate("frm_option");
  // The image is changed while another window is active. Text_MID can then only show the 9 if
  // activating the DTMF editor rereads row 685.
  for (int c = 0; c < 16; ++c) Memory.Radio_Image[685][c] = 255;
  Memory.Radio_Image[685][0] = 9;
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

TEST_F(Sig_Windows, ToneEditorsOpenFromTheMenuAndRefreshOnlyWhenTheyMust) {
  Sig_Main_Window main(Editors());
  main.window->Sig_2tone->trigger();
  main.window->Sig_5tone->trigger();
  auto* two = qobject_cast<frm_2tone*>(Find_Window("frm_2tone"));
  auto* five = qobject_cast<frm_5tone*>(Find_Window("frm_5tone"));
  ASSERT_NE(two, nullptr);
  ASSERT_NE(five, nullptr);
  EXPECT_NEAR(Window_Frame(two)->width(), Twips_To_Pixels(int(main.window->Width() / 1.2)), 1);
  EXPECT_NEAR(Window_Frame(five)->height(), Twips_To_Pixels(int(main.window->Height() / 1.25)), 1);

  // Activation shows nothing new: the tone editors refresh at their own points only.
  Memory.Radio_Image[720][0] = 0xE8;
  Memory.Radio_Image[720][1] = 0x03;
  Memory.Radio_Image[592][15] = 3;
  main.Activate("frm_2tone");
  main.Activate("frm_5tone");
  // Both grids still show what they held before the image edits above, so neither activation
  // reread the image.
  EXPECT_EQ(two->MSF_Encode->cell_text(1, 1), "1981.0");
  EXPECT_EQ(five->Frame_encode->MSF_Encode->cell_text(1, 4), "CCIR1");
  QTest::mouseClick(two->Command_def, Qt::LeftButton);
  EXPECT_EQ(two->MSF_Encode->cell_text(1, 1), "1981.0") << "Default rebuilt the region";

  // Closed, the five-tone editor no longer serves the signal-file requests.
  QTest::mouseClick(five->Command_close, Qt::LeftButton);
  Delete_Closed_Windows();
  EXPECT_EQ(Find_Window("frm_5tone"), nullptr);
  File_Requests.Post({Window_Name::frm_5tone, File_Action::Save, "left.sig"});
  // Advances the fixture's manual clock so that queued work can run; with no five-tone editor
  // open, nothing may take the request.
  clock.advance(1000);
  EXPECT_TRUE(File_Requests.Waiting(Window_Name::frm_5tone, File_Action::Save));
}

}  // namespace
