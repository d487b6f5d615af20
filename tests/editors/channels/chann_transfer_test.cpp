/*
 * Tests the channel window's transfers with the radio: reading alternating record and name blocks,
 * writing alternating record and name lines, retries when there is no reply, failed and refused
 * sessions, buttons while a session runs, closing the window mid-session, progress texts and
 * placing name blocks by their reply address. Most tests use Link_Fixture, whose emulated radio
 * keeps every unit the host sends and whose run_until drives the session on the fixture clock. One
 * test repeats the read through a pseudo-terminal with the real serial backend. Radio address a
 * maps to image row a/16, column a%16: records start at 0x0000 and name lines at 0x1000, which is
 * image row 256.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>

#include "editors/channels/chann_codec.h"
#include "editors/channels/chann_transfer.h"
#include "editors/channels/frm_chann.h"
#include "image/radio_memory.h"
#include "link/link_engine.h"
#include "link/link_settings.h"
#include "platform/grid.h"
#include "platform/serial_port.h"
#include "tests/support/link_fixture.h"
#include "tests/support/program_state_fixture.h"

namespace {

using Unit = std::vector<uint8_t>;

// A block request is exactly four bytes: 0x53, the address high byte then low byte, and 0x40.
bool Is_Block_Request(const Unit& u) { return u.size() == 4 && u[0] == 0x53 && u[3] == 0x40; }

// The radio is filled so that it differs from the image, then the window is opened and activated.
class ChannTransfer : public Link_Fixture {
 protected:
  ChannTransfer() {
    // Channels and names on the radio that differ from the image: a record c starts 0x00 (a
    // channel), its other bytes and the names count up; rows 200 and 456 are filled too.
    for (int a = 0; a < 0x0C90; ++a) radio.memory[a] = uint8_t(a % 16 == 0 ? 0x00 : (a * 7 + 1) % 251);
    for (int a = 0x1000; a < 0x1C90; ++a) radio.memory[a] = uint8_t(0x41 + a % 26);
    const uint8_t name0[] = {0x11, 0x12, 0x01, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};  // radio codes: "AB1"
    // These codes overwrite the first name line, the one grid row 1 shows after a read.
    std::copy(std::begin(name0), std::end(name0), radio.memory.begin() + 0x1000);
    form = std::make_unique<frm_chann>();
    form->show();
    form->Form_Activate();
  }

  void Press(QPushButton* button) { QTest::mouseClick(button, Qt::LeftButton); }
  // Both the form's busy flag and the link stage must show that nothing is pending.
  bool Idle() const { return !form->Busy() && form->Link().stage() == Link_Engine::Stage::Idle; }
  void Run_To_End() {
    // Every session ends with one box, so a test runs until that box is shown and the session has
    // stopped.
    run_until([&] { return !boxes.boxes().empty() && Idle(); });
  }
  QString Label() const { return form->Label_tr_count->text(); }

  std::unique_ptr<frm_chann> form;
};

TEST_F(ChannTransfer, ReadAlternatesRecordAndNameBlocksAndCopiesAtTheEnd) {
  radio.bands = {137, 173, 201, 269, 401, 519, 345, 399};
  // Record bytes 38, 39, 46 and 47 are patched, and they show as the first two and the last two
  // characters of panel 4.
  radio.record_patch = {{38, 'A'}, {39, 'B'}, {46, 'C'}, {47, 'D'}};
  panels[14] = "untouched";
  Press(form->Command_read);
  EXPECT_EQ(Label(), "Connecting with transceiver. ");
  EXPECT_TRUE(form->ProgressBar1->isVisible());
  Run_To_End();

  std::vector<Unit> requests;
  for (const Unit& u : radio.units)
    if (Is_Block_Request(u)) requests.push_back(u);
  ASSERT_EQ(requests.size(), 102u);
  for (int i = 0; i < 102; ++i) {
    const int address = (i % 2 ? 0x1000 : 0) + 64 * (i / 2);
    EXPECT_EQ(requests[i], (Unit{0x53, uint8_t(address >> 8), uint8_t(address & 0xFF), 0x40})) << i;
  }
  // One acknowledgement each for the record, the password block and the 102 replies: no
  // request carries one of its own.
  EXPECT_EQ(radio.units_starting(0x06).size(), 104u);

  // Records and name lines of image rows 0 to 199 and 256 to 455 must equal the radio bytes at
  // 16·r and 0x1000 + 16·r.
  for (int r = 0; r < 200; ++r)
    for (int c = 0; c < 16; ++c) {
      ASSERT_EQ(Memory.Radio_Image[r][c], radio.memory[16 * r + c]) << r << " " << c;
      ASSERT_EQ(Memory.Radio_Image[256 + r][c], radio.memory[0x1000 + 16 * r + c]) << r << " " << c;
    }
  for (int c = 0; c < 16; ++c) {
    EXPECT_EQ(Memory.Radio_Image[200][c], 0xFF);  // read and dropped
    EXPECT_EQ(Memory.Radio_Image[456][c], 0xFF);
  }

  // Bands A to C from the record, band D kept; panel 4 from record bytes 38 to 47.
  EXPECT_EQ(Memory.Band_A_Low, 137);
  EXPECT_EQ(Memory.Band_C_High, 519);
  EXPECT_EQ(Memory.Band_D_Low, 340);
  EXPECT_EQ(Memory.Band_D_High, 400);
  EXPECT_EQ(panels[4], QString::fromLatin1("AB\x03\x04\x05\x03\x09\x09" "CD"));
  EXPECT_EQ(panels[14], "untouched");
  // Panel 8 is formed from the band A limits read.
  EXPECT_EQ(panels[8], " 137-- 173");

  // The grid shows the channels read, and the names as the replies carried them.
  const Grid& grid = *form->MSF_Chann;
  EXPECT_EQ(grid.cell_text(1, Col_Band), "VHF/UHF ");
  EXPECT_EQ(grid.cell_text(1, Col_Name), "AB1");
  QString second;
  // The second name is the raw bytes of the second name line, taken one character per byte.
  for (int a = 0x1010; a < 0x1018; ++a) second += QChar(radio.memory[a]);
  EXPECT_EQ(grid.cell_text(2, Col_Name), second);
  form->Form_Activate();
  EXPECT_EQ(grid.cell_text(1, Col_Name), "");  // a refresh keeps only 0-9 and A-Z of the image

  EXPECT_EQ(box_texts(), std::vector<QString>{"Complete reading data from the transceiver."});
  EXPECT_EQ(Label(), "Read Channel Data is Ok ！");
  EXPECT_EQ(form->ProgressBar1->value(), 100);
  // The port is closed again once the read ends.
  EXPECT_FALSE(form->Link().port_is_open());
}

TEST_F(ChannTransfer, WriteAlternatesRecordAndNameLines) {
  // Each byte equals the low byte of its radio address, since row 256 starts at 0x1000.
  for (int r = 0; r <= 456; ++r)
    for (int c = 0; c < 16; ++c) Memory.Radio_Image[r][c] = Cell((r * 16 + c) % 256);
  Press(form->Command_Write);
  Run_To_End();

  const std::vector<Unit> frames = radio.units_starting(0x58);
  ASSERT_EQ(frames.size(), 402u);
  for (int i = 0; i < 402; ++i) {
    const int line = i / 2, row = (i % 2 ? 256 : 0) + line, address = 16 * row;
    Unit expected{0x58, uint8_t(address >> 8), uint8_t(address & 0xFF), 0x10};
    for (int c = 0; c < 16; ++c) expected.push_back(uint8_t(Memory.Radio_Image[row][c]));
    ASSERT_EQ(frames[i], expected) << i;
  }
  // The first frame goes alone, every later one behind an acknowledgement.
  EXPECT_EQ(radio.units_starting(0x06).size(), 2u + 401u);
  for (int a = 0; a < 0x0C90; ++a) ASSERT_EQ(radio.memory[a], Memory.Radio_Image[a / 16][a % 16]) << a;
  for (int a = 0x1000; a < 0x1C90; ++a) ASSERT_EQ(radio.memory[a], Memory.Radio_Image[a / 16][a % 16]) << a;
  EXPECT_EQ(box_texts(), std::vector<QString>{"Complete writing the data to transceiver."});
  EXPECT_EQ(Label(), "Channel Data Writed ！");
}

TEST_F(ChannTransfer, WithoutARadioReadTriesFourTimesAndWriteTwice) {
  // With a silent radio every attempt times out, and the image must stay as it was.
  radio.silent = true;
  const Image_Table before = Memory.Radio_Image;
  const struct {
    // A member pointer to the button lets one loop press both buttons.
    QPushButton* frm_chann::*button;
    int attempts;
  } cases[] = {{&frm_chann::Command_read, 4}, {&frm_chann::Command_Write, 2}};
  for (const auto& c : cases) {
    boxes.clear();
    panels.clear();
    radio.heads = 0;
    const int64_t start = clock.now_ms();
    Press((*form).*c.button);
    Run_To_End();
    // Each attempt: the frame after 15 ms, 1000 ms for a reply, 1500 ms before the next.
    EXPECT_NEAR(double(clock.now_ms() - start), c.attempts * 2515.0, 30);
    // heads counts the opening frames, one per attempt.
    EXPECT_EQ(radio.heads, c.attempts);
    ASSERT_EQ(boxes.boxes().size(), 1u);
    EXPECT_EQ(boxes.boxes()[0].text, "Fail connect with transceiver.");
    EXPECT_EQ(boxes.boxes()[0].title, "Operate prompt");
    EXPECT_EQ(panels[2], "Communication fault.");
    EXPECT_EQ(Label(), "Connecting with transceiver. ");
    EXPECT_EQ(Memory.Radio_Image, before);
  }
}

// The user reads the box first; the label or the status bar says it once the box is closed.
TEST_F(ChannTransfer, TheBoxShowsFirstAndTheTextFollowsItsClose) {
  const struct {
    const char* name;
    QPushButton* frm_chann::*button;
    bool radio_silent;
    const char* box;
    const char* label_meanwhile;
    const char* label_after;
    const char* panel_after;
  } cases[] = {
      {"read", &frm_chann::Command_read, false, "Complete reading data from the transceiver.",
       "Reading 52 Data Block", "Read Channel Data is Ok ！", "RM5120"},
      {"write", &frm_chann::Command_Write, false, "Complete writing the data to transceiver.",
       "Writeing  199  Channel", "Channel Data Writed ！", "RM5120"},
      {"failure", &frm_chann::Command_Write, true, "Fail connect with transceiver.",
       "Connecting with transceiver. ", "Connecting with transceiver. ", "Communication fault."},
  };
  for (const auto& c : cases) {
    radio.silent = c.radio_silent;
    boxes.clear();
    panels[2] = "before";
    QString label_meanwhile, panel_meanwhile;
    // Takes the label and panel 2 at the moment the box is shown, before it is closed.
    boxes.on_show([&](const Shown_Box&) {
      label_meanwhile = Label();
      panel_meanwhile = panels[2];
    });
    Press((*form).*c.button);
    Run_To_End();
    EXPECT_EQ(box_texts(), std::vector<QString>{QString::fromUtf8(c.box)}) << c.name;
    EXPECT_EQ(label_meanwhile, QString::fromUtf8(c.label_meanwhile)) << c.name;
    EXPECT_EQ(Label(), QString::fromUtf8(c.label_after)) << c.name;
    // After a success panel 2 already reads the model when the box shows; after a failure it still
    // reads "before" and changes only once the box is closed.
    EXPECT_EQ(panel_meanwhile, c.radio_silent ? "before" : c.panel_after) << c.name;
    EXPECT_EQ(panels[2], c.panel_after) << c.name;
  }
}

TEST_F(ChannTransfer, AReadThatFailsHalfWayChangesNothing) {
  // The radio stops replying after 40 replies, so the read fails partway through the blocks.
  radio.stop_after_replies = 40;
  const Image_Table before = Memory.Radio_Image;
  Press(form->Command_read);
  Run_To_End();
  EXPECT_EQ(box_texts(), std::vector<QString>{"Fail connect with transceiver."});
  EXPECT_EQ(radio.heads, 4);  // every restart begins again with the opening frame
  EXPECT_EQ(Memory.Radio_Image, before);
  // No block of the broken read reaches the grid either.
  EXPECT_EQ(form->MSF_Chann->cell_text(10, Col_Band), "");
}

// A reply whose head stands at byte 4 or 5 would give data from past the bytes received: the
// read fails as a broken read does, with the image and the grid as they were. The replies
// that are fetched and dropped are not looked at.
TEST_F(ChannTransfer, AReplyWithItsHeadPastByteThreeFailsTheRead) {
  const struct {
    const char* name;
    int address;
    // Bytes the radio puts in front of the reply to the block at that address, which moves the
    // reply's head to byte 4 or 5.
    std::vector<uint8_t> prefix;
    bool fails;
  } cases[] = {
      {"record block 1, head at 4", 0x0000, {0x00, 0x00, 0x00, 0x00}, true},
      {"name block 50, head at 5", 0x1C40, {0x06, 0x00, 0x00, 0x00, 0x00}, true},
      {"name block 51, dropped", 0x1C80, {0x00, 0x00, 0x00, 0x00}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Radio_Memory_Reset(Memory);
    form->Form_Activate();
    boxes.clear();
    panels.clear();
    radio.block_prefix_at = {{c.address, c.prefix}};
    const Image_Table before = Memory.Radio_Image;
    const QString name_before = form->MSF_Chann->cell_text(200, Col_Name);
    Press(form->Command_read);
    Run_To_End();
    if (!c.fails) {
      EXPECT_EQ(box_texts(), std::vector<QString>{"Complete reading data from the transceiver."});
      EXPECT_EQ(Memory.Radio_Image[455][15], radio.memory[0x1C7F]);
      continue;
    }
    EXPECT_EQ(box_texts(), std::vector<QString>{"Fail connect with transceiver."});
    EXPECT_EQ(boxes.boxes()[0].title, "Operate prompt");
    EXPECT_EQ(panels[2], "Communication fault.");
    EXPECT_TRUE(Memory.Radio_Image == before);
    EXPECT_EQ(form->MSF_Chann->cell_text(10, Col_Band), "");
    // Name cell 200 is filled from the last kept name block, so it shows whether that block
    // reached the grid.
    EXPECT_EQ(form->MSF_Chann->cell_text(200, Col_Name), name_before);
  }
}

TEST_F(ChannTransfer, ARefusedPasswordEndsTheSessionOnce) {
  // The host and the radio use different passwords.
  radio.set_passwords("123456", "654321");
  const Image_Table before = Memory.Radio_Image;
  Press(form->Command_read);
  Run_To_End();
  // A refused password is not retried: even 20 seconds later there is one box and one opening
  // frame.
  clock.advance(20000);
  EXPECT_EQ(box_texts(), std::vector<QString>{"PassWord Error, Reading Stop"});
  EXPECT_EQ(radio.heads, 1);
  EXPECT_EQ(Memory.Radio_Image, before);
}

TEST_F(ChannTransfer, ButtonsWhileASessionRuns) {
  Press(form->Command_read);
  run_until([&] { return form->Link().stage() == Link_Engine::Stage::Blocks; });
  // Marks record 0 so that it can be seen when the default button writes it.
  Memory.Radio_Image[0][0] = 0x11;
  const struct {
    QPushButton* frm_chann::*button;
    const char* box;
  } refused[] = {
      {&frm_chann::Command_Clear, "Read-write operating，don't clear operate .,"},
      {&frm_chann::Command_open, "Read-write operating with transceiver ."},
      {&frm_chann::Command_save, "Read-write operating with transceiver ."},
      {&frm_chann::Command_Close, "Read-write operating，don't close the window. ,"},
      {&frm_chann::Command_read, "Read-write operating with transceiver ."},
      {&frm_chann::Command_Write, "Read-write operating with transceiver ."},
  };
  for (const auto& r : refused) {
    boxes.clear();
    Press((*form).*r.button);
    EXPECT_EQ(box_texts(), std::vector<QString>{QString::fromUtf8(r.box)});
  }
  // Record 1 still starts 0x00, so the refused Clear wiped nothing.
  EXPECT_EQ(Memory.Radio_Image[1][0], 0x00);  // Clear refused
  boxes.clear();
  // The default button is carried out even while the read runs, with no box, and the read still
  // ends with its own box.
  Press(form->Command_DEF);  // carried out at once
  EXPECT_EQ(Memory.Radio_Image[0][0], 0x00);
  EXPECT_TRUE(boxes.boxes().empty());
  EXPECT_TRUE(form->isVisible());
  Run_To_End();
  EXPECT_EQ(box_texts(), std::vector<QString>{"Complete reading data from the transceiver."});
}

TEST_F(ChannTransfer, ClosingTheWindowEndsItsSession) {
  Press(form->Command_Write);
  run_until([&] { return form->Link().stage() == Link_Engine::Stage::Blocks; });
  // Closing during a write shows the box, closes the port and clears the busy state. Afterwards no
  // byte is sent and no second box is shown, even 20 seconds later.
  form->close();
  EXPECT_EQ(box_texts(), std::vector<QString>{"Read-write operating，don't close the window.,"});
  EXPECT_FALSE(form->Link().port_is_open());
  EXPECT_FALSE(form->Busy());
  const size_t sent = radio.host_bytes.size();
  clock.advance(20000);
  EXPECT_EQ(radio.host_bytes.size(), sent);
  EXPECT_EQ(boxes.boxes().size(), 1u);
}

using ChannTransferPty = Program_State_Fixture;
using ChannProgress = Program_State_Fixture;
using ChannNames = Program_State_Fixture;

// The whole read once more through a real pseudo-terminal, with the real port and clock.
TEST_F(ChannTransferPty, ReadsTheRadioOverAPseudoTerminal) {
  Pty_Radio pty;
  ASSERT_TRUE(pty.ok());
  // Serial port 5 opens the pseudo-terminal's slave side; every other port number maps to an empty
  // path.
  Use_Serial use(Qt_Serial_Backend(), [&](int port) { return port == 5 ? pty.slave_path() : QString(); });
  Box_Recorder boxes;
  Link_Setup.Comm_Port = 5;
  // The host password is six spaces.
  Link_Setup.Input_PassWord = {32, 32, 32, 32, 32, 32};
  Radio_Emulator& radio = pty.radio();
  for (int a = 0; a < 0x0C80; ++a) radio.memory[a] = uint8_t(a % 16 == 0 ? 0x00 : a % 256);
  for (int a = 0x1000; a < 0x1C80; ++a) radio.memory[a] = uint8_t(0x30 + a % 10);
  frm_chann form;
  form.show();
  QTest::mouseClick(form.Command_read, Qt::LeftButton);
  ASSERT_TRUE(pty.run_until([&] { return !boxes.boxes().empty(); }));
  ASSERT_EQ(boxes.boxes().size(), 1u);
  EXPECT_EQ(boxes.boxes()[0].text, "Complete reading data from the transceiver.");
  for (int a = 0; a < 0x0C80; ++a) ASSERT_EQ(Memory.Radio_Image[a / 16][a % 16], radio.memory[a]) << a;
  for (int a = 0x1000; a < 0x1C80; ++a) ASSERT_EQ(Memory.Radio_Image[a / 16][a % 16], radio.memory[a]) << a;
  EXPECT_FALSE(form.Link().port_is_open());
}

TEST_F(ChannProgress, CountsAndTexts) {
  // 51 read blocks and 200 write lines.
  EXPECT_EQ(Chann_Read_Count(), 51);
  EXPECT_EQ(Chann_Write_Count(), 200);
  const struct {
    int block_no, value;
    const char* label;
  } reads[] = {{2, 3, "Reading 2 Data Block"}, {51, 98, "Reading 51 Data Block"}, {52, 100, "Reading 52 Data Block"}};
  for (const auto& r : reads) {
    EXPECT_EQ(Chann_Read_Progress(r.block_no), r.value);
    EXPECT_EQ(Chann_Read_Label(r.block_no), r.label);
  }
  EXPECT_EQ(Chann_Write_Progress(1), 0);
  EXPECT_EQ(Chann_Write_Label(1), "Writeing  0  Channel");
  EXPECT_EQ(Chann_Write_Progress(200), 100);
  EXPECT_EQ(Chann_Write_Label(200), "Writeing  199  Channel");
}

// Name blocks placed by the address in each reply, not by the order of the requests.
TEST_F(ChannNames, PlacedByTheirReplyAddress) {
  Grid grid;
  grid.set_format_string("0|1|2|3|4|5|6|7|8|9|10|11|12|13|14|15");
  grid.set_rows(201);
  Rx_Table Rx_Block2{};
  // Replies 2 to 52 carry their address in bytes 2 and 3 and four names of 16 bytes each from byte
  // 5. Reply i claims 0x1000 + 64·(i−2), so its names fall on grid rows 4·(i−2)+1 to 4·(i−2)+4.
  for (int i = 2; i <= 52; ++i) {
    const int address = 0x1000 + 64 * (i - 2);
    Rx_Block2[i].fill(0xFF);
    Rx_Block2[i][2] = Cell(address >> 8);
    Rx_Block2[i][3] = Cell(address & 0xFF);
    for (int n = 0; n < 4; ++n) {
      Rx_Block2[i][5 + 16 * n] = Cell('0' + i % 10);
      Rx_Block2[i][6 + 16 * n] = Cell('A' + n);
      Rx_Block2[i][7 + 16 * n] = 0xFF;
    }
  }
  // Reply 2 now claims 0x1040 and fills rows 5 to 8, and reply 3 claims 0x1000 and fills rows 1 to
  // 4.
  std::swap(Rx_Block2[2][3], Rx_Block2[3][3]);  // the first reply says 0x1040, the second 0x1000
  // Reply 9 at 0x11C0 fills rows 29 to 32, and reply 10 with high byte 0x05 ends the walk, so row
  // 33 stays empty.
  Rx_Block2[10][2] = 0x05;                       // below the name region: the walk stops here
  Name_Frames_To_Grid(grid, Rx_Block2);
  EXPECT_EQ(grid.cell_text(5, Col_Name), "2A");
  EXPECT_EQ(grid.cell_text(8, Col_Name), "2D");
  EXPECT_EQ(grid.cell_text(1, Col_Name), "3A");
  EXPECT_EQ(grid.cell_text(32, Col_Name), "9D");
  EXPECT_EQ(grid.cell_text(33, Col_Name), "");
  // Placing the names touches the grid only, not the image.
  EXPECT_EQ(Memory.Radio_Image[256][0], 0xFF);
}

}  // namespace
