/*
 * Drives Link_Identification against the fixture's radio emulator and manual clock. The tests
 * check the status-bar panels it fills, the timing of the bytes it sends, its retries and fault
 * text, its port probe, and the port-setup dialog that restarts it. Each test steers the
 * emulator's reply form, its silence and its reply delay, and the shared Link_Setup port number.
 * Message boxes are caught by the fixture's box recorder. The identification's callback counts
 * menu enables, so menus_enabled tells how many runs ended with an accepted reply.
 */
#include <gtest/gtest.h>

#include <QPushButton>
#include <QRadioButton>
#include <QWidget>
#include <memory>

#include "image/radio_memory.h"
#include "link/form_setup.h"
#include "link/identification.h"
#include "link/link_settings.h"
#include "platform/status_bar.h"
#include "tests/support/link_fixture.h"
#include "texts/bilingual.h"

namespace {

// Fixture owning one Link_Identification wired to the main window and a 15-panel status bar.
class Identification_Test : public Link_Fixture {
 protected:
  Identification_Test() {
    // A label distinct from the one the fault path writes, so a test can see panel 3 change to
    // "Stat:".
    bar.set_text(3, "S I M:");
    // The callback only counts calls; tests wait on menus_enabled to know a run has finished with
    // a reply.
    link = std::make_unique<Link_Identification>(&main_window, &bar, [this] { ++menus_enabled; });
  }
  // Ends the identification, with any timer it holds, before the window, the bar and the base
  // fixture's clock and emulator go away.
  ~Identification_Test() override { link.reset(); }

  // Panels 2 to 14 as the status bar shows them.
  std::vector<QString> value_panels() const {
    std::vector<QString> texts;
    // Even panels 2, 4, ..., 14 give seven texts, matching the seven entries of Filled.
    for (int panel = 2; panel <= 14; panel += 2) texts.push_back(bar.text(panel));
    return texts;
  }

  QWidget main_window;
  Status_Bar bar{15};
  int menus_enabled = 0;
  std::unique_ptr<Link_Identification> link;
};

// The seven value panels after a good run with the emulator's default bands; index 1 (panel 4)
// stays empty and is where the fault text appears.
const std::vector<QString> Filled = {"RM5120", "", "V1.02 ", " 136-- 174", " 200-- 270", " 400-- 520",
                                     " 340-- 400"};

}  // namespace

TEST_F(Identification_Test, AcceptsBothFormsFillsThePanelsAndSendsNothingMore) {
  // Both reply forms must lead to the same panels; only the band set through bands[7] differs per
  // pass.
  for (auto form : {Radio_Emulator::Ident_Form::With_Ack, Radio_Emulator::Ident_Form::Without_Ack}) {
    radio.ident_form = form;
    // A different value per pass proves that panel 14 and Band_D_High come from that pass's reply
    // and not from the one before.
    radio.bands[7] = form == Radio_Emulator::Ident_Form::With_Ack ? 480 : 470;
    radio.clear_log();
    link->Link_Restart();
    run_until([&] { return !link->Busy(); });
    EXPECT_FALSE(link->Port_Is_Open());
    std::vector<QString> expected = Filled;
    expected[6] = form == Radio_Emulator::Ident_Form::With_Ack ? " 340-- 480" : " 340-- 470";
    EXPECT_EQ(value_panels(), expected);
    EXPECT_EQ(Memory.Band_D_High, radio.bands[7]);
    // The eight bytes at 15, 25, ... 85 ms after the start, and nothing after them.
    ASSERT_EQ(radio.host_bytes.size(), 8u);
    // Taken so the first byte sits at 15 ms; the loop then needs 15, 25, ..., 85 ms, one byte
    // every 10 ms.
    const int64_t start = radio.host_bytes[0].at_ms - 15;
    for (int i = 0; i < 8; ++i) EXPECT_EQ(radio.host_bytes[i].at_ms - start, 15 + 10 * i);
  }
  // One enable per accepted run: two passes give 2.
  EXPECT_EQ(menus_enabled, 2);
  // A minute more with no new bytes and no box shows that a finished run leaves no retry or
  // time-out behind.
  clock.advance(60000);
  EXPECT_EQ(radio.host_bytes.size(), 8u);
  EXPECT_TRUE(boxes.boxes().empty());
}

TEST_F(Identification_Test, AHeldLinkHeadWaitsWithoutTimingOutAndLeaves15MsAfterTheRelease) {
  link->Hold_Sender(true);
  link->Link_Restart();
  // Ten seconds with the sender held and still busy: the 5000 ms time-out does not run while
  // nothing has left.
  clock.advance(10000);
  EXPECT_TRUE(radio.host_bytes.empty());
  EXPECT_TRUE(link->Busy()) << "waiting, not timed out";
  EXPECT_TRUE(link->Port_Is_Open());
  link->Hold_Sender(false);
  run_until([&] { return !link->Busy(); });
  ASSERT_EQ(radio.host_bytes.size(), 8u);
  // After the release at 10000 ms the bytes go at 10015, 10025, ..., 10085.
  for (int i = 0; i < 8; ++i) EXPECT_EQ(radio.host_bytes[i].at_ms, 10000 + 15 + 10 * i);
  EXPECT_EQ(value_panels(), Filled);
}

TEST_F(Identification_Test, FourSilentAttemptsThenTheFaultTextAt26340Ms) {
  radio.silent = true;
  link->Link_Restart();
  run_until([&] { return bar.text(4) == "Communication fault."; });
  // Each silent attempt takes 85 ms of sending, 5000 ms until the time-out and 1500 ms of pause:
  // 6585 ms. Four of them end at 26340 ms, where the fault text comes instead of a fifth attempt.
  EXPECT_EQ(clock.now_ms(), 4 * (85 + 5000 + 1500));
  EXPECT_EQ(bar.text(3), "Stat:");
  EXPECT_EQ(radio.heads, 4);
  EXPECT_EQ(Memory.Band_A_Low, 136) << "the band limits keep their values";
  EXPECT_EQ(menus_enabled, 0);
  EXPECT_TRUE(boxes.boxes().empty());
}

TEST_F(Identification_Test, A49ByteReplyIsNeverTaken) {
  radio.ident_form = Radio_Emulator::Ident_Form::Short_49;
  link->Link_Restart();
  // A 49-byte reply is treated like silence: still busy 1 ms before the 5085 ms time-out and idle
  // at it.
  clock.advance(85 + 5000 - 1);
  EXPECT_TRUE(link->Busy());
  clock.advance(1);
  EXPECT_FALSE(link->Busy());
  EXPECT_FALSE(link->Port_Is_Open());
  clock.advance(1500 + 15);
  EXPECT_EQ(radio.heads, 1);
  // The retry's first byte leaves 15 ms after the 1500 ms pause, at 6600 ms.
  EXPECT_EQ(radio.host_bytes.back().at_ms, 85 + 5000 + 1500 + 15) << "the next attempt's first byte";
  EXPECT_TRUE(value_panels()[0].isEmpty());
}

TEST_F(Identification_Test, RestartWhileARetryIsPendingRunsTheNewAttemptToItsEnd) {
  radio.silent = true;
  link->Link_Restart();
  // The old retry would fire at 85 + 5000 + 1500 = 6585 ms; this stops at 5785 ms, 800 ms before
  // it.
  clock.advance(85 + 5000 + 700);  // the retry falls due 800 ms on
  ASSERT_FALSE(link->Busy());
  radio.silent = false;
  radio.reply_delay_ms = 1000;  // still answering when the old retry was due
  // With a 1000 ms reply delay the new attempt is still waiting at 6585 ms. Exactly two heads show
  // that the stale retry neither sends nor cuts this attempt short.
  link->Link_Restart();
  run_until([&] { return menus_enabled == 1; });
  EXPECT_FALSE(link->Busy());
  EXPECT_FALSE(link->Port_Is_Open());
  EXPECT_EQ(radio.heads, 2);
}

TEST_F(Identification_Test, AnotherWindowFailsAtItsPortOpenWhileTheIdentificationHoldsThePort) {
  radio.silent = true;
  link->Link_Restart();
  clock.advance(1000);
  Link_Engine reader(Profile_Form_Comm_Read);
  reader.set_read_region({0, 0, 200});
  // At 1000 ms the silent identification still holds the port, so the engine's open fails and it
  // shows its own box.
  EXPECT_EQ(reader.press(Link_Direction::Read), Link_Engine::Start_Result::Port_Failed);
  EXPECT_EQ(box_texts(), (std::vector<QString>{QString::fromUtf8(
                             "Communication port is error, please setting right communication port . ！")}));

  // The other way round: the identification's retry fails at its port open, shows its box
  // once and stops, without the fault text.
  boxes.clear();
  // Now at 5185 ms: the first attempt timed out at 5085 ms and closed the port; its retry is due
  // at 6585 ms.
  clock.advance(4085 + 100);  // past the time-out; the retry waits
  ASSERT_FALSE(link->Port_Is_Open());
  radio.silent = false;
  ASSERT_EQ(reader.press(Link_Direction::Read), Link_Engine::Start_Result::Started);
  // At 6685 ms the retry has met the port held by the reader: one box, no further attempts and no
  // fault text.
  clock.advance(1500);
  EXPECT_EQ(box_texts(), (std::vector<QString>{QString::fromUtf8("Communication Port Open Error ！")}));
  EXPECT_EQ(boxes.boxes()[0].title, "Operate Prompt");
  clock.advance(60000);
  EXPECT_EQ(boxes.boxes().size(), 1u);
  EXPECT_NE(bar.text(4), "Communication fault.");
  EXPECT_FALSE(link->Busy());
}

TEST_F(Identification_Test, ProbeTakesTheHighestPortThatOpens) {
  // COM5 and COM6 open (the fixture's map); COM7 to COM12 have no device.
  Link_Setup.Comm_Port = 1;
  link->Probe_Ports();
  // Of the ports that open, the probe keeps the highest, 6, and reports Port_Error 0.
  EXPECT_EQ(Link_Setup.Comm_Port, 6);
  EXPECT_EQ(Link_Setup.Port_Error, 0);
  EXPECT_FALSE(link->Port_Is_Open());
  EXPECT_TRUE(boxes.boxes().empty());
  EXPECT_TRUE(no_radio.written.empty()) << "the probe sends nothing";
}

using IdentificationProbe = Program_State_Fixture;

// Its own clock and serial backend, with no port able to open.
TEST_F(IdentificationProbe, NoPortOpensGivesCom1AndOneBoxAtTheRestart) {
  Manual_Clock clock;
  Use_Clock use_clock(clock);
  Pipe_Backend pipe;
  Use_Serial use_serial(pipe, [](int) { return QString(); });
  Box_Recorder boxes;
  QWidget main_window;
  Status_Bar bar(15);
  // An empty callback: this run is never expected to reach a menu enable.
  Link_Identification link(&main_window, &bar, {});
  link.Probe_Ports();
  // With no port opening, the probe falls back to COM1 and sets Port_Error to -1.
  EXPECT_EQ(Link_Setup.Comm_Port, 1);
  EXPECT_EQ(Link_Setup.Port_Error, -1);
  EXPECT_TRUE(boxes.boxes().empty()) << "the probe is silent";
  link.Link_Restart();
  clock.advance(60000);
  // The restart's failed open shows a single box and nothing follows it within a minute.
  ASSERT_EQ(boxes.boxes().size(), 1u);
  EXPECT_EQ(boxes.boxes()[0].text, QString::fromUtf8("Communication Port Open Error ！"));
  EXPECT_TRUE(bar.text(4).isEmpty()) << "no retries and no fault text";
  EXPECT_FALSE(link.Busy());
}

// ---- The port-setup dialog ----

TEST_F(Identification_Test, SetupOpensWithTheCurrentPortChecked) {
  for (int port : {1, 5, 12}) {
    Link_Setup.Comm_Port = port;
    Form_setup form;
    // Option is indexed from 0, so Option[n - 1] is COMn; exactly the current port's button is
    // checked.
    for (int n = 1; n <= 12; ++n) EXPECT_EQ(form.Option[n - 1]->isChecked(), n == port) << port;
    EXPECT_EQ(form.Option[11]->text(), "COM12");
    EXPECT_EQ(form.windowTitle(), "Communication Port Setup");
    EXPECT_EQ(form.Command_ok->text(), "Confirm");
  }
  // The Chinese flag changes the title and button texts; the port labels stay the same.
  Language.Lang_Chinese = 1;
  Form_setup chinese;
  EXPECT_EQ(chinese.windowTitle(), QString::fromUtf8("通讯端口设置"));
  EXPECT_EQ(chinese.Command_ok->text(), QString::fromUtf8("确 定"));
  EXPECT_EQ(chinese.Option[0]->text(), "COM1");
}

TEST_F(Identification_Test, ConfirmEmptiesPanelsTestsThePortAndRestartsTheIdentification) {
  link->Link_Restart();
  run_until([&] { return menus_enabled == 1; });
  // Markers in panels 12 and 14 show which panels Confirm leaves untouched.
  bar.set_text(12, "kept C");
  bar.set_text(14, "kept D");
  radio.silent = true;

  Form_setup form;
  form.show();
  form.Command_ok_Click();
  EXPECT_FALSE(form.isVisible()) << "closed after a good test";
  // Confirm clears panels 2 to 10 and keeps 12 and 14.
  EXPECT_EQ(value_panels(), (std::vector<QString>{"", "", "", "", "", "kept C", "kept D"}));
  EXPECT_TRUE(link->Busy()) << "the identification runs again";
  run_until([&] { return bar.text(4) == "Communication fault."; });
  // One head from the first run plus four failing attempts of the restarted run: 5.
  EXPECT_EQ(radio.heads, 5);
}

TEST_F(Identification_Test, ConfirmWhileTheIdentificationHoldsThePortStillSucceeds) {
  radio.silent = true;
  link->Link_Restart();
  clock.advance(2000);
  // At 2000 ms the silent first attempt holds the port; Confirm must still test the port and
  // succeed.
  ASSERT_TRUE(link->Port_Is_Open());
  radio.silent = false;
  Form_setup form;
  form.show();
  form.Command_ok_Click();
  EXPECT_TRUE(boxes.boxes().empty());
  EXPECT_FALSE(form.isVisible());
  run_until([&] { return menus_enabled == 1; });
  EXPECT_EQ(value_panels(), Filled);
  clock.advance(60000);
  // The interrupted attempt's time-out would otherwise end in the fault text within this minute.
  EXPECT_NE(bar.text(4), "Communication fault.") << "the stopped run left no timer behind";
}

TEST_F(Identification_Test, ConfirmOnAPortThatCannotOpenKeepsTheDialogAndTheNewNumber) {
  link->Link_Restart();
  run_until([&] { return menus_enabled == 1; });
  Form_setup form;
  form.show();
  // COM9 has no device in the fixture.
  form.Option[8]->setChecked(true);  // COM9: no device
  form.Command_ok_Click();
  EXPECT_TRUE(form.isVisible());
  EXPECT_EQ(Link_Setup.Comm_Port, 9);
  EXPECT_EQ(box_texts(), (std::vector<QString>{QString::fromUtf8("Communication Port Open Error ！")}));
  // Panels 2 to 10 are cleared even though the test failed; 12 and 14 keep the previous run's
  // bands.
  EXPECT_EQ(value_panels(), (std::vector<QString>{"", "", "", "", "", " 400-- 520", " 340-- 400"}));
  EXPECT_FALSE(link->Busy());

  form.Command1_Click();
  EXPECT_FALSE(form.isVisible());
  // Command1 closes the dialog and leaves Link_Setup.Comm_Port at 9.
  EXPECT_EQ(Link_Setup.Comm_Port, 9) << "Cancel does not bring the old number back";
}
