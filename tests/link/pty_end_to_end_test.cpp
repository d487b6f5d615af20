// End to end over a pseudo-terminal: the real QSerialPort backend and the real clock, with
// the radio emulator on the master side and COM5 mapped to the slave. Kept short.

#include <gtest/gtest.h>

#include <QMenu>
#include <QRadioButton>

#include "app/main_window.h"
#include "app/window_catalogue.h"
#include "image/radio_memory.h"
#include "link/form_setup.h"
#include "link/link_engine.h"
#include "link/link_settings.h"
#include "platform/message_box.h"
#include "platform/status_bar.h"
#include "tests/support/program_state_fixture.h"
#include "tests/support/radio_emulator.h"
#include "texts/bilingual.h"

namespace {

// The mapper turns only port 5 into the pseudo-terminal's slave path and gives every other port an
// empty path. Box_Recorder collects any message boxes, so tests can check that none appeared.
struct Pty_Test : Program_State_Fixture {
  Pty_Radio pty;
  Use_Serial use{Qt_Serial_Backend(), [this](int port) {
                   return port == 5 ? pty.slave_path() : QString();
                 }};
  Box_Recorder boxes;
  void SetUp() override {
    ASSERT_TRUE(pty.ok());
    // Six blanks are typed into the password entries before each test.
    Link_Setup.Input_PassWord = {32, 32, 32, 32, 32, 32};
  }
};

}  // namespace

TEST_F(Pty_Test, ProgramIdentifiesTheRadioAtStartUp) {
  pty.radio().model = "PTY-01";
  pty.radio().version = "V9.99 ";
  pty.radio().bands = {144, 148, 220, 225, 430, 440, 350, 390};
  // Of the windows only the port-setup dialog is needed: the others are known names
  // without makers.
  MDImain window(Main_Window_Setup{{19200, 12000}, [](const QString& name) -> std::optional<Window_Entry> {
                                     // Every window except the port-setup dialog keeps its
                                     // catalogue entry but loses its maker.
                                     auto entry = Window_Catalogue(name);
                                     if (entry && name != "Form_setup") entry->make = nullptr;
                                     return entry;
                                   }});
  EXPECT_EQ(Link_Setup.Comm_Port, 5) << "the only port that opens";
  ASSERT_TRUE(pty.run_until([&] { return window.StatusBar1->text(2) == "PTY-01"; }));
  EXPECT_EQ(window.StatusBar1->text(6), "V9.99 ");
  EXPECT_EQ(window.StatusBar1->text(8), " 144-- 148");
  EXPECT_EQ(window.StatusBar1->text(14), " 350-- 390");
  EXPECT_EQ(Memory.Band_C_High, 440);
  EXPECT_TRUE(window.sys_edit->isEnabled());
  // Enabled, but it stays hidden (and a hidden action reads as disabled until shown).
  EXPECT_FALSE(window.fm_chann_edit->isVisible());
  window.fm_chann_edit->setVisible(true);
  EXPECT_TRUE(window.fm_chann_edit->isEnabled());
  EXPECT_TRUE(boxes.boxes().empty());
  // Start-up identification sent one unit to the emulator and nothing more.
  EXPECT_EQ(pty.radio().units.size(), 1u) << "Link_Head, and nothing after it";

  // The Communication menu opens the port-setup dialog; Confirm identifies the radio again.
  window.proc_setup->trigger();
  auto* setup = qobject_cast<Form_setup*>(Find_Window("Form_setup"));
  ASSERT_NE(setup, nullptr);
  EXPECT_TRUE(setup->Option[4]->isChecked());
  setup->Command_ok_Click();
  // Confirm clears the model panel at once, and the next identification fills it again.
  EXPECT_TRUE(window.StatusBar1->text(2).isEmpty());
  EXPECT_EQ(window.StatusBar1->text(14), " 350-- 390") << "bands C and D keep their text";
  ASSERT_TRUE(pty.run_until([&] { return window.StatusBar1->text(2) == "PTY-01"; }));
  // Two heads have been sent: one at start-up and one after Confirm.
  EXPECT_EQ(pty.radio().heads, 2);
  EXPECT_EQ(Find_Window("Form_setup"), nullptr) << "closed after a good test";
  EXPECT_TRUE(boxes.boxes().empty());
}

TEST_F(Pty_Test, ReadAndWriteSessionsRunOverTheRealPort) {
  // XOR with 0x5A gives each of the 256 bytes its own value, so a misplaced byte shows.
  for (int a = 0; a < 0x100; ++a) pty.radio().memory[0x0E00 + a] = static_cast<uint8_t>(a ^ 0x5A);
  Link_Setup.Comm_Port = 5;
  int done = 0;
  Link_Callbacks callbacks;
  callbacks.read_done = [&](const Link_Replies&) { ++done; };
  callbacks.write_done = [&] { ++done; };
  Link_Engine engine(Profile_frm_option, callbacks);
  // Four read blocks of 64 bytes from base 0x0E00, which is 256 bytes, all of the filled memory.
  engine.set_read_region({0x0E, 0x00, 4});
  ASSERT_EQ(engine.press(Link_Direction::Read), Link_Engine::Start_Result::Started);
  ASSERT_TRUE(pty.run_until([&] { return done == 1; }));
  for (int row = 2; row <= 5; ++row) {
    // Reply rows 2..5 hold the four blocks in order, so row r covers 0x0E00 + 64 (r - 2).
    const auto data = Block_Data(engine.replies().Rx_Block[row]);
    for (int i = 0; i < 64; ++i)
      ASSERT_EQ(data[i], pty.radio().memory[0x0E00 + 64 * (row - 2) + i]) << row << ":" << i;
  }
  EXPECT_FALSE(engine.port_is_open());

  // Image row 224 is address 224 × 16 = 0x0E00, so rows 224 and 225 are the 32 bytes the two write
  // frames send.
  for (int c = 0; c < 16; ++c) Memory.Radio_Image[224][c] = Memory.Radio_Image[225][c] = static_cast<Cell>(0xC0 + c);
  engine.set_write_region({0x0E, 0x00, 2});
  ASSERT_EQ(engine.press(Link_Direction::Write), Link_Engine::Start_Result::Started);
  ASSERT_TRUE(pty.run_until([&] { return done == 2; }));
  for (int a = 0; a < 32; ++a) EXPECT_EQ(pty.radio().memory[0x0E00 + a], 0xC0 + a % 16) << a;
  EXPECT_TRUE(boxes.boxes().empty());
}
