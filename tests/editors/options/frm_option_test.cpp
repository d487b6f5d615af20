/*
 * Tests frm_option on its own and inside the main window. On load the form puts every option byte
 * into its list and stores the shown value back into both Memory.Opt_Data and the image, so the
 * two agree at all 256 offsets. A pick updates the working copy and then copies all of it into the
 * image, including bytes that no control shows. The tests inside the main window open the form
 * from the menu. They check its size, the page of design size that scrolls inside it, the single
 * instance, the new show on activation, and the open, save and close buttons.
 */
#include <gtest/gtest.h>

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>

#include "app/main_window.h"
#include "app/window_catalogue.h"
#include "image/option_region.h"
#include "link/link_settings.h"
#include "platform/clock.h"
#include "platform/mdi_windows.h"
#include "platform/serial_pipe.h"
#include "platform/screen_size.h"
#include "tests/editors/options/option_fixture.h"
#include "tests/support/program_state_fixture.h"

namespace {

// Records prompts, so each test can check that its actions raised none.
class FrmOption : public Program_State_Fixture {
 protected:
  Box_Recorder boxes;
};

TEST_F(FrmOption, LoadShowsTheDefaultsAndStoresWhatItShows) {
  frm_option form;
  EXPECT_EQ(form.windowTitle(), "Optional Features");
  EXPECT_FALSE(form.ProgressBar1->isVisibleTo(&form));
  EXPECT_EQ(form.Label_tr_count->text(), "");
  // Table items without a control have no list, so only items with a control are checked against
  // their default index.
  for (const Opt_Item& item : Opt_Table()) {
    if (!item.control) continue;
    EXPECT_EQ(form.Combo(item.control)->list_index(), item.default_value) << item.control;
  }
  EXPECT_EQ(form.Combo("Combo_tot")->text(), "60");
  EXPECT_EQ(form.Combo("Combo_Dtmfst")->text(), "KB DTMFST + Send ANI DTMFST");
  EXPECT_EQ(form.Text_ANI->text(), "80808");
  EXPECT_EQ(form.Text_PttId_Begin->text(), "12345");
  EXPECT_EQ(form.Text_PttId_End->text(), "98765");
  EXPECT_EQ(form.Text_Pon_Msg[2]->text(), "WELCOME");
  EXPECT_EQ(form.Text_Pon_Msg[7]->text(), "RM-5120K");
  EXPECT_FALSE(form.Text_Pon_Msg[7]->isEnabled());
  EXPECT_EQ(form.Text_PassWord->text(), "580417");
  EXPECT_EQ(form.Text_PassWord->displayText(), "******") << "each character shows as '*'";
  EXPECT_EQ(Link_Setup.Input_PassWord[0], 0);  // the preset is not a typed password
  // The show stored the slot back in the form it shows.
  EXPECT_EQ(Image_Row_Bytes(249), (std::array<int, 16>{0x57, 0x45, 0x4C, 0x43, 0x4F, 0x4D, 0x45, 0x20, 32, 32, 32,
                                                       32, 32, 32, 32, 32}));
  // Each offset i maps to a row and column of the image through Opt_Row and Opt_Col, and after the
  // load that cell must equal Opt_Data[i].
  for (int i = 0; i < 256; ++i) ASSERT_EQ(Memory.Radio_Image[Opt_Row(i)][Opt_Col(i)], Memory.Opt_Data[i]) << i;
  EXPECT_TRUE(boxes.boxes().empty());
}

// Each list must have the entry count its table item gives. The cases sample the first, middle and
// last entries of lists whose items are built from ranges.
TEST_F(FrmOption, ListItems) {
  frm_option form;
  for (const Opt_Item& item : Opt_Table()) {
    if (!item.control) continue;
    EXPECT_EQ(form.Combo(item.control)->list_count(), item.entries) << item.control;
  }
  struct Case {
    const char* list;
    int index;
    const char* text;
  };
  const Case cases[] = {
      {"Combo_tot", 0, "15"},          {"Combo_tot", 39, "600"},          {"Combo_Apo", 1, "30"},
      {"Combo_Apo", 10, "300"},        {"Combo_Emc_Ch", 7, "CH-007"},     {"Combo_Emc_Ch", 42, "CH-042"},
      {"Combo_Emc_Ch", 199, "CH-199"}, {"Combo_Tdr", 13, "M+B+C+D"},      {"Combo_Tdr", 14, "M+A+B+C+D"},
      {"Combo_Sql", 9, "9"},           {"Combo_Ptt_lt", 30, "30"},        {"Combo_Dtmf_Gain", 60, "60"},
      {"Combo_Abr", 0, "OFF"},         {"Combo_Tx_Disp", 1, "MIC Volume "}, {"Combo_Main_Fc", 8, "Gray"},
      {"Combo_r_ctdcs_a", 0, "OFF"},   {"Combo_r_ctdcs_a", 1, "67.0"},    {"Combo_t_ctdcs_b", 50, "254.1"},
      {"Combo_r_ctdcs_b", 51, "D023N"}, {"Combo_t_ctdcs_a", 260, "D754I"}, {"Combo_Offset_A", 1999, "99.950MHZ"},
      {"Combo_offset_b", 21, "01.050MHZ"}, {"Combo_step_b", 2, "6.25 KHZ"}, {"Combo_S_info_a", 14, "15"},
      {"Combo_wn_a", 1, "NARROR"},
  };
  for (const Case& c : cases) EXPECT_EQ(form.Combo(c.list)->itemText(c.index), c.text) << c.list << " " << c.index;
  EXPECT_EQ(form.Combo("Combo_r_ctdcs_a")->list_count(), 261);
  EXPECT_EQ(form.Combo("Combo_Offset_A")->list_count(), 2000);
  EXPECT_EQ(form.Combo("Combo_S_info_b")->list_count(), 15);
}

// The language is read when a form is built, so an English form and a Chinese form can exist side
// by side. Every list must have the same length in both, and the lists named below must have
// identical items.
TEST_F(FrmOption, ChineseTextsKeepEveryListsLength) {
  frm_option english;
  Language.Lang_Chinese = 1;
  frm_option chinese;
  EXPECT_EQ(chinese.windowTitle(), QString::fromUtf8("可选参数编辑"));
  EXPECT_EQ(chinese.Command_Write->text(), QString::fromUtf8("写  入"));
  EXPECT_EQ(chinese.findChild<QLabel*>("Label_Tot")->text(), QString::fromUtf8("发射超时定时器（秒）"));
  EXPECT_EQ(chinese.Frame_A->title(), QString::fromUtf8("A 区频率模式参数"));
  EXPECT_EQ(chinese.Frame_Pon_Msg->title(), QString::fromUtf8("开机显示字符"));
  struct Case {
    const char* list;
    int index;
    const char* text;
  };
  const Case cases[] = {
      {"Combo_Abr", 0, "关"},          {"Combo_Apo", 0, "关闭"},          {"Combo_REP_M", 0, "关"},
      {"Combo_REP_M", 1, "CARRI"},     {"Combo_r_ctdcs_a", 0, "关"},      {"Combo_r_ctdcs_a", 1, "67.0"},
      {"Combo_Dtmfst", 3, "按键侧音+发身份码侧音"}, {"Combo_Scr_b", 1, "开启"}, {"Combo_Tx_Fc", 6, "青色"},
      {"Combo_Tdr", 0, "关闭"},         {"Combo_Tdr", 1, "M+A"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(chinese.Combo(c.list)->itemText(c.index), QString::fromUtf8(c.text)) << c.list << " " << c.index;
  // Same items where no Chinese form exists, and the same count everywhere.
  for (Cell_List_Box* list : english.findChildren<Cell_List_Box*>()) {
    Cell_List_Box* twin = chinese.Combo(list->objectName());
    ASSERT_NE(twin, nullptr) << list->objectName().toStdString();
    EXPECT_EQ(twin->list_count(), list->list_count()) << list->objectName().toStdString();
  }
  for (const char* same : {"Combo_Sql", "Combo_Emc_Ch", "Combo_ANI_L", "Combo_REP_S", "Combo_step_a", "Combo_offset_b"})
    for (int i = 0; i < english.Combo(same)->list_count(); ++i)
      ASSERT_EQ(english.Combo(same)->itemText(i), chinese.Combo(same)->itemText(i)) << same;
  // The language is read at load only.
  Language.Lang_Chinese = 0;
  EXPECT_EQ(chinese.Combo("Combo_Abr")->itemText(0), QString::fromUtf8("关"));
}

// With rows 224 to 239 set to 255, and offset 24 set to 200, each controlled byte clamps to its
// list's last entry. The list, the image and Opt_Data all hold that value, while bytes with no
// control stay 255.
TEST_F(FrmOption, ShowClampsEveryByteToItsList) {
  frm_option form;
  for (int r = 224; r <= 239; ++r)
    for (int c = 0; c < 16; ++c) Memory.Radio_Image[r][c] = 255;
  Memory.Radio_Image[Opt_Row(24)][Opt_Col(24)] = 200;
  form.Show_Option();
  for (const Opt_Item& item : Opt_Table()) {
    const int stored = Memory.Radio_Image[Opt_Row(item.offset)][Opt_Col(item.offset)];
    if (!item.control) {
      EXPECT_EQ(stored, 255) << item.offset;
      continue;
    }
    EXPECT_EQ(form.Combo(item.control)->list_index(), item.entries - 1) << item.control;
    EXPECT_EQ(stored, item.entries - 1) << item.control;
    EXPECT_EQ(Memory.Opt_Data[item.offset], item.entries - 1) << item.control;
  }
  EXPECT_EQ(form.Combo("Combo_Sql")->text(), "9");
  EXPECT_EQ(form.Combo("Combo_Emc_Ch")->text(), "CH-199");
  EXPECT_EQ(form.Combo("Combo_Tdr")->text(), "M+A+B+C+D");
  EXPECT_EQ(Memory.Radio_Image[Opt_Row(100)][Opt_Col(100)], 255);
  // A blank ANI stores no codes, so row 237 is all 0xFF.
  EXPECT_EQ(form.Text_ANI->text(), "");
  EXPECT_EQ(Image_Row_Bytes(237), Codes_Then_FF({}));

  // 199 is the last entry of the channel list (CH-199), so it is kept and not clamped.
  Memory.Radio_Image[Opt_Row(24)][Opt_Col(24)] = 199;
  form.Show_Option();
  EXPECT_EQ(form.Combo("Combo_Emc_Ch")->text(), "CH-199");
  EXPECT_EQ(Memory.Radio_Image[Opt_Row(24)][Opt_Col(24)], 199);
}

// The pick also stores what is in the ANI box at that moment, so row 237 becomes the codes 4,3,2,1
// followed by 0xFF.
TEST_F(FrmOption, APickStoresItsIndexAndCopiesAllOfOptData) {
  frm_option form;
  Memory.Opt_Data[100] = 77;  // a byte without a control, changed only in the working copy
  form.Text_ANI->set_text(QStringLiteral("4321"));
  Pick(form.Combo("Combo_Sql"), 7);
  EXPECT_EQ(Memory.Opt_Data[2], 7);
  EXPECT_EQ(Memory.Radio_Image[224][2], 7);
  EXPECT_EQ(Memory.Radio_Image[Opt_Row(100)][Opt_Col(100)], 77);
  EXPECT_EQ(Image_Row_Bytes(237), Codes_Then_FF({4, 3, 2, 1}));
  for (int i = 0; i < 256; ++i) ASSERT_EQ(Memory.Radio_Image[Opt_Row(i)][Opt_Col(i)], Memory.Opt_Data[i]) << i;

  // Offset 34 is reached through Opt_Row and Opt_Col rather than the direct row 224 used above.
  Pick(form.Combo("Combo_Main_Bc"), 8);
  EXPECT_EQ(Memory.Radio_Image[Opt_Row(34)][Opt_Col(34)], 8);
}

// The lists take no typing: digits, letters, '.' and Backspace leave each list's text and index,
// and the whole image, as they were.
TEST_F(FrmOption, KeysTypedIntoAListChangeNothing) {
  frm_option form;
  const Image_Table before = Memory.Radio_Image;
  for (const char* name : {"Combo_Sql", "Combo_tot", "Combo_Language", "Combo_Offset_A", "Combo_r_ctdcs_b"}) {
    Cell_List_Box* list = form.Combo(name);
    const QString text = list->text();
    const int index = list->list_index();
    QTest::keyClicks(list, "7a.");
    QTest::keyClick(list, Qt::Key_Backspace);
    EXPECT_EQ(list->text(), text) << name;
    EXPECT_EQ(list->list_index(), index) << name;
  }
  EXPECT_TRUE(Memory.Radio_Image == before);
}

// Default resets the controlled items, the text boxes, frame A, the progress display and
// Channel_Count, which becomes 200. Offsets 58 and 140 have no control, so they keep the values a
// read or a file put there, while offset 1 returns to 3.
TEST_F(FrmOption, DefaultKeepsTheBytesNoControlShows) {
  Memory.Radio_Image[Opt_Row(58)][Opt_Col(58)] = 99;    // as a read or a file brings them
  Memory.Radio_Image[Opt_Row(140)][Opt_Col(140)] = 42;
  Memory.Radio_Image[Opt_Row(1)][Opt_Col(1)] = 9;
  frm_option form;
  Pick(form.Combo("Combo_Sql"), 1);
  Retype(form.Text_PttId_End, QStringLiteral("1"));
  form.Frame_A->Combo_wn->setCurrentIndex(1);
  Pick(form.Frame_A->Combo_wn, 1);
  form.ProgressBar1->show();
  form.ProgressBar1->setValue(40);
  form.Label_tr_count->setText(QStringLiteral("x"));
  Memory.Channel_Count = 17;

  QTest::mouseClick(form.Command_def, Qt::LeftButton);
  EXPECT_EQ(form.Combo("Combo_Sql")->text(), "5");
  EXPECT_EQ(Memory.Radio_Image[224][2], 5);
  EXPECT_EQ(form.Text_PttId_End->text(), "98765");
  EXPECT_EQ(form.Frame_A->Combo_wn->text(), "WIDE");
  EXPECT_EQ(Memory.Radio_Image[241][8], 0);
  EXPECT_EQ(Memory.Radio_Image[Opt_Row(58)][Opt_Col(58)], 99);
  EXPECT_EQ(Memory.Radio_Image[Opt_Row(140)][Opt_Col(140)], 42);
  EXPECT_EQ(Memory.Radio_Image[Opt_Row(1)][Opt_Col(1)], 3);
  EXPECT_FALSE(form.ProgressBar1->isVisibleTo(&form));
  EXPECT_EQ(form.ProgressBar1->value(), 0);
  EXPECT_EQ(form.Label_tr_count->text(), "");
  EXPECT_EQ(Memory.Channel_Count, 200);
  EXPECT_TRUE(boxes.boxes().empty());
}

// Checks that nothing is cut off in either language: each label's text fits its contents rect, and
// each radio button is at least as wide as its size hint.
TEST_F(FrmOption, EveryLabelShowsItsWholeCaption) {
  for (int chinese : {0, 1}) {
    Language.Lang_Chinese = chinese;
    frm_option form;
    for (QLabel* label : form.findChildren<QLabel*>()) {
      const int needed = label->fontMetrics().horizontalAdvance(label->text());
      EXPECT_LE(needed, label->contentsRect().width()) << label->objectName().toStdString() << " " << chinese;
    }
    for (QRadioButton* button : form.findChildren<QRadioButton*>())
      EXPECT_LE(button->sizeHint().width(), button->width()) << button->objectName().toStdString() << " " << chinese;
  }
}

// ---- In the main window ----

// No serial device opens: the main window's start-up and identification find no port.
class FrmOptionInMain : public FrmOption {
 protected:
  // The manual clock and the pipe backend stay alive for the whole main window; the port lookup
  // returns an empty name for every number.
  Manual_Clock clock;
  Use_Clock use_clock{clock};
  Pipe_Backend pipe;
  Use_Serial use_serial{pipe, [](int) { return QString(); }};
  // The window is shown and made active before each test. Prompts from start-up are dropped, so
  // each test sees only the prompts it causes.
  void SetUp() override {
    main = std::make_unique<MDImain>(Main_Window_Setup{QSize(19200, 12000), {}});
    main->show();
    main->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(main.get()));
    boxes.clear();  // the start-up identification found no port
  }
  // The window is destroyed and deferred deletions are flushed, so neither frm_option nor its
  // dialogs outlive the test.
  void TearDown() override {
    main.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  // Looks up the open option window by name and gives null once it has been closed.
  frm_option* Option() { return qobject_cast<frm_option*>(Find_Window("frm_option")); }
  std::unique_ptr<MDImain> main;
};

// The frame is the main window's size divided by 1.48 and by 1.16 in twips. The controls sit on a
// fixed 13815 x 9135 twip page inside a scroll area. A second trigger must return the same form; a
// marker item text shows whether the lists were refilled.
TEST_F(FrmOptionInMain, OpensFromTheMenuCentredAtItsSize) {
  main->sys_edit->trigger();
  frm_option* form = Option();
  ASSERT_NE(form, nullptr);
  const QWidget* frame = Window_Frame(form);
  EXPECT_EQ(frame->width(), Twips_To_Pixels(main->Width() / 1.48));
  EXPECT_EQ(frame->height(), Twips_To_Pixels(main->Height() / 1.16));
  // The controls keep their places on a page of the design size, scrolled when the window
  // is smaller.
  auto* area = form->findChild<QScrollArea*>();
  ASSERT_NE(area, nullptr);
  EXPECT_EQ(area->widget()->size(), QSize(Twips_To_Pixels(13815), Twips_To_Pixels(9135)));
  EXPECT_EQ(form->findChild<QGroupBox*>("Frame2")->pos(), QPoint(Twips_To_Pixels(10320), Twips_To_Pixels(2880)));
  EXPECT_EQ(area->horizontalScrollBar()->isVisible(), form->width() < area->widget()->width());
  // A second open neither reloads it nor refills its lists.
  Pick(form->Combo("Combo_Sql"), 2);
  form->Combo("Combo_Sql")->setItemText(0, QStringLiteral("marker"));
  main->sys_edit->trigger();
  EXPECT_EQ(Option(), form);
  EXPECT_EQ(form->Combo("Combo_Sql")->itemText(0), "marker");
}

// Showing frm_chann and then frm_option again runs the activation. That rereads byte 2 of row 224
// into Combo_Sql.
TEST_F(FrmOptionInMain, ActivationShowsTheImageAgain) {
  main->sys_edit->trigger();
  frm_option* form = Option();
  ASSERT_NE(form, nullptr);
  Show_Window(QStringLiteral("frm_chann"));
  Memory.Radio_Image[224][2] = 8;
  Show_Window(QStringLiteral("frm_option"));
  EXPECT_EQ(form->Combo("Combo_Sql")->text(), "8");
}

// Deferred deletions are flushed after a click, so QPointer and Find_Window see a closed window as
// gone. The open dialog is reused, the save dialog is built again, and Close removes only the
// form.
TEST_F(FrmOptionInMain, OpenSaveAndCloseButtons) {
  main->sys_edit->trigger();
  frm_option* form = Option();
  ASSERT_NE(form, nullptr);
  QTest::mouseClick(form->Command_open, Qt::LeftButton);
  QWidget* open_dialog = Find_Window("Form_open_chann");
  ASSERT_NE(open_dialog, nullptr);
  QTest::mouseClick(form->Command_open, Qt::LeftButton);
  EXPECT_EQ(Find_Window("Form_open_chann"), open_dialog);  // shown unchanged

  QTest::mouseClick(form->Command_save, Qt::LeftButton);
  QPointer<QWidget> first_save = Find_Window("Form_save_chann");
  ASSERT_NE(first_save, nullptr);
  QTest::mouseClick(form->Command_save, Qt::LeftButton);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(first_save.isNull());  // loaded afresh
  EXPECT_NE(Find_Window("Form_save_chann"), nullptr);

  QTest::mouseClick(form->Command_close, Qt::LeftButton);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(Option(), nullptr);
  EXPECT_EQ(Find_Window("Form_open_chann"), open_dialog);  // the .dat dialogs stay
  EXPECT_TRUE(boxes.boxes().empty());
}

}  // namespace
