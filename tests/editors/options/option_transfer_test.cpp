/*
 * Runs frm_option's read and write buttons against Link_Fixture's simulated radio. It checks the
 * bytes sent, the image and Opt_Data afterwards, the label, the progress bar and the final message
 * box. The radio keeps a flat memory in which image row r, column c is address 16 × r + c, so the
 * option region, rows 224 to 255, spans 0x0E00 to 0x0FFF. Each test drives the engine with
 * run_until on the fixture's clock until a box has been recorded and the engine is back at
 * Stage::Idle.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>

#include "image/option_region.h"
#include "link/link_engine.h"
#include "link/link_settings.h"
#include "tests/editors/options/option_fixture.h"
#include "tests/support/link_fixture.h"

namespace {

using Unit = std::vector<uint8_t>;

class OptionTransfer : public Link_Fixture {
 protected:
  // The form is shown so that isVisible on it and on its progress bar reports the real state.
  OptionTransfer() {
    form = std::make_unique<frm_option>();
    form->show();
  }

  void Press(QPushButton* button) { QTest::mouseClick(button, Qt::LeftButton); }
  bool Idle() const { return form->Engine().stage() == Link_Engine::Stage::Idle; }
  void Run_To_Box() {
    run_until([&] { return !boxes.boxes().empty() && Idle(); });
  }
  QString Label() const { return form->Label_tr_count->text(); }

  // The radio holds the option region as the editor would show it, with changes.
  void Radio_Holds_Edited_Region() {
    for (int r = 224; r <= 255; ++r)
      for (int c = 0; c < 16; ++c) radio.memory[16 * r + c] = uint8_t(Memory.Radio_Image[r][c]);
    radio.memory[0x0E02] = 7;                                   // squelch
    radio.memory[0x0E84] = 0x99;                                // a byte no control shows
    const uint8_t ani[] = {1, 2, 3, 255, 255};                  // ANI 123
    std::copy(std::begin(ani), std::end(ani), radio.memory.begin() + 0x0ED0);
    const uint8_t area_c[] = {4, 3, 5, 1, 2, 5, 0, 0};         // 435.12500
    std::copy(std::begin(area_c), std::end(area_c), radio.memory.begin() + 0x0F40);
    const uint8_t slot0[] = {' ', ' ', ' ', 'H', 'I', ' ', ' ', ' '};
    std::copy(std::begin(slot0), std::end(slot0), radio.memory.begin() + 0x0F80);
    for (int a = 0x0FC0; a < 0x1000; ++a) radio.memory[a] = uint8_t(a * 13);  // rows 252..255
  }

  std::unique_ptr<frm_option> form;
};

// A read must replace the whole region: afterwards the image matches the radio and the form shows
// the new values. The port is closed, and the band edges the radio reports land in Memory and in
// the status panels.
TEST_F(OptionTransfer, ReadReplacesTheRegionAndShowsIt) {
  Radio_Holds_Edited_Region();
  radio.bands = {137, 173, 201, 269, 401, 519, 345, 399};
  Press(form->Command_read);
  EXPECT_EQ(Label(), "Connecting with transceiver. ");
  EXPECT_TRUE(form->ProgressBar1->isVisible());
  EXPECT_TRUE(form->Busy_Read());
  Run_To_Box();

  std::vector<Unit> requests;
  for (const Unit& u : radio.units_starting(0x53))
    if (u.size() == 4 && u[3] == 0x40) requests.push_back(u);
  ASSERT_EQ(requests.size(), 8u);
  for (int i = 0; i < 8; ++i) {
    // Block i starts at 0x0E00 + 64 × i, so i = 3 asks for 0x0EC0 and i = 7 for 0x0FC0; eight
    // 64-byte blocks cover all 512 bytes of rows 224 to 255.
    const int address = 0x0E00 + 64 * i;
    EXPECT_EQ(requests[i], (Unit{0x53, uint8_t(address >> 8), uint8_t(address & 0xFF), 0x40})) << i;
  }
  for (int r = 224; r <= 255; ++r)
    for (int c = 0; c < 16; ++c) ASSERT_EQ(Memory.Radio_Image[r][c], radio.memory[16 * r + c]) << r << " " << c;
  EXPECT_EQ(form->Combo("Combo_Sql")->text(), "7");
  EXPECT_EQ(form->Text_ANI->text(), "123");
  EXPECT_EQ(form->Text_Pon_Msg[0]->text(), "HI ");
  EXPECT_EQ(Memory.Opt_Data[0x84], 0x99);

  EXPECT_EQ(Box_Texts(boxes), QStringList{"Complete reading the data from transceiver."});
  EXPECT_EQ(boxes.boxes()[0].title, "Operate Prompt");
  EXPECT_EQ(Label(), "Read optional parameters in gear. ");
  EXPECT_EQ(form->ProgressBar1->value(), 100);
  EXPECT_FALSE(form->Busy_Read());
  EXPECT_FALSE(radio.host_attached());  // the port is closed
  EXPECT_EQ(Link_Setup.Base_Addr, (std::array<int, 2>{0x0E, 0x00}));
  EXPECT_EQ(Memory.Band_A_Low, 137);
  EXPECT_EQ(Memory.Band_D_High, 399);
  EXPECT_EQ(panels[2], "RM5120");
  EXPECT_EQ(panels[8], " 137-- 173");

  form->findChild<QRadioButton*>("Option_Select_C")->click();
  EXPECT_EQ(form->Frame_A->Text_Freq->text(), "435.12500");
}

// With replies delayed by 5 ms, the loop can sample every state. The bar starts at 0 while
// connecting and shows 33 at block 3. It rises by 11 per block to 88 at block 8, then shows 100 at
// block 9 and stays at 100 once the read is done.
TEST_F(OptionTransfer, ReadProgressCountsTheBlocks) {
  std::vector<std::pair<int, QString>> steps;
  // Each request raises the bar; record what the user sees as the radio answers.
  radio.reply_delay_ms = 5;
  Press(form->Command_read);
  run_until([&] {
    const std::pair<int, QString> now{form->ProgressBar1->value(), Label()};
    if (steps.empty() || steps.back() != now) steps.push_back(now);
    return !boxes.boxes().empty() && Idle();
  });
  std::vector<std::pair<int, QString>> expected{{0, "Connecting with transceiver. "}};
  const int progress[] = {33, 44, 55, 66, 77, 88, 100};
  for (int n = 3; n <= 9; ++n) expected.push_back({progress[n - 3], QStringLiteral("Reading %1 Data Block").arg(n)});
  expected.push_back({100, "Read optional parameters in gear. "});
  EXPECT_EQ(steps, expected);
}

// A write sends one 20-byte frame starting with 0x58 for each row, 32 frames for rows 224 to 255,
// each holding 16 data bytes and four more. It changes nothing in the image. The pattern (address
// × 7) mod 256 gives every byte of the region a known value to compare.
TEST_F(OptionTransfer, WriteSendsTheRegionAsItStands) {
  for (int r = 224; r <= 255; ++r)
    for (int c = 0; c < 16; ++c) Memory.Radio_Image[r][c] = static_cast<Cell>((r * 16 + c) * 7 % 256);
  const Image_Table before = Memory.Radio_Image;
  Press(form->Command_Write);
  EXPECT_TRUE(form->Busy_Write());
  Run_To_Box();

  for (int r = 224; r <= 255; ++r)
    for (int c = 0; c < 16; ++c) ASSERT_EQ(radio.memory[16 * r + c], Memory.Radio_Image[r][c]) << r << " " << c;
  EXPECT_TRUE(Memory.Radio_Image == before);
  int frames = 0;
  for (const Unit& u : radio.units_starting(0x58)) frames += u.size() == 20;
  EXPECT_EQ(frames, 32);
  EXPECT_EQ(Box_Texts(boxes), QStringList{"Complete writing optional parameters to the transceiver."});
  EXPECT_EQ(boxes.boxes()[0].title, "Operate Prompt");
  EXPECT_EQ(Label(), "Complete writing optional parameters ");
  EXPECT_EQ(form->ProgressBar1->value(), 96);
  EXPECT_FALSE(radio.host_attached());
}

// The form's password matches neither of the radio's two, so the read stops after a single head
// and the image keeps its bytes. Typing the radio's second password into the box is then enough
// for the next write to complete.
TEST_F(OptionTransfer, APasswordMismatchStopsAtOnceAndTheSecondPasswordPasses) {
  radio.set_passwords("123456", "654321");
  const Image_Table before = Memory.Radio_Image;
  Press(form->Command_read);
  Run_To_Box();
  EXPECT_EQ(Box_Texts(boxes), QStringList{"PassWord Error, Reading Stop"});
  EXPECT_EQ(boxes.boxes()[0].title, "Operate Prompt");
  EXPECT_EQ(radio.heads, 1);  // no restart
  EXPECT_TRUE(Memory.Radio_Image == before);
  EXPECT_EQ(Label(), "Connecting with transceiver. ");

  boxes.clear();
  form->Text_PassWord->selectAll();
  QTest::keyClicks(form->Text_PassWord, "654321");
  Press(form->Command_Write);
  Run_To_Box();
  EXPECT_EQ(Box_Texts(boxes), QStringList{"Complete writing optional parameters to the transceiver."});
}

// Port 6 has no radio, so the engine sends the link head four times. The failure report arrives
// after 16 s of fixture clock, about 4 s per try, and the test allows 200 ms of slack.
TEST_F(OptionTransfer, NoRadioFourAttemptsThenTheFailureReport) {
  Link_Setup.Comm_Port = 6;
  const int64_t start = clock.now_ms();
  Press(form->Command_read);
  Run_To_Box();
  const int64_t took = clock.now_ms() - start;
  EXPECT_GE(took, 16000);
  EXPECT_LE(took, 16200);
  Unit heads;
  for (int i = 0; i < 4; ++i) heads.insert(heads.end(), Link_Head.begin(), Link_Head.end());
  EXPECT_EQ(no_radio.written, heads);
  EXPECT_EQ(Box_Texts(boxes), QStringList{"Fail connect with transceiver."});
  EXPECT_EQ(boxes.boxes()[0].title, "Operate prompt");
  EXPECT_EQ(Label(), "Communication fault.");
  EXPECT_EQ(form->ProgressBar1->value(), 0);
}

// The radio stops after six replies, partway through the blocks, and the blocks already received
// must not reach the image. The Chinese texts show that the failure box and the label follow
// Language.Lang_Chinese, which is set back to 0 before the checks.
TEST_F(OptionTransfer, AReadThatBreaksOffLeavesTheImageAlone) {
  Radio_Holds_Edited_Region();
  radio.stop_after_replies = 6;  // identification, password block and four blocks
  const Image_Table before = Memory.Radio_Image;
  Language.Lang_Chinese = 1;
  Press(form->Command_read);
  Run_To_Box();
  Language.Lang_Chinese = 0;
  EXPECT_TRUE(Memory.Radio_Image == before);
  EXPECT_EQ(Box_Texts(boxes), QStringList{QString::fromUtf8("与对讲机联络失败 ！")});
  EXPECT_EQ(Label(), QString::fromUtf8("与对讲机通讯故障 ！"));
}

// A reply whose head stands at byte 4 or 5 would give data from past the bytes received: the
// read fails as a broken read does, and the region and the window stay as they were.
TEST_F(OptionTransfer, AReplyWithItsHeadPastByteThreeFailsTheRead) {
  Radio_Holds_Edited_Region();
  const struct {
    const char* name;
    int address;
    std::vector<uint8_t> prefix;
  } cases[] = {
      {"first block, head at 4", 0x0E00, {0x00, 0x00, 0x00, 0x00}},
      {"last block, head at 5", 0x0FC0, {0x06, 0x00, 0x00, 0x00, 0x00}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    boxes.clear();
    // The prefix bytes go in front of the reply to the block at that address, moving its head from
    // byte 0 to byte 4 or 5. Opt_Data and the shown squelch value must stay as they were, along
    // with the image.
    radio.block_prefix_at = {{c.address, c.prefix}};
    const Image_Table before = Memory.Radio_Image;
    const auto options_before = Memory.Opt_Data;
    const QString sql_before = form->Combo("Combo_Sql")->text();
    Press(form->Command_read);
    Run_To_Box();
    EXPECT_TRUE(Memory.Radio_Image == before);
    EXPECT_TRUE(Memory.Opt_Data == options_before);
    EXPECT_EQ(form->Combo("Combo_Sql")->text(), sql_before);
    EXPECT_EQ(Box_Texts(boxes), QStringList{"Fail connect with transceiver."});
    EXPECT_EQ(boxes.boxes()[0].title, "Operate prompt");
    EXPECT_EQ(Label(), "Communication fault.");
    EXPECT_EQ(form->ProgressBar1->value(), 0);
  }
}

// Port 7 fails to open, so the press itself brings the error box, without any run. Port_Error is
// set to -1 and the engine never leaves Idle, so the bar stays hidden and the label stays empty.
TEST_F(OptionTransfer, APortThatWillNotOpen) {
  Link_Setup.Comm_Port = 7;
  Press(form->Command_Write);
  EXPECT_EQ(Box_Texts(boxes), QStringList{"Communication Port Open Error ！"});
  EXPECT_EQ(boxes.boxes()[0].title, "Operate Prompt");
  EXPECT_EQ(Link_Setup.Port_Error, -1);
  EXPECT_FALSE(form->ProgressBar1->isVisible());
  EXPECT_EQ(Label(), "");
  EXPECT_TRUE(Idle());
}

// Once the engine reaches Stage::Blocks, list picks still store into the image, but every button
// answers with a box. Five buttons share the busy text, while the close button gives its own
// warning and leaves the form open. The image is restored after the pick, so the later check sees
// only what the buttons did.
TEST_F(OptionTransfer, ButtonsAreRefusedWhileASessionRuns) {
  Press(form->Command_read);
  run_until([&] { return form->Engine().stage() == Link_Engine::Stage::Blocks; });
  const Image_Table before = Memory.Radio_Image;
  Pick(form->Combo("Combo_Sql"), 1);  // a pick is stored like any other
  EXPECT_EQ(Memory.Radio_Image[224][2], 1);
  Memory.Radio_Image = before;
  for (QPushButton* button : {form->Command_read, form->Command_Write, form->Command_def, form->Command_open,
                              form->Command_save, form->Command_close})
    Press(button);
  const QString busy = "Read-write operating with transceiver .";
  EXPECT_EQ(Box_Texts(boxes),
            (QStringList{busy, busy, busy, busy, busy, QString::fromUtf8("Read-write operating，don't close the window.,")}));
  EXPECT_TRUE(Memory.Radio_Image == before);
  EXPECT_TRUE(form->isVisible());
  EXPECT_TRUE(form->Busy_Read());

  // The close box only warns: the window goes and its session with it.
  boxes.clear();
  // After the close, the radio is detached, and 20 s of clock bring no further box and no late
  // write to the image.
  form->close();
  EXPECT_EQ(Box_Texts(boxes), QStringList{QString::fromUtf8("Read-write operating，don't close the window.,")});
  EXPECT_FALSE(radio.host_attached());
  clock.advance(20000);
  EXPECT_EQ(boxes.boxes().size(), 1u);
  EXPECT_TRUE(Memory.Radio_Image == before);
}

}  // namespace
