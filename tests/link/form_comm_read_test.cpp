/*
 * Exercises the read dialog against the fixture's emulated radio on a simulated clock. Port 5
 * reaches the radio, port 6 answers nothing and port 7 cannot be opened. Each test starts with
 * radio memory holding an address-dependent pattern and every image cell set to Untouched, so any
 * copy shows as changed cells and Image_Untouched proves nothing was copied. Tests press the
 * dialog's buttons through their click handlers, step the clock with run_until or clock.advance,
 * and then check the label, the progress bar, the message boxes the fixture records and the bytes
 * the radio logged.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <memory>

#include "image/radio_memory.h"
#include "link/form_comm_read.h"
#include "link/link_settings.h"
#include "tests/support/link_fixture.h"
#include "texts/bilingual.h"

namespace {

using Bytes = std::vector<uint8_t>;

// Every image cell is set to this before each test, so a cell holding any other value was written
// by the dialog.
constexpr Cell Untouched = 0x77;

class Form_Comm_Read_Test : public Link_Fixture {
 protected:
  Form_Comm_Read_Test() {
    // The a >> 8 term shifts the byte pattern on every 256-byte page, so a block copied into the
    // wrong rows fails the comparison.
    for (int a = 0; a < 0x3DF0; ++a) radio.memory[a] = static_cast<uint8_t>(a * 13 + (a >> 8));
    for (auto& row : Memory.Radio_Image) row.fill(Untouched);
  }

  bool Image_Untouched() const {
    for (const auto& row : Memory.Radio_Image)
      for (int c = 0; c < 16; ++c)
        if (row[c] != Untouched) return false;
    return true;
  }
  // Image rows 0 to 787 hold radio 0x0000 to 0x313F; the rows above are untouched.
  void Expect_Image_Read() const {
    // 788 rows of 16 bytes are 12608 = 0x3140 bytes, which is why the copied range ends at 0x313F.
    // ASSERT stops at the first wrong cell and names its row and column.
    for (int r = 0; r < Image_Rows; ++r)
      for (int c = 0; c < 16; ++c)
        ASSERT_EQ(Memory.Radio_Image[r][c], r < 788 ? radio.memory[16 * r + c] : Untouched) << r << ":" << c;
  }
  QString Label() const { return form->Label_tr_count->text(); }

  // Each test gets a fresh dialog. Tests that destroy the window in mid-session reset this
  // pointer.
  std::unique_ptr<Form_Comm_Read> form = std::make_unique<Form_Comm_Read>();
};

}  // namespace

TEST_F(Form_Comm_Read_Test, LoadSetsTheTexts) {
  EXPECT_EQ(form->windowTitle(), "Read Data From Radio");
  EXPECT_EQ(form->Command_read->text(), "Read");
  EXPECT_EQ(form->Command_Cancel->text(), "Cancel");
  EXPECT_EQ(form->Command_Help->text(), "Help");
  EXPECT_EQ(form->Label_PassWord->text(), "PassWord");
  EXPECT_EQ(form->Text_PassWord->text(), "580417");
  EXPECT_EQ(form->Text_PassWord->echoMode(), QLineEdit::Password);
  EXPECT_EQ(form->Text_PassWord->displayText(), "******") << "each character shows as '*'";
  EXPECT_EQ(Link_Setup.Input_PassWord[0], 32) << "the preset text is not a typed password";
  EXPECT_TRUE(Label().isEmpty());

  Language.Lang_Chinese = 1;
  Form_Comm_Read chinese;
  EXPECT_EQ(chinese.windowTitle(), u"从对讲机读取数据"_qs);
  EXPECT_EQ(chinese.Command_read->text(), u"读取"_qs);
  EXPECT_EQ(chinese.Label_PassWord->text(), u"读写密码"_qs);
}

// The label shows block_no - 1, so block_no 201 reads "Reading 200" with progress 99. The image
// stays untouched until the final reply, so a read that stops partway leaves no mixed data.
TEST_F(Form_Comm_Read_Test, ReadFillsRows0To787OnlyAfterTheLastReply) {
  form->Command_read_Click();
  EXPECT_EQ(Label(), "Connecting with transceiver. ");
  EXPECT_EQ(form->ProgressBar1->value(), 0);
  EXPECT_EQ(Link_Setup.Write_Step, 0);

  run_until([&] { return form->Engine().block_no() == 2; });
  EXPECT_EQ(Label(), "Reading 1 Data Block");
  EXPECT_EQ(form->ProgressBar1->value(), 0);
  run_until([&] { return form->Engine().block_no() == 201; });
  EXPECT_EQ(Label(), "Reading 200 Data Block");
  EXPECT_EQ(form->ProgressBar1->value(), 99);
  EXPECT_TRUE(Image_Untouched()) << "nothing is copied before the last reply";

  run_until([&] { return !boxes.boxes().empty(); });
  ASSERT_EQ(boxes.boxes().size(), 1u);
  EXPECT_EQ(boxes.boxes()[0].text, "Complete reading data from the transceiver.");
  EXPECT_EQ(boxes.boxes()[0].title, "Operate prompt");
  EXPECT_EQ(Label(), "Read Data is Ok ！");
  EXPECT_EQ(form->ProgressBar1->value(), 99);
  EXPECT_FALSE(form->Engine().port_is_open());

  // 201 block requests, the first address twice, then 0x0040 to 0x31C0.
  const auto requests = radio.units_starting(0x53);
  ASSERT_EQ(requests.size(), 1u + 201u);
  // The first request reads the 16-byte password block at 0x3DF0, before any image block.
  EXPECT_EQ(requests[0], (Bytes{0x53, 0x3D, 0xF0, 0x10}));
  EXPECT_EQ(requests[1], (Bytes{0x53, 0x00, 0x00, 0x40}));
  // Request n asks for address 64 × (n − 2): n = 2 gives 0x0000 again, n = 3 gives 0x0040 and n =
  // 201 gives 64 × 199 = 12736 = 0x31C0.
  for (int n = 2; n <= 201; ++n) ASSERT_EQ((requests[n][1] << 8 | requests[n][2]), 64 * (n - 2)) << n;
  Expect_Image_Read();
}

TEST_F(Form_Comm_Read_Test, RadioSilentAfterBlock100LeavesTheImageAndRestartsFromTheOpeningFrame) {
  radio.stop_after_replies = 2 + 100;  // identification, password block, 100 blocks
  form->Command_read_Click();
  // Once the radio falls silent, the session closes the port and waits in Retry_Wait. The label
  // keeps the last block number and no box appears yet.
  run_until([&] { return form->Engine().stage() == Link_Engine::Stage::Retry_Wait; });
  EXPECT_EQ(Label(), "Reading 100 Data Block");
  EXPECT_FALSE(form->Engine().port_is_open());
  EXPECT_TRUE(Image_Untouched());
  EXPECT_TRUE(boxes.boxes().empty());

  // When the radio answers again, the retry starts with a second opening frame (heads becomes 2)
  // and requests all 201 blocks again rather than resuming at block 100.
  radio.stop_after_replies = -1;
  radio.clear_log();
  run_until([&] { return !boxes.boxes().empty(); });
  EXPECT_EQ(radio.heads, 2);
  EXPECT_EQ(radio.units.front(), Bytes(Link_Head.begin(), Link_Head.end())) << "from the opening frame";
  EXPECT_EQ(radio.units_starting(0x53).size(), 1u + 201u) << "every block read again";
  EXPECT_EQ(box_texts(), std::vector<QString>{"Complete reading data from the transceiver."});
  Expect_Image_Read();
}

TEST_F(Form_Comm_Read_Test, NoRadioGivesTheFailureAfterAbout16Seconds) {
  // Port 6 has no radio. Four rounds of 1015 ms plus a 3000 ms wait make 4 × 4015 = 16060 ms, and
  // the failure box appears on exactly that millisecond and not one earlier.
  Link_Setup.Comm_Port = 6;
  form->Command_read_Click();
  clock.advance(4 * (1015 + 3000) - 1);
  EXPECT_TRUE(boxes.boxes().empty());
  EXPECT_EQ(Label(), "Connecting with transceiver. ");
  clock.advance(1);
  ASSERT_EQ(boxes.boxes().size(), 1u);
  EXPECT_EQ(boxes.boxes()[0].text, "Fail connect with transceiver.");
  EXPECT_EQ(boxes.boxes()[0].title, "Operate prompt");
  EXPECT_EQ(Label(), "Communication fault.");
  EXPECT_EQ(form->ProgressBar1->value(), 0);
  EXPECT_EQ(no_radio.written.size(), 4 * Link_Head.size());
  EXPECT_TRUE(Image_Untouched());
}

TEST_F(Form_Comm_Read_Test, RefusalsAndPortFailure) {
  // Port that cannot be opened: its box, nothing else changes.
  Link_Setup.Comm_Port = 7;
  form->Command_read_Click();
  EXPECT_EQ(box_texts(),
            std::vector<QString>{"Communication port is error, please setting right communication port . ！"});
  EXPECT_EQ(boxes.boxes()[0].title, "Operate prompt");
  EXPECT_EQ(Link_Setup.Port_Error, -1);
  EXPECT_TRUE(Label().isEmpty());
  // No session is left running after the failed open, so a later Read can start.
  EXPECT_FALSE(form->Engine().busy());

  // Read and Cancel while a session runs are refused; the session goes on.
  boxes.clear();
  Link_Setup.Comm_Port = 5;
  form->Command_read_Click();
  form->Command_read_Click();
  form->Command_Cancel_Click();
  EXPECT_EQ(box_texts(), (std::vector<QString>{"Read-write operating with transceiver .",
                                               "Read-write operating，don't close the window. ,"}));
  EXPECT_TRUE(form->Engine().busy_read());

  // A refused password: its box, label and progress as they were, image unchanged.
  form->Engine().stop();
  boxes.clear();
  radio.set_passwords("123456", "654321");
  form->Text_PassWord->setText("111111");
  // Recording heads and then advancing 30 s checks that a password refusal sends just one opening
  // frame, unlike the silent radio, which restarts.
  const int heads = radio.heads;
  form->Command_read_Click();
  run_until([&] { return !boxes.boxes().empty(); });
  EXPECT_EQ(box_texts(), std::vector<QString>{"PassWord Error, Reading Stop"});
  EXPECT_EQ(boxes.boxes()[0].title, "Operate Prompt");
  EXPECT_EQ(Label(), "Connecting with transceiver. ");
  clock.advance(30000);
  EXPECT_EQ(radio.heads, heads + 1) << "no restart";
  EXPECT_TRUE(Image_Untouched());

  // Cancel when idle closes the window.
  form->show();
  form->Command_Cancel_Click();
  EXPECT_FALSE(form->isVisible());
}

// Destroying the form mid-read must stop its timers and release port 5: 60 s later no box has
// appeared, the image is unchanged and a new Serial_Port can open the port.
TEST_F(Form_Comm_Read_Test, ClosingTheWindowDuringAReadEndsItSilently) {
  form->Command_read_Click();
  run_until([&] { return form->Engine().block_no() == 50; });
  form->close();
  form.reset();
  clock.advance(60000);
  EXPECT_TRUE(boxes.boxes().empty());
  EXPECT_TRUE(Image_Untouched());
  Serial_Port other;
  other.set_port_number(5);
  EXPECT_TRUE(other.open()) << "the port went with the window";
}

// The recorder's on_show hook destroys the form while its completion box is up. The test then
// checks that the image still holds the whole read afterwards.
TEST_F(Form_Comm_Read_Test, ClosingTheWindowUnderItsCompletionBoxIsSafe) {
  boxes.on_show([&](const Shown_Box&) { form.reset(); });
  Form_Comm_Read* raw = form.get();
  raw->Command_read_Click();
  run_until([&] { return !form; });
  clock.advance(10000);
  Expect_Image_Read();
}

// Where each block's 64 bytes start: 4 after the first 'X' among bytes 0..5, or byte 4.
// A head at byte 4 or 5 would take bytes the radio never sent: the read fails instead.
TEST_F(Form_Comm_Read_Test, RxToImageTakesEachBlockFromItsHead) {
  struct Row {
    const char* name;
    int head;  // index of 'X', -1 for none
    bool taken;
    int first;  // Rx_Block byte of image byte 0 of the block
  };
  const Row rows[] = {
      {"head at 0", 0, true, 4},      {"one leading byte", 1, true, 5},
      {"no X", -1, true, 4},          {"head at 2", 2, true, 6},
      {"head at 3", 3, true, 7},      {"head at 4", 4, false, 0},
      {"head at 5", 5, false, 0},     {"X at 6 is not a head", 6, true, 4},
  };
  // Bytes 0 to 68 are filled with values below 0x50, so no byte equals Byte_Write except the ones
  // placed here. Bytes 69 and 70 are zeroed.
  Rx_Table Rx_Block{};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    for (auto& row : Memory.Radio_Image) row.fill(Untouched);
    for (int b = 1; b <= 201; ++b) {
      for (int i = 0; i < 69; ++i) Rx_Block[b][i] = static_cast<Cell>((b + i) % 0x50);  // no 'X'
      Rx_Block[b][69] = Rx_Block[b][70] = 0;
      // Every other block keeps its head at byte 1, so its data starts at byte 5.
      Rx_Block[b][1] = Byte_Write;
    }
    // The block at image rows 400 to 403 is row 102.
    for (int i = 0; i < 6; ++i) Rx_Block[102][i] = 0;
    // Block 102 alone gets the head under test; (102 − 2) × 4 = 400 gives its first image row.
    if (r.head >= 0) Rx_Block[102][r.head] = Byte_Write;
    EXPECT_EQ(Rx_To_Image(Rx_Block), r.taken);
    if (!r.taken) {
      EXPECT_TRUE(Image_Untouched());
      continue;
    }
    for (int i = 0; i < 64; ++i) {
      const int at = r.first + i;
      // Indexes 69 and beyond are expected as 0. With the head at 3, data starts at byte 7, and
      // image byte 62 would come from index 69.
      ASSERT_EQ(Memory.Radio_Image[400 + i / 16][i % 16], at < 69 ? Rx_Block[102][at] : 0) << i;
    }
    // Block 2 fills rows 0 to 3 from byte 5, and block 198 ends row 787 at byte 5 + 63 = 68. Block
    // 1 and blocks 199 to 201 feed no rows.
    EXPECT_EQ(Memory.Radio_Image[0][0], Rx_Block[2][5]);
    EXPECT_EQ(Memory.Radio_Image[787][15], Rx_Block[198][68]);
    EXPECT_EQ(Memory.Radio_Image[788][0], Untouched);
  }
}

TEST_F(Form_Comm_Read_Test, AGarbledBlockFailsTheReadAndKeepsTheImage) {
  // Four leading zeros put every head at byte 4, which is refused, so the read reports the
  // communication failure instead of copying.
  radio.block_prefix = {0x00, 0x00, 0x00, 0x00};  // every head at byte 4
  form->Command_read_Click();
  run_until([&] { return !boxes.boxes().empty(); });
  EXPECT_EQ(box_texts(), std::vector<QString>{"Fail connect with transceiver."});
  EXPECT_EQ(Label(), "Communication fault.");
  EXPECT_EQ(form->ProgressBar1->value(), 0);
  EXPECT_TRUE(Image_Untouched());
}
