#include <gtest/gtest.h>

#include <QAccessible>
#include <QAction>
#include <QElapsedTimer>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>
#include <algorithm>
#include <functional>

#include "app/lang_texts.h"
#include "app/model_form.h"
#include "image/radio_memory.h"
#include "link/link_settings.h"
#include "link/protocol.h"
#include "main_window_fixture.h"
#include "platform/status_bar.h"
#include "platform/tool_bar.h"
#include "texts/bilingual.h"
#include "texts/shared_texts.h"
#include "tests/support/accessibility_client.h"

namespace {

// Builds a QString from UTF-8, so expectations that hold Chinese text or full-width punctuation
// compare as the window sets them.
QString U(const char* utf8) { return QString::fromUtf8(utf8); }

// Keeps only visible actions, in menu order, so hidden entries such as Save drop out and each
// expectation lists what a user would see.
QStringList Visible_Captions(const QList<QAction*>& actions) {
  QStringList captions;
  for (const QAction* action : actions)
    if (action->isVisible()) captions << action->text();
  return captions;
}

// Panels are numbered from 1 to panel_count() inclusive, so index 0 of the result is panel 1 and
// panel 15 is index 14.
QStringList Panels(const Status_Bar& bar) {
  QStringList texts;
  for (int panel = 1; panel <= bar.panel_count(); ++panel) texts << bar.text(panel);
  return texts;
}

// Puts wrong values into the fields the start-up test checks, so each expectation there shows that
// the window constructor wrote the value rather than finding it already in place.
void Scribble_Over_Start_Up_Values() {
  Language.Lang_Chinese = -1;
  Memory.Band_A_Low = Memory.Band_D_High = 1;
  Memory.Channel_Count = 7;
  Memory.Tone_Unit = 0;
  Memory.Model_Index = 3;
  for (auto& row : Memory.Radio_Image) row.fill(7);
  for (auto& row : Memory.Adj_Data) row.fill(9);
}

using MainWindowStartUp = Program_State_Fixture;
using MainWindowMenus = Program_State_Fixture;
using MainWindowLanguage = Program_State_Fixture;
using MainWindowCommands = Program_State_Fixture;
using MainWindowExit = Program_State_Fixture;
using MainWindowBuilds = Program_State_Fixture;

TEST_F(MainWindowStartUp, LeavesTheTitleStatusBarBandsAndDefaultImage) {
  Scribble_Over_Start_Up_Values();
  Test_Line line;
  Box_Recorder boxes;
  // The screen size is given in twips at 15 per pixel: 19200 x 12000 is 1280 x 800, the smallest
  // size that shows no warning box.
  MDImain window(Main_Window_Setup{{19200, 12000}, {}});

  EXPECT_TRUE(boxes.boxes().empty());
  EXPECT_EQ(Main_Form(), &window);
  EXPECT_EQ(window.windowTitle(), "Varnhale RM-5120K Mobile two way radio Program Software.");
  // Fifteen panels alternate between a caption and an empty value, and end with a fixed text in
  // the last panel. The value panels fill only once the radio is identified.
  EXPECT_EQ(Panels(*window.StatusBar1),
            QStringList({"Model:", "", "S I M:", "", "MCU-Version:", "", "Band-A", "", "Band-B", "", "Band-C", "",
                         "Band-D", "", "Varnhale Communication Co., Ltd."}));
  EXPECT_DOUBLE_EQ(window.StatusBar1->width(1), 768);
  EXPECT_DOUBLE_EQ(window.StatusBar1->width(4), 1920);
  EXPECT_DOUBLE_EQ(window.StatusBar1->width(15), 3840);

  EXPECT_EQ(Language.Lang_Chinese, 0);
  // Checked byte for byte, because the paint-order test below sends these eight bytes to the radio
  // as one frame.
  EXPECT_EQ(Link_Head, (std::array<int, 8>{0x55, 0x20, 0x16, 0x08, 0x01, 0xFF, 0xDC, 0x02}));
  EXPECT_EQ(Memory.Channel_Count, 200);
  EXPECT_EQ(Memory.Model_Index, 0);
  EXPECT_DOUBLE_EQ(Memory.Tone_Unit, 0.000434028);
  EXPECT_EQ((std::array<double, 8>{Memory.Band_A_Low, Memory.Band_A_High, Memory.Band_B_Low, Memory.Band_B_High, Memory.Band_C_Low, Memory.Band_C_High, Memory.Band_D_Low,
                                   Memory.Band_D_High}),
            (std::array<double, 8>{136, 174, 200, 270, 400, 520, 340, 400}));
  EXPECT_EQ(Model_Name[1], "VHF1/UHF1");
  EXPECT_EQ(Band_Table[6][0], 66);
  EXPECT_EQ(Band_Table[6][1], 89);

  // Row 200 and every row from 784 to the end must read 255 after start-up, replacing the 7s
  // written in by the scribble.
  for (int row : {200}) {
    for (int col = 0; col < Image_Cols; ++col) EXPECT_EQ(Memory.Radio_Image[row][col], 255) << row << "," << col;
  }
  // ASSERT stops at the first wrong cell instead of reporting every cell of a large block.
  for (int row = 784; row < Image_Rows; ++row) {
    for (int col = 0; col < Image_Cols; ++col) ASSERT_EQ(Memory.Radio_Image[row][col], 255) << row << "," << col;
  }
  // The first 32 x 16 cells of Adj_Data must equal Adj_Default after start-up.
  for (int row = 0; row < 32; ++row) {
    for (int col = 0; col < 16; ++col) ASSERT_EQ(Memory.Adj_Data[row][col], Memory.Adj_Default[row][col]) << row << "," << col;
  }
  // Makes sure Adj_Default does not itself hold the scribbled 9, which would let the copy check
  // pass with no copy made.
  EXPECT_NE(Memory.Adj_Data[0][0], 9);

  EXPECT_EQ(Resp_Text[2].text(), "2.Transpond");
  EXPECT_EQ(Call_Text[4].text(), "4.Inspection ");
}

TEST_F(MainWindowStartUp, TakesTheRadiosPortAndIdentifiesTheRadioOnceIdle) {
  // The default setup has a port to find, unlike the setup with a false second argument in the
  // no-port test below.
  Probed_Main_Window started;
  EXPECT_EQ(Link_Setup.Comm_Port, 5);
  EXPECT_TRUE(started.window->StatusBar1->text(2).isEmpty());

  // Advances the simulated clock until panel 2 is filled, giving up after 10000 ms. Identification
  // is scheduled for idle time, so the panel is still empty right after construction.
  started.line.clock.advance_until([&] { return !started.window->StatusBar1->text(2).isEmpty(); }, 10000);
  EXPECT_EQ(started.window->StatusBar1->text(2), "RM5120");
  // No event loop runs here, so the window is never exposed: Link_Head waits 2 s at most.
  ASSERT_FALSE(started.line.radio.host_bytes.empty());
  EXPECT_EQ(started.line.radio.host_bytes.front().at_ms, 2000 + 15);
  // The identification fills panel 2 but leaves the last panel's fixed text alone.
  EXPECT_EQ(started.window->StatusBar1->text(15), "Varnhale Communication Co., Ltd.");
  EXPECT_TRUE(started.boxes.boxes().empty());
}

// Records, for each byte the program writes, whether the channel editor, the last window of
// the start-up, had been painted by then.
class Bytes_After_Paint : public QObject, public Pipe_Device {
 public:
  // One byte written by the program, with whether a paint event had reached the watched window
  // before that byte.
  struct Byte {
    uint8_t value;
    bool after_paint;
  };
  // The filter sits on the window itself, so only paint events sent to that widget set the flag.
  void watch(QWidget* window) { window->installEventFilter(this); }
  // Called for each write the program makes. All bytes of one write share one flag, so a frame
  // split by a paint shows up as a flag that changes between bytes.
  void from_host(const uint8_t* data, size_t size) override {
    for (size_t i = 0; i < size; ++i) bytes.push_back({data[i], painted_});
  }
  std::vector<Byte> bytes;

 protected:
  // Returns false so the paint still reaches the window. The flag only ever goes from false to
  // true.
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) painted_ = true;
    return false;
  }

 private:
  bool painted_ = false;
};

TEST_F(MainWindowStartUp, SendsLinkHeadOnlyOnceTheStartUpWindowsArePainted) {
  // Their first layout and paint hold the event loop for tens of milliseconds; between two
  // bytes of Link_Head that breaks the frame for the radio. The real clock and event loop,
  // with nothing answering on COM5.
  Pipe_Backend pipe;
  Bytes_After_Paint radio;
  pipe.attach("radio", radio);
  // Only port 5 maps to the pipe endpoint and every other port gets an empty name, so port 5 is
  // the only one the program can open.
  Use_Serial serial(pipe, [](int port) { return port == 5 ? QString("radio") : QString(); });
  Box_Recorder boxes;
  MDImain window(Main_Window_Setup{{19200, 12000}, {}});
  // The channel editor must already exist when the constructor returns, so its paints can be
  // watched before any event is processed.
  ASSERT_NE(Find_Window("frm_chann"), nullptr);
  radio.watch(Find_Window("frm_chann"));

  QElapsedTimer waited;
  waited.start();
  // Pumps events in waits of at most 50 ms until the eight bytes arrive or 20 s pass.
  while (radio.bytes.size() < 8 && waited.elapsed() < 20000)
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
  ASSERT_EQ(radio.bytes.size(), 8u);
  for (size_t i = 0; i < 8; ++i) {
    EXPECT_EQ(radio.bytes[i].value, Link_Head[i]) << i;
    EXPECT_TRUE(radio.bytes[i].after_paint) << "byte " << i << " left before the channel editor was painted";
  }
  EXPECT_TRUE(boxes.boxes().empty());
}

TEST_F(MainWindowStartUp, WithNoPortShowsOneBoxAndIsReadyAllTheSame) {
  // The false argument leaves no port to open. Start-up falls back to port 1, shows one error box,
  // and still loads the channel editor and the default image and tuning data.
  Probed_Main_Window started({19200, 12000}, false);
  EXPECT_EQ(Link_Setup.Comm_Port, 1);
  ASSERT_EQ(started.boxes.boxes().size(), 1u);
  EXPECT_EQ(started.boxes.boxes()[0].text, U("Communication Port Open Error ！"));
  EXPECT_EQ(started.boxes.boxes()[0].title, "Operate Prompt");
  EXPECT_EQ(started.log, QStringList({"load frm_chann"}));
  EXPECT_EQ(Memory.Radio_Image[200][0], 255);
  EXPECT_TRUE(std::equal(Memory.Adj_Data[0].begin(), Memory.Adj_Data[0].begin() + 16, Memory.Adj_Default[0].begin()));

  // A minute of simulated time with no second box shows that nothing schedules another open after
  // a failure.
  started.line.clock.advance(60000);
  EXPECT_EQ(started.boxes.boxes().size(), 1u) << "no retry after a failed open";
}

TEST_F(MainWindowStartUp, WarnsAboutAScreenBelow1280By800OverTheShownWindow) {
  struct Case {
    const char* name;
    QSize twips;
    bool warns;
  };
  // Sizes in twips at 15 per pixel: 11520 is 768 rows and 15360 is 1024 columns. Either dimension
  // below 1280 x 800 on its own brings up the box.
  for (const Case& c : {Case{"1280 x 800", {19200, 12000}, false}, Case{"1280 x 768", {19200, 11520}, true},
                        Case{"1024 x 900", {15360, 13500}, true}}) {
    Test_Line line;
    Box_Recorder boxes;
    bool window_shown_at_box = false;
    // Records, at the moment the box appears, whether the main window is already visible. This
    // shows the warning comes only after the window is shown.
    boxes.on_show([&](const Shown_Box&) { window_shown_at_box = Main_Form() && Main_Form()->isVisible(); });
    MDImain window(Main_Window_Setup{c.twips, {}});
    // A screen of at least 1280 x 800 must show no box, and the remaining checks do not apply.
    if (!c.warns) {
      EXPECT_TRUE(boxes.boxes().empty()) << c.name;
      continue;
    }
    ASSERT_EQ(boxes.boxes().size(), 1u) << c.name;
    EXPECT_EQ(boxes.boxes()[0].text, "Set the display mode of the computer to 1280 * 800 ") << c.name;
    EXPECT_EQ(boxes.boxes()[0].title, "Operate Prompt") << c.name;
    EXPECT_TRUE(window_shown_at_box) << c.name;
    EXPECT_EQ(Resp_Text[0].text(), "0.None") << "start-up goes on after the box";
  }
}

TEST_F(MainWindowMenus, ShowTheDesignedEntriesAfterStartUp) {
  Probed_Main_Window started;
  MDImain& w = *started.window;

  // Only the visible top-level entries are listed. The hidden Language menu is left out.
  EXPECT_EQ(Visible_Captions(w.menuBar()->actions()),
            QStringList({"File", "Channel", "Option", "Signal", "Other", "Program", "PassWord", "Communication", "Exit"}));
  // The hidden Save entry is dropped by Visible_Captions, so only four captions remain.
  EXPECT_EQ(Visible_Captions(w.File->actions()), QStringList({"New", "Open", "Save As", "Exit"}));
  EXPECT_EQ(Visible_Captions(w.sig_edit->actions()), QStringList({"DTMF", "2 TONE", "5 TONE"}));
  // Start-up sets the caption with "form". The language switch later re-captions it as "from".
  EXPECT_EQ(Visible_Captions(w.Program->actions()), QStringList({"Read form radio", "Write to radio"}));

  EXPECT_FALSE(w.File_save->isVisible());
  // These entries are both hidden and disabled, so a trigger from code does nothing until a test
  // enables them.
  for (QAction* hidden : {w.fm_chann_edit, w.Language_Setup->menuAction(), w.about}) {
    EXPECT_FALSE(hidden->isVisible()) << hidden->objectName().toStdString();
    EXPECT_FALSE(hidden->isEnabled()) << hidden->objectName().toStdString();
  }
  EXPECT_EQ(w.fm_chann_edit->text(), "FM-Radio");
  EXPECT_EQ(w.about->text(), "About");
  EXPECT_TRUE(w.Language_eng->isChecked());
  EXPECT_FALSE(w.Language_chn->isChecked());

  // Toolbar keys are listed in button order. Each button shows only an icon and never a caption.
  EXPECT_EQ(w.Toolbar1->keys(),
            QStringList({"open", "save", "edit_option", "edit_chann", "edit_dtmf", "read", "write", "exit"}));
  for (const QString& key : w.Toolbar1->keys()) {
    EXPECT_FALSE(w.Toolbar1->button(key)->icon().isNull()) << key.toStdString();
    EXPECT_TRUE(w.Toolbar1->button(key)->text().isEmpty()) << key.toStdString();
  }
}

// The Language menu is hidden by design, and so are its entries: pressed as a screen reader
// or a script can press them, or triggered, they switch nothing. The switch itself stays
// reachable through its handlers.
TEST_F(MainWindowLanguage, TheHiddenEntriesSwitchNothing) {
  Probed_Main_Window started;
  MDImain& w = *started.window;
  // The accessibility tree still reports the hidden menu's two entries, each one marked both
  // disabled and invisible.
  QAccessibleInterface* menu = QAccessible::queryAccessibleInterface(w.Language_Setup);
  ASSERT_EQ(menu->childCount(), 2);
  for (int i = 0; i < menu->childCount(); ++i) {
    EXPECT_TRUE(menu->child(i)->state().disabled) << i;
    EXPECT_TRUE(menu->child(i)->state().invisible) << i;
  }
  // Neither a press through accessibility nor a direct trigger of the disabled entry changes the
  // language or the File caption.
  Press_As_Accessibility_Client(w.Language_Setup);
  w.Language_chn->trigger();
  EXPECT_EQ(Language.Lang_Chinese, 0);
  EXPECT_EQ(w.File->menuAction()->text(), "File");
  EXPECT_TRUE(w.Language_eng->isChecked());
  EXPECT_FALSE(w.Language_chn->isChecked());

  // Calling the handler directly bypasses the disabled action and switches to Chinese.
  // Lang_Chinese is -1 for Chinese and 0 for English.
  w.Language_chn_Click();
  EXPECT_EQ(Language.Lang_Chinese, -1);
  EXPECT_EQ(w.File->menuAction()->text(), U("文件"));
}

// Pairs a pointer to a QAction member of MDImain with its English and Chinese captions, so one
// table drives the checks for both languages.
struct Caption_Expectation {
  QAction* MDImain::*action;
  const char* english;
  const char* chinese;
};

// A submenu's caption is read through its menu action, which carries the QMenu's title.
QAction* Menu_Action(MDImain& w, QMenu* MDImain::*menu) { return (w.*menu)->menuAction(); }

TEST_F(MainWindowLanguage, SwitchesReCaptionMenusPanelsAndTitle) {
  Probed_Main_Window started;
  MDImain& w = *started.window;
  // A model text is placed in panel 2 first, to show that the switch re-captions only the caption
  // panels and keeps value panels.
  w.StatusBar1->set_text(2, "RM-5120K");

  const Caption_Expectation actions[] = {
      {&MDImain::about, "About", "关于"},
      {&MDImain::Menu_Exit, "Exit", "退出"},
      {&MDImain::proc_setup, "Communication", "端口设置"},
      {&MDImain::sys_edit, "Option", "可选参数"},
      {&MDImain::chann_edit, "Channel", "信道编辑"},
      {&MDImain::fm_chann_edit, "FM-Radio", "FM-频道"},
      {&MDImain::frm_adj, "Other", "调整参数"},
      {&MDImain::PC_PassWord, "PassWord", "密码修改"},
      {&MDImain::File_New, "New", "新建"},
      {&MDImain::File_Open, "Open", "打开"},
      {&MDImain::File_save, "Save", "保存"},
      {&MDImain::File_saveas, "Save As", "另存为"},
      {&MDImain::File_exit, "Exit", "退出"},
      {&MDImain::Prog_read, "Read from radio", "从对讲机读取数据"},
      {&MDImain::Prog_write, "Write to radio", "向对讲机写入数据"},
      {&MDImain::Sig_dtmf, "DTMF", "DTMF"},
      {&MDImain::Sig_2tone, "2 TONE", "2 TONE"},
      {&MDImain::Sig_5tone, "5 TONE", "5 TONE"},
      {&MDImain::Language_chn, "中文", "中文"},
      {&MDImain::Language_eng, "English", "English"},
  };
  const std::pair<QMenu* MDImain::*, std::pair<const char*, const char*>> menus[] = {
      {&MDImain::File, {"File", "文件"}},
      {&MDImain::sig_edit, {"Signal", "信令编辑"}},
      {&MDImain::Program, {"Program", "编程"}},
      {&MDImain::Language_Setup, {"Language", "语言"}},
  };
  // Checks every action and submenu caption in one language, and that exactly the matching
  // language entry is checked.
  auto expect_language = [&](bool chinese) {
    for (const Caption_Expectation& row : actions)
      EXPECT_EQ((w.*row.action)->text(), U(chinese ? row.chinese : row.english)) << row.english;
    for (const auto& [menu, captions] : menus)
      EXPECT_EQ(Menu_Action(w, menu)->text(), U(chinese ? captions.second : captions.first)) << captions.first;
    EXPECT_EQ(w.Language_chn->isChecked(), chinese);
    EXPECT_EQ(w.Language_eng->isChecked(), !chinese);
  };

  // Language_chn starts disabled, so it is enabled before the trigger. Once enabled, the entry
  // does switch.
  w.Language_chn->setEnabled(true);
  w.Language_chn->trigger();
  EXPECT_EQ(Language.Lang_Chinese, -1);
  expect_language(true);
  // In Chinese the last panel is empty, while panel 2 keeps the model text set above.
  EXPECT_EQ(Panels(*w.StatusBar1), QStringList({U("机  型:"), "RM-5120K", U("序列号:"), "", U("固体版本:"), "",
                                                U("频段-A"), "", U("频段-B"), "", U("频段-C"), "", U("频段-D"), "", ""}));
  EXPECT_EQ(w.windowTitle(), U("KD Parvello PV-330 四段/两段 彩屏显示系列车载电台编程软件"));
  EXPECT_EQ(Texts_Of(Resp_Text), (std::array<QString, 4>{U("0.无"), U("1.提醒"), U("2.回复"), U("3.提醒并回")}));
  EXPECT_EQ(Call_Text[4].text(), U("4.巡查"));
  EXPECT_EQ(About_Text[4].text(), U("确定"));

  w.Language_eng_Click();
  EXPECT_EQ(Language.Lang_Chinese, 0);
  expect_language(false);
  // Switching back to English restores the last panel's text and still leaves panel 2 untouched.
  EXPECT_EQ(w.StatusBar1->text(15), "Varnhale Communication Co., Ltd.");
  EXPECT_EQ(w.StatusBar1->text(2), "RM-5120K");
  EXPECT_EQ(w.windowTitle(), "Varnhale RM-5120K Mobile two way radio Program Software.");
  EXPECT_EQ(Resp_Text[3].text(), "3.Alert+Transpond");
  EXPECT_EQ(About_Text[5].text(), "System Information(&S)...");
}

// The texts are constants read in the language of the moment, so a switch to the
// language already set only re-captions.
TEST_F(MainWindowLanguage, ASwitchToTheCurrentLanguageReCaptionsAndKeepsTheLanguage) {
  Probed_Main_Window started;
  MDImain& w = *started.window;
  // Start-up leaves "form" and the switch writes "from", so even an English-to-English switch
  // changes this caption.
  ASSERT_EQ(w.Prog_read->text(), "Read form radio");

  w.Language_eng_Click();
  EXPECT_EQ(w.Prog_read->text(), "Read from radio");
  EXPECT_EQ(Language.Lang_Chinese, 0);
  EXPECT_EQ(Resp_Text[0].text(), "0.None");

  // Two Chinese switches in a row leave Chinese set. The handler sets the language rather than
  // toggling it.
  w.Language_chn_Click();
  w.Language_chn_Click();
  EXPECT_EQ(Language.Lang_Chinese, -1);
  EXPECT_EQ(Call_Text[0].text(), U("0.通话"));
  EXPECT_EQ(w.Prog_read->text(), U("从对讲机读取数据"));
  w.Language_eng_Click();
}

struct Command_Case {
  const char* name;
  std::function<void(MDImain&)> command;
  QStringList log_after_start;  // the probe of frm_chann is loaded by the start-up
};

TEST_F(MainWindowCommands, ActOnTheirWindowsByName) {
  // key presses a toolbar button by its key. entry first enables a menu action, since some start
  // disabled, and then triggers it.
  auto key = [](const char* k) { return [k](MDImain& w) { w.Toolbar1->button(k)->trigger(); }; };
  auto entry = [](QAction* MDImain::*a) {
    return [a](MDImain& w) {
      (w.*a)->setEnabled(true);
      (w.*a)->trigger();
    };
  };
  // Runs a command twice. A form that is reloaded logs unload then load again, while a form that
  // is only brought forward logs a single load.
  auto twice = [](std::function<void(MDImain&)> f) { return [f](MDImain& w) { f(w), f(w); }; };
  const QStringList reread = {"load Form_Comm_Read", "unload Form_Comm_Read", "load Form_Comm_Read"};
  const QStringList resave = {"load Form_save_chann", "unload Form_save_chann", "load Form_save_chann"};
  // Channel and a key differing only in letter case log nothing. FM-Radio and the toolbar edit
  // keys unload the channel editor before loading their own window.
  const Command_Case cases[] = {
      {"New does nothing", entry(&MDImain::File_New), {}},
      {"Open", twice(entry(&MDImain::File_Open)),
       {"load Form_open_chann", "unload Form_open_chann", "load Form_open_chann"}},
      {"Save As", twice(entry(&MDImain::File_saveas)), resave},
      {"hidden Save", twice(entry(&MDImain::File_save)), resave},
      {"toolbar save", twice(key("save")), resave},
      {"toolbar open", key("open"), {"load Form_open_chann"}},
      {"Channel leaves the open editor alone", entry(&MDImain::chann_edit), {}},
      {"Option", twice(entry(&MDImain::sys_edit)), {"load frm_option"}},
      {"DTMF", entry(&MDImain::Sig_dtmf), {"load frm_dtmf"}},
      {"2 TONE", entry(&MDImain::Sig_2tone), {"load frm_2tone"}},
      {"5 TONE", entry(&MDImain::Sig_5tone), {"load frm_5tone"}},
      {"Other", entry(&MDImain::frm_adj), {"load frm_Adj_Txp"}},
      {"FM-Radio once enabled", entry(&MDImain::fm_chann_edit), {"unload frm_chann", "load frm_FM"}},
      {"Read form radio", twice(entry(&MDImain::Prog_read)), reread},
      {"toolbar read", twice(key("read")), reread},
      {"Write to radio", entry(&MDImain::Prog_write), {"load Form_Comm_Write"}},
      {"toolbar write", twice(key("write")),
       {"load Form_Comm_Write", "unload Form_Comm_Write", "load Form_Comm_Write"}},
      {"PassWord", twice(entry(&MDImain::PC_PassWord)),
       {"load Form_Write_PassWord", "unload Form_Write_PassWord", "load Form_Write_PassWord"}},
      {"Communication", twice(entry(&MDImain::proc_setup)), {"load Form_setup"}},
      {"About once enabled", twice(entry(&MDImain::about)), {"load frmAbout"}},
      {"toolbar edit_chann", key("edit_chann"), {"unload frm_chann", "load frm_chann"}},
      {"toolbar edit_option", key("edit_option"), {"unload frm_chann", "load frm_option"}},
      {"toolbar edit_dtmf", key("edit_dtmf"), {"unload frm_chann", "load frm_dtmf"}},
      {"keys are compared exactly", [](MDImain& w) { w.Toolbar1_ButtonClick("Edit_Chann"); }, {}},
  };
  // Each case gets a fresh window. The start-up log is checked and then cleared, so only the
  // command's own loads are compared, and no case may show a box.
  for (const Command_Case& c : cases) {
    Probed_Main_Window started;
    ASSERT_EQ(started.log, QStringList({"load frm_chann"})) << c.name;
    started.log.clear();
    c.command(*started.window);
    EXPECT_EQ(started.log, c.log_after_start) << c.name;
    EXPECT_TRUE(started.boxes.boxes().empty()) << c.name;
  }
}

TEST_F(MainWindowCommands, ChannelLeavesTheEditorBehindTheOptionEditor) {
  Probed_Main_Window started;
  MDImain& w = *started.window;
  w.sys_edit->trigger();
  QMdiSubWindow* option = w.Mdi_Area()->activeSubWindow();
  ASSERT_EQ(option->widget(), Find_Window("frm_option"));

  // With frm_chann already loaded, Channel leaves the option editor active instead of raising the
  // channel editor.
  w.chann_edit->trigger();
  EXPECT_EQ(w.Mdi_Area()->activeSubWindow(), option);

  // The toolbar key instead unloads and reloads the channel editor, which brings it to the front.
  w.Toolbar1_ButtonClick("edit_chann");
  EXPECT_EQ(w.Mdi_Area()->activeSubWindow()->widget(), Find_Window("frm_chann"));
  EXPECT_EQ(started.log, QStringList({"load frm_chann", "load frm_option", "unload frm_chann", "load frm_chann"}));
}

TEST_F(MainWindowExit, EveryExitPathClosesAllWindowsAndEndsTheProgram) {
  struct Case {
    const char* name;
    std::function<void(MDImain&)> exit;
    QStringList unloads;
  };
  // Windows are unloaded in load order: the channel editor from start-up first, then the five
  // opened below.
  const QStringList in_load_order = {"unload frm_chann", "unload frm_option", "unload frmAbout", "unload frm_dtmf",
                                     "unload Form_type", "unload Form_save_chann"};
  // The toolbar exit unloads Form_type before the rest. The three other paths follow load order.
  const Case cases[] = {
      {"File Exit", [](MDImain& w) { w.File_exit->trigger(); }, in_load_order},
      {"top-level Exit", [](MDImain& w) { w.Menu_Exit->trigger(); }, in_load_order},
      {"close box", [](MDImain& w) { w.close(); }, in_load_order},
      {"toolbar exit", [](MDImain& w) { w.Toolbar1->button("exit")->trigger(); },
       {"unload Form_type", "unload frm_chann", "unload frm_option", "unload frmAbout", "unload frm_dtmf",
        "unload Form_save_chann"}},
  };
  for (const Case& c : cases) {
    Probed_Main_Window started;
    MDImain& w = *started.window;
    // Form_save_chann opens as a separate top-level window, so the exit must also close windows
    // outside the MDI area.
    for (const char* name : {"frm_option", "frmAbout", "frm_dtmf", "Form_type", "Form_save_chann"}) Open_Window(name);
    QWidget* top_level = Find_Window("Form_save_chann");
    ASSERT_TRUE(top_level && top_level->isWindow()) << c.name;
    started.log.clear();

    // The program's own event loop, with a guard that ends it as a failure.
    QTimer::singleShot(0, &w, [&] { c.exit(w); });
    QTimer guard;
    // After 5 s the guard ends the loop with code 1. An exit path that never ends the program then
    // fails the test instead of hanging.
    guard.callOnTimeout([] { QCoreApplication::exit(1); });
    guard.start(5000);
    EXPECT_EQ(QCoreApplication::exec(), 0) << c.name << ": the program did not end";

    EXPECT_EQ(started.log, c.unloads) << c.name;
    EXPECT_TRUE(w.isHidden()) << c.name;
    // After the exit, no window may be left in the loaded list.
    EXPECT_TRUE(w.Windows().loaded().isEmpty()) << c.name;
  }
}

TEST_F(MainWindowBuilds, DifferOnlyInTheirModelTexts) {
  struct Snapshot {
    QString title;
    QStringList panels;
    QStringList menus;
    Image_Table image;
  };
  // Sets the build model only while the window is constructed and restores it right after. The
  // snapshot copies the image before the window is destroyed.
  auto start = [](const Build_Model& model) {
    const Build_Model* saved = Memory.Current_Model;
    Memory.Current_Model = &model;
    Probed_Main_Window started;
    Memory.Current_Model = saved;
    return Snapshot{started.window->windowTitle(), Panels(*started.window->StatusBar1),
                    Visible_Captions(started.window->menuBar()->actions()), Memory.Radio_Image};
  };
  const Snapshot first = start(Model_RM5120K);
  const Snapshot second = start(Model_RM6230EXT);

  EXPECT_EQ(first.title, "Varnhale RM-5120K Mobile two way radio Program Software.");
  EXPECT_EQ(second.title, "Varnhale RM-6230EXT Mobile two way radio Program Software.");
  EXPECT_EQ(first.panels, second.panels);
  EXPECT_EQ(first.menus, second.menus);
  // Collects every row where the two start-up images differ. At least one row must differ, and
  // only rows 248 to 251 may.
  std::vector<int> rows_that_differ;
  for (int row = 0; row < Image_Rows; ++row)
    if (first.image[row] != second.image[row]) rows_that_differ.push_back(row);
  ASSERT_FALSE(rows_that_differ.empty()) << "the power-on message carries the model text";
  for (int row : rows_that_differ) EXPECT_TRUE(row >= 248 && row <= 251) << "row " << row;
}

}  // namespace
