// The read and write dialogs end to end, as the user runs them: the program started with the
// radio emulator on a pseudo-terminal (COM5), Program > Read from radio, then Program >
// Write to radio, over the real serial backend and on the real clock.

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "app/main_window.h"
#include "image/radio_memory.h"
#include "link/form_comm_read.h"
#include "link/form_comm_write.h"
#include "platform/mdi_windows.h"
#include "platform/message_box.h"
#include "platform/screen_size.h"
#include "platform/status_bar.h"
#include "tests/support/program_state_fixture.h"
#include "tests/support/radio_emulator.h"

using Dialogs_Pty_Test = Program_State_Fixture;

TEST_F(Dialogs_Pty_Test, ProgramReadsTheRadioIntoTheImageAndWritesItBack) {
  Pty_Radio pty;
  ASSERT_TRUE(pty.ok());
  Use_Serial serial(Qt_Serial_Backend(), [&](int port) { return port == 5 ? pty.slave_path() : QString(); });
  Box_Recorder boxes;
  Radio_Emulator& radio = pty.radio();
  for (int a = 0; a < 0x3DF0; ++a) radio.memory[a] = static_cast<uint8_t>(a * 31 + (a >> 9));
  radio.set_passwords("246810", "      ");

  MDImain main(Main_Window_Setup{{19200, 12000}, {}});
  ASSERT_TRUE(pty.run_until([&] { return main.StatusBar1->text(2) == "RM5120"; })) << "identified at start-up";
  for (auto& row : Memory.Radio_Image) row.fill(0x5A);

  // Read: the dialog stands at a third of the main window.
  main.Prog_read->trigger();
  auto* read = qobject_cast<Form_Comm_Read*>(Find_Window("Form_Comm_Read"));
  ASSERT_NE(read, nullptr);
  EXPECT_NEAR(Window_Frame(read)->width(), Twips_To_Pixels(main.Width() / 3), 1);
  EXPECT_NEAR(Window_Frame(read)->height(), Twips_To_Pixels(main.Height() / 3), 1);
  EXPECT_EQ(Window_Frame(read)->minimumSize(), Window_Frame(read)->maximumSize()) << "a fixed border";
  read->Text_PassWord->setText("246810");
  read->Command_read->click();
  ASSERT_TRUE(pty.run_until([&] { return !boxes.boxes().empty(); }));
  EXPECT_EQ(boxes.boxes()[0].text, "Complete reading data from the transceiver.");
  EXPECT_EQ(read->Label_tr_count->text(), "Read Data is Ok ！");
  for (int r = 0; r < Image_Rows; ++r)
    for (int c = 0; c < 16; ++c)
      ASSERT_EQ(Memory.Radio_Image[r][c], r < 788 ? radio.memory[16 * r + c] : 0x5A) << r << ":" << c;

  // Write back an edited image: the radio then holds image rows 0 to 783 byte for byte.
  for (int r = 0; r < 784; ++r) Memory.Radio_Image[r][r % 16] = static_cast<Cell>(r & 0xFF);
  boxes.clear();
  main.Prog_write->trigger();
  auto* write = qobject_cast<Form_Comm_Write*>(Find_Window("Form_Comm_Write"));
  ASSERT_NE(write, nullptr);
  write->Command_Write->click();
  ASSERT_TRUE(pty.run_until([&] { return !boxes.boxes().empty(); }));
  EXPECT_EQ(boxes.boxes()[0].text, "Complete Written the data to transceiver.");
  EXPECT_EQ(write->Label_tr_count->text(), "Data Writed ！");
  for (int r = 0; r < 784; ++r)
    for (int c = 0; c < 16; ++c) ASSERT_EQ(radio.memory[16 * r + c], Memory.Radio_Image[r][c]) << r << ":" << c;
  EXPECT_EQ(radio.memory[784 * 16], static_cast<uint8_t>(784 * 16 * 31 + (784 * 16 >> 9)));

  // The password dialog stands at a quarter of the main window's inner area.
  main.PC_PassWord->trigger();
  QWidget* password = Find_Window("Form_Write_PassWord");
  ASSERT_NE(password, nullptr);
  EXPECT_NEAR(Window_Frame(password)->width(), Twips_To_Pixels(main.ScaleWidth() / 4), 1);
  EXPECT_NEAR(Window_Frame(password)->height(), Twips_To_Pixels(main.ScaleHeight() / 3), 1);

  for (auto& row : Memory.Radio_Image) row.fill(255);
}
