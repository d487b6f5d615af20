/*
 * Exercises the write dialog against the emulated radio. Write first rebuilds the image's
 * five-tone rows from the built-in tables, then sends one 0x58 frame of 0x10 bytes per image row
 * as each acknowledgement arrives. The 784 frames cover radio 0x0000 to 0x30FF. The fixture fills
 * the image with an address-dependent pattern, and Five_Tone_Rows_Built and Spoil_Five_Tone_Rows
 * detect whether the rebuild ran. Tests step the simulated clock and check the label, the progress
 * bar, the recorded boxes, and the radio's log and memory.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <memory>

#include "image/radio_memory.h"
#include "image/std5_tables.h"
#include "link/form_comm_write.h"
#include "link/link_settings.h"
#include "tests/support/link_fixture.h"
#include "texts/bilingual.h"

namespace {

using Bytes = std::vector<uint8_t>;

class Form_Comm_Write_Test : public Link_Fixture {
 protected:
  Form_Comm_Write_Test() {
    // (r × 16 + c) × 7 is kept to one byte, so each cell's value depends on its address and a row
    // sent to the wrong address fails the comparison.
    for (int r = 0; r < Image_Rows; ++r)
      for (int c = 0; c < 16; ++c) Memory.Radio_Image[r][c] = static_cast<Cell>((r * 16 + c) * 7 & 0xFF);
  }

  // The five-tone rows hold the built-in tables.
  static bool Five_Tone_Rows_Built() {
    // Tone set s takes one row in each of four 16-row groups, starting at rows 512, 528, 544 and
    // 560.
    for (int s = 0; s < Std5_Count; ++s)
      for (int d = 0; d < 16; ++d)
        if (Memory.Radio_Image[512 + s][d] != Std5_Freq_Lo[s][d] || Memory.Radio_Image[528 + s][d] != Std5_Freq_Hi[s][d] ||
            Memory.Radio_Image[544 + s][d] != Std5_Div_Lo[s][d] || Memory.Radio_Image[560 + s][d] != Std5_Div_Hi[s][d])
          return false;
    return true;
  }
  static void Spoil_Five_Tone_Rows() {
    // Zeroes rows 512 to 574, so only a rebuild can make Five_Tone_Rows_Built true again.
    for (int r = 512; r < 575; ++r) Memory.Radio_Image[r].fill(0);
  }
  QString Label() const { return form->Label_tr_count->text(); }
  // block_no runs one ahead of the acknowledged frames, so Acknowledged() is 1 when block_no is 2.
  int Acknowledged() const { return form->Engine().block_no() - 1; }

  std::unique_ptr<Form_Comm_Write> form = std::make_unique<Form_Comm_Write>();
};

}  // namespace

TEST_F(Form_Comm_Write_Test, LoadSetsTheTexts) {
  EXPECT_EQ(form->windowTitle(), "Write Data to Radio");
  EXPECT_EQ(form->Command_Write->text(), "Write");
  EXPECT_EQ(form->Command_Cancel->text(), "Cancel");
  EXPECT_EQ(form->Command_Help->text(), "Help");
  EXPECT_EQ(form->Label_PassWord->text(), "PassWord");
  EXPECT_EQ(form->Text_PassWord->text(), "729063");
  EXPECT_EQ(form->Text_PassWord->echoMode(), QLineEdit::Password);
  EXPECT_EQ(form->Text_PassWord->displayText(), "******") << "each character shows as '*'";

  Language.Lang_Chinese = 1;
  Form_Comm_Write chinese;
  EXPECT_EQ(chinese.windowTitle(), u"写数据到对讲机"_qs);
  EXPECT_EQ(chinese.Command_Write->text(), u"写入"_qs);
  EXPECT_EQ(chinese.Command_Cancel->text(), u"取消"_qs);
}

TEST_F(Form_Comm_Write_Test, WriteSends784FramesBuiltFromTheImageAsEachAckArrives) {
  Spoil_Five_Tone_Rows();
  form->Command_Write_Click();
  EXPECT_TRUE(Five_Tone_Rows_Built()) << "rebuilt before the session";
  EXPECT_EQ(Label(), "Connecting with transceiver. ");
  EXPECT_EQ(Link_Setup.Write_Step, 0);

  struct Step {
    int acknowledged;
    int progress;
  };
  // Progress matches acknowledged × 100 / 784, truncated: 7 gives 0, 8 gives 1, 196 gives 25, 776
  // gives 98, and 777 to 783 give 99.
  for (const Step& s : {Step{1, 0}, Step{7, 0}, Step{8, 1}, Step{196, 25}, Step{776, 98}, Step{777, 99},
                        Step{783, 99}}) {
    run_until([&] { return Acknowledged() == s.acknowledged; });
    EXPECT_EQ(Label(), "Writing  " + QString::number(s.acknowledged) + "  Data Block");
    EXPECT_EQ(form->ProgressBar1->value(), s.progress) << s.acknowledged;
    if (s.acknowledged == 8) {
      // Junk between frames changes nothing; an edit reaches the radio while its row
      // has not been queued yet.
      radio.to_host(Bytes{0x00, 0x15, 0x58});
      Memory.Radio_Image[700][3] = 0xAB;
    }
  }
  run_until([&] { return !boxes.boxes().empty(); });
  ASSERT_EQ(boxes.boxes().size(), 1u);
  EXPECT_EQ(boxes.boxes()[0].text, "Complete Written the data to transceiver.");
  EXPECT_EQ(boxes.boxes()[0].title, "Operate prompt");
  EXPECT_EQ(Label(), "Data Writed ！");
  EXPECT_EQ(form->ProgressBar1->value(), 99);
  EXPECT_FALSE(form->Engine().port_is_open());

  const auto frames = radio.units_starting(0x58);
  // The last of the 784 frames starts at 783 × 16 = 12528 = 0x30F0.
  ASSERT_EQ(frames.size(), 784u);
  EXPECT_EQ(Bytes(frames.front().begin(), frames.front().begin() + 4), (Bytes{0x58, 0x00, 0x00, 0x10}));
  EXPECT_EQ(Bytes(frames.back().begin(), frames.back().begin() + 4), (Bytes{0x58, 0x30, 0xF0, 0x10}));
  EXPECT_EQ(radio.memory[700 * 16 + 3], 0xAB);
  for (int r = 0; r < 784; ++r)
    for (int c = 0; c < 16; ++c) ASSERT_EQ(radio.memory[16 * r + c], Memory.Radio_Image[r][c]) << r << ":" << c;
  // 784 × 16 = 0x3100 is the first byte past the written range, and it is expected to still be
  // 0xFF.
  EXPECT_EQ(radio.memory[784 * 16], 0xFF) << "nothing above row 783";

  // After completion the dialog stays and a new Write starts a new whole write.
  boxes.clear();
  radio.clear_log();
  form->Command_Write_Click();
  run_until([&] { return !boxes.boxes().empty(); });
  EXPECT_EQ(radio.units_starting(0x58).size(), 784u);
}

TEST_F(Form_Comm_Write_Test, TimeOutReportsFiveSecondsLaterWithoutRetry) {
  radio.stop_after_replies = 3;  // identification, password block, the first frame's answer
  form->Command_Write_Click();
  // After the radio stops, the session waits 1000 ms from the last byte the host sent, then closes
  // the port and enters Retry_Wait without counting as busy.
  run_until([&] { return form->Engine().stage() == Link_Engine::Stage::Retry_Wait; });
  const int64_t last_byte = radio.host_bytes.back().at_ms;
  EXPECT_EQ(clock.now_ms(), last_byte + 1000);
  EXPECT_FALSE(form->Engine().port_is_open());
  EXPECT_FALSE(form->Engine().busy());
  EXPECT_EQ(Label(), "Writing  1  Data Block");

  // The failure box comes 5000 ms after Retry_Wait begins. The progress bar is then reset and
  // hidden, and no second opening frame follows.
  clock.advance(4999);
  EXPECT_TRUE(boxes.boxes().empty());
  clock.advance(1);
  EXPECT_EQ(box_texts(), std::vector<QString>{"Fail connect with transceiver."});
  EXPECT_EQ(boxes.boxes()[0].title, "Operate prompt");
  EXPECT_EQ(Label(), "Communication fault.");
  EXPECT_EQ(form->ProgressBar1->value(), 0);
  EXPECT_TRUE(form->ProgressBar1->isHidden());
  clock.advance(60000);
  EXPECT_EQ(radio.heads, 1) << "no retry";
  EXPECT_EQ(boxes.boxes().size(), 1u);
}

TEST_F(Form_Comm_Write_Test, CancelWhileTheFailureIsPendingClosesWithoutABox) {
  // A silent radio puts the session in Retry_Wait 1015 ms after Write. Cancel there is not
  // refused: it closes the window, and the pending failure box never appears.
  radio.silent = true;
  form->show();
  form->Command_Write_Click();
  clock.advance(1015);
  ASSERT_EQ(form->Engine().stage(), Link_Engine::Stage::Retry_Wait);
  form->Command_Cancel_Click();
  EXPECT_FALSE(form->isVisible());
  clock.advance(10000);
  EXPECT_TRUE(boxes.boxes().empty());
}

TEST_F(Form_Comm_Write_Test, RefusalsAndPortFailure) {
  // Port that cannot be opened: only its box, but the five-tone rows are rebuilt.
  Link_Setup.Comm_Port = 7;
  // The five-tone rebuild runs before the port is opened, so even a failed open leaves the rows
  // rebuilt.
  Spoil_Five_Tone_Rows();
  form->Command_Write_Click();
  EXPECT_EQ(box_texts(),
            std::vector<QString>{"Communication port is error, please setting right communication port . ！"});
  EXPECT_TRUE(Five_Tone_Rows_Built());
  EXPECT_TRUE(Label().isEmpty());

  // Write twice: the second press is refused before it rebuilds anything.
  Link_Setup.Comm_Port = 5;
  boxes.clear();
  form->Command_Write_Click();
  // Spoiling the rows between the presses lets the row 512 check show that the refused second
  // press did not rebuild them.
  Spoil_Five_Tone_Rows();
  form->Command_Write_Click();
  form->Command_Cancel_Click();
  EXPECT_EQ(box_texts(), (std::vector<QString>{"Read-write operating with transceiver .",
                                               "Read-write operating，don't close the window. ,"}));
  EXPECT_EQ(Memory.Radio_Image[512][0], 0);
  EXPECT_TRUE(form->Engine().busy_write());

  // A refused password: its box at once, label and progress stay, nothing written.
  form->Engine().stop();
  boxes.clear();
  radio.clear_log();
  radio.set_passwords("123456", "654321");
  form->Text_PassWord->setText("000000");
  form->Command_Write_Click();
  run_until([&] { return !boxes.boxes().empty(); });
  EXPECT_EQ(box_texts(), std::vector<QString>{"PassWord Error, Reading Stop"});
  EXPECT_EQ(boxes.boxes()[0].title, "Operate Prompt");
  EXPECT_EQ(Label(), "Connecting with transceiver. ");
  EXPECT_EQ(form->ProgressBar1->value(), 0);
  EXPECT_TRUE(radio.units_starting(0x58).empty());
}

// Destroying the dialog after 100 acknowledgements lets at most one more frame (101 in all) reach
// the radio. No box appears, and port 5 can be opened again.
TEST_F(Form_Comm_Write_Test, ClosingTheWindowDuringAWriteEndsItSilently) {
  form->Command_Write_Click();
  run_until([&] { return Acknowledged() == 100; });
  form->close();
  form.reset();
  clock.advance(60000);
  EXPECT_TRUE(boxes.boxes().empty());
  EXPECT_LE(radio.units_starting(0x58).size(), 101u);
  Serial_Port other;
  other.set_port_number(5);
  EXPECT_TRUE(other.open());
}
