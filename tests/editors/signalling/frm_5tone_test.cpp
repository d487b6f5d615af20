/*
 * Exercises frm_5tone through Sig_Fixture on the shared Memory.Radio_Image: the standards page
 * from row 576 on, the encode page with entries in rows 592..606 and the settings row 607,
 * Default, and block reads and writes against the simulated radio. Five_Tone_File drives
 * signal-file open and save by posting requests to File_Requests and advancing the fixture clock,
 * then reads the written file back with Sig_File_Parse. Five_Tone_Decode brings up the decode page
 * that no tab leads to. Two accessibility tests check that this page stays unusable while it is
 * hidden.
 */
#include <gtest/gtest.h>

#include <QAccessible>
#include <QCheckBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTabBar>
#include <QTableView>
#include <QTemporaryDir>
#include <cerrno>

#include "app/dat_file.h"
#include "editors/signalling/frm_5tone.h"
#include "editors/signalling/sig_controls.h"
#include "editors/signalling/sig_file.h"
#include "editors/signalling/sig_session.h"
#include "editors/signalling/sig_transfer.h"
#include "editors/signalling/tone5_decode.h"
#include "image/signal_regions.h"
#include "image/std5_tables.h"
#include "image/text_helpers.h"
#include "link/link_settings.h"
#include "platform/file_bytes.h"
#include "tests/editors/signalling/sig_fixture.h"
#include "tests/support/accessibility_client.h"

namespace {

class Five_Tone : public Sig_Fixture {
 protected:
  void Open() {
    form = std::make_unique<frm_5tone>();
    Show_Active(*form);
  }
  // Tab 1 is the encode page; the decode page has no tab of its own.
  void Encode_Page() { form->TabStrip1->setCurrentIndex(1); }
  std::unique_ptr<frm_5tone> form;
};

TEST_F(Five_Tone, OpensOnTheStandardsPageShowingTheDefaults) {
  Open();
  EXPECT_EQ(form->windowTitle(), "5 Tone Encode/Decode ");
  EXPECT_TRUE(form->Frame_std->isVisible());
  EXPECT_FALSE(form->Frame_encode->isVisible());
  EXPECT_FALSE(form->Frame_decode->isVisible());
  const Grid& std = *form->MSF_Chann;
  const QStringList row1{"CCIR1", "100", "A", "E"}, row2{"CCIR2", "70", "A", "E"};
  for (int c = 0; c < 4; ++c) {
    EXPECT_EQ(std.cell_text(1, c), row1[c]);
    EXPECT_EQ(std.cell_text(2, c), row2[c]);
  }
  EXPECT_EQ(form->Combo_stxh->text(), "CCIR1");
  EXPECT_EQ(form->Label_freq[0]->text(), "1981.0");
  EXPECT_EQ(form->Label_freq[10]->text(), "2400.0");
  EXPECT_EQ(form->Label_freq[11]->text(), "930.0");
  const Grid& enc = *form->Frame_encode->MSF_Encode;
  const QStringList entry1{"1", "12345", "34567", "56789", "CCIR1"}, entry15{"15", "23456", "45678", "67890", "MODAT"};
  for (int c = 0; c < 5; ++c) {
    EXPECT_EQ(enc.cell_text(1, c), entry1[c]);
    EXPECT_EQ(enc.cell_text(15, c), entry15[c]);
  }
  EXPECT_EQ(enc.cell_text(2, 1), "     ");
  EXPECT_EQ(enc.cell_text(2, 4), "");
  EXPECT_EQ(form->Frame_encode->Combo_enc_ys1->text(), "200");
  EXPECT_EQ(form->Frame_encode->Combo_enc_ys3->text(), "200");
  EXPECT_EQ(form->Frame_encode->Combo_Enc_ys4->text(), "0");
  EXPECT_EQ(form->Frame_encode->Combo_Decode_Std->text(), "CCIR1");
  EXPECT_EQ(form->Frame_encode->Combo_Dec_Res_Time->text(), "6000");
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(form->Frame_encode->Check_Decode_HJ[i]->isChecked(), i == 0) << i;
    EXPECT_EQ(form->Frame_encode->Check_Decode_Disp[i]->isChecked(), i > 0) << i;
  }
  // 607[9] holds one bit per Check_Decode_HJ box and 607[10] one per Check_Decode_Disp box, bit i
  // for box i. HJ 0 alone gives 1, and Disp 1 and 2 give 2 + 4 = 6.
  EXPECT_EQ(Image_Bytes(607, 9, 2), (std::vector<int>{1, 6}));
  EXPECT_TRUE(shown().empty());
}

TEST_F(Five_Tone, DigitCharacters) {
  // Values 0..15 map to hex digits, 16 up to 255 to a space (how an empty position shows), and -1
  // to empty text.
  const std::pair<int, QString> cases[] = {{0, "0"}, {9, "9"}, {10, "A"}, {15, "F"}, {16, " "}, {255, " "}, {-1, ""}};
  for (const auto& [value, text] : cases) EXPECT_EQ(Digit_To_Char(value), text) << value;
}

TEST_F(Five_Tone, StandardsGridPicksAndTheChooser) {
  Open();
  // Grid row 4 is standard index 3, so its frequency labels come from Std5_Freq_Text[3] and its
  // settings from row 579.
  Click_Cell(form->MSF_Chann, 4, 0);
  EXPECT_EQ(form->Combo_stxh->text(), "ZVEI1");
  EXPECT_EQ(form->Label_freq[0]->text(), QString::fromStdString(Trimmed(Std5_Freq_Text[3][0])));
  // Column 1 edits byte 0, the period index, and the list shows index i as 10 * i + 20. So 5 shows
  // as 70 and 2 as 40, and elsewhere 8 shows as 100 and 17 as 190.
  Click_Cell(form->MSF_Chann, 4, 1);
  ASSERT_TRUE(form->Combo_edit->isVisible());
  EXPECT_EQ(form->Combo_edit->text(), "70");
  EXPECT_EQ(form->Combo_edit->list_count(), 19);
  EXPECT_EQ(Memory.Radio_Image[579][0], 5) << "opening stores nothing";
  form->Combo_edit->set_list_index(2);
  EXPECT_EQ(Memory.Radio_Image[579][0], 2);
  // Leaving column 1 redraws it from the stored 2. Column 3 swaps in a 16-item list that writes
  // byte 2.
  Click_Cell(form->MSF_Chann, 4, 3);
  EXPECT_EQ(form->MSF_Chann->cell_text(4, 1), "40");
  EXPECT_EQ(form->Combo_edit->list_count(), 16);
  form->Combo_edit->set_list_index(15);
  EXPECT_EQ(Memory.Radio_Image[579][2], 15);
}

TEST_F(Five_Tone, TypedFramesStoreKeyByKey) {
  Open();
  Encode_Page();
  // Column 2 of entry 1 is frame 2, bytes 5..9 of row 592.
  Click_Cell(form->Frame_encode->MSF_Encode, 1, 2);
  ASSERT_TRUE(form->Frame_encode->Text_Encode->isVisible());
  form->Frame_encode->Text_Encode->selectAll();
  QTest::keyClick(form->Frame_encode->Text_Encode, Qt::Key_Delete);
  const std::vector<int> expected[] = {{1, 255, 255, 255, 255}, {1, 10, 255, 255, 255}, {1, 10, 2, 255, 255},
                                       {1, 10, 2, 11, 255},     {1, 10, 2, 11, 3}};
  const char keys[] = "1a2B3";
  // Each key is stored as it is typed, with hex letters as 10..15 in either case; positions not
  // yet typed hold 255.
  for (int i = 0; i < 5; ++i) {
    QTest::keyClick(form->Frame_encode->Text_Encode, keys[i]);
    EXPECT_EQ(Image_Bytes(592, 5, 5), expected[i]) << i;
  }
  // A sixth key is refused.
  QTest::keyClick(form->Frame_encode->Text_Encode, '4');
  EXPECT_EQ(form->Frame_encode->Text_Encode->text(), "1a2B3");
  // Leaving the cell keeps the text as typed; Show_5tone redraws from the bytes, so the letters
  // come back in upper case.
  Click_Cell(form->Frame_encode->MSF_Encode, 1, 3);
  EXPECT_EQ(form->Frame_encode->MSF_Encode->cell_text(1, 2), "1a2B3");
  form->Show_5tone();
  EXPECT_EQ(form->Frame_encode->MSF_Encode->cell_text(1, 2), "1A2B3");

  // Back to two characters: the rest of the frame is empty, and leaving asks for five.
  Click_Cell(form->Frame_encode->MSF_Encode, 1, 2);
  // Three Backspaces turn "1a2B3" into "1a" and set positions 2..4 back to 255.
  for (int i = 0; i < 3; ++i) QTest::keyClick(form->Frame_encode->Text_Encode, Qt::Key_Backspace);
  EXPECT_EQ(Image_Bytes(592, 5, 5), (std::vector<int>{1, 10, 255, 255, 255}));
  boxes.clear();
  QWidget* table = form->Frame_encode->MSF_Encode->focusProxy();
  Focus(table);
  QTest::keyClick(table, Qt::Key_Right);
  ASSERT_EQ(shown().size(), 1u);
  EXPECT_EQ(shown()[0].text, "Encode Digit is 5 Bits.");
  EXPECT_EQ(shown()[0].title, "Operate Prompt\"");
  // The grid has moved on to column 3 while the short frame's editor stays open and keeps focus.
  EXPECT_EQ(form->Frame_encode->MSF_Encode->col(), 3);
  EXPECT_TRUE(form->Frame_encode->Text_Encode->isVisible());
  EXPECT_TRUE(form->Frame_encode->Text_Encode->hasFocus());
  // Typing on in the box that stayed open completes its own frame, not the frame the
  // grid moved to.
  QTest::keyClicks(form->Frame_encode->Text_Encode, "345");
  EXPECT_EQ(Image_Bytes(592, 5, 5), (std::vector<int>{1, 10, 3, 4, 5}));
  // Frame 3, bytes 10..14, keeps its 56789.
  EXPECT_EQ(Image_Bytes(592, 10, 5), (std::vector<int>{5, 6, 7, 8, 9}));
  Click_Cell(form->Frame_encode->MSF_Encode, 2, 0);
  EXPECT_EQ(form->Frame_encode->MSF_Encode->cell_text(1, 2), "1A345");
  EXPECT_EQ(form->Frame_encode->MSF_Encode->cell_text(1, 3), "56789");
}

TEST_F(Five_Tone, ClearingFrameOneBlanksTheRowOnScreenOnly) {
  Open();
  Encode_Page();
  Click_Cell(form->Frame_encode->MSF_Encode, 1, 1);
  // Emptying frame 1 stores 255 into bytes 0..4 only; frame 2's bytes stay, yet the whole row is
  // blanked on screen.
  form->Frame_encode->Text_Encode->clear();
  Click_Cell(form->Frame_encode->MSF_Encode, 2, 0);
  EXPECT_EQ(Image_Bytes(592, 0, 5), (std::vector<int>(5, 255)));
  EXPECT_EQ(Image_Bytes(592, 5, 5), (std::vector<int>{3, 4, 5, 6, 7}));
  for (int c = 1; c <= 4; ++c) EXPECT_EQ(form->Frame_encode->MSF_Encode->cell_text(1, c), "") << c;
  // With frame 1 empty, the other cells of the entry open nothing.
  Click_Cell(form->Frame_encode->MSF_Encode, 1, 2);
  EXPECT_FALSE(form->Frame_encode->Text_Encode->isVisible());
  // A full redraw shows frame 2 again because its bytes were never cleared.
  form->Show_5tone();
  EXPECT_EQ(form->Frame_encode->MSF_Encode->cell_text(1, 2), "34567");
}

TEST_F(Five_Tone, OpeningAFrameMovesItsDigitsToTheFront) {
  // Positions holding 255 show as spaces ahead of the digits; opening the cell moves the digits in
  // the image bytes to the front.
  const int frame[] = {255, 255, 3, 4, 5};
  for (int i = 0; i < 5; ++i) Memory.Radio_Image[594][i] = frame[i];
  Open();
  Encode_Page();
  EXPECT_EQ(form->Frame_encode->MSF_Encode->cell_text(3, 1), "  345");
  Click_Cell(form->Frame_encode->MSF_Encode, 3, 1);
  EXPECT_EQ(Image_Bytes(594, 0, 5), (std::vector<int>{3, 4, 5, 255, 255}));
}

TEST_F(Five_Tone, AnEntrysStandardCell) {
  // Byte 15 of an entry row holds its standard index. Here it is 255, so the list opens with no
  // pick.
  Memory.Radio_Image[595][0] = 1;  // entry 4: frame 1 holds a digit, no standard
  Open();
  Encode_Page();
  Click_Cell(form->Frame_encode->MSF_Encode, 4, 4);
  ASSERT_TRUE(form->Frame_encode->Combo_Encode->isVisible());
  EXPECT_EQ(form->Frame_encode->Combo_Encode->list_index(), -1);
  EXPECT_EQ(Memory.Radio_Image[595][15], 255);
  form->Frame_encode->Combo_Encode->set_list_index(3);
  EXPECT_EQ(Memory.Radio_Image[595][15], 3);
  Click_Cell(form->Frame_encode->MSF_Encode, 1, 4);
  EXPECT_EQ(form->Frame_encode->MSF_Encode->cell_text(4, 4), "ZVEI1");
  EXPECT_EQ(form->Frame_encode->Combo_Encode->list_index(), 0) << "entry 1's own standard";
}

TEST_F(Five_Tone, SettingsOfRow607) {
  Open();
  // 607[9] is rewritten from the whole set of HJ boxes: adding bit 1 to the 1 gives 3, then
  // removing bit 0 gives 2.
  Memory.Radio_Image[607][9] = 1;
  form->Show_5tone();
  form->Frame_encode->Check_Decode_HJ[1]->setChecked(true);
  EXPECT_EQ(Memory.Radio_Image[607][9], 3);
  form->Frame_encode->Check_Decode_HJ[0]->setChecked(false);
  EXPECT_EQ(Memory.Radio_Image[607][9], 2);
  // Bits 3..7 of 607[10] belong to no box. They survive the redraw and the untick of Disp 0, which
  // clears only bit 0 (255 → 254).
  Memory.Radio_Image[607][10] = 255;
  form->Show_5tone();
  EXPECT_EQ(Memory.Radio_Image[607][10], 255) << "bits 3..7 kept";
  form->Frame_encode->Check_Decode_Disp[0]->setChecked(false);
  EXPECT_EQ(Memory.Radio_Image[607][10], 254);

  // These lists store the picked index unchanged, up to 199 for the response time.
  form->Frame_encode->Combo_Dec_Res_Time->set_list_index(0);
  EXPECT_EQ(Memory.Radio_Image[607][11], 0);
  form->Frame_encode->Combo_Dec_Res_Time->set_list_index(199);
  EXPECT_EQ(Memory.Radio_Image[607][11], 199);
  form->Frame_encode->Combo_enc_ys2->set_list_index(100);
  EXPECT_EQ(Memory.Radio_Image[607][1], 100);
  form->Frame_encode->Combo_Decode_Std->set_list_index(14);
  EXPECT_EQ(Memory.Radio_Image[607][8], 14);

  // Bytes past a list show nothing and stay as they are.
  Memory.Radio_Image[607][0] = 255;
  Memory.Radio_Image[607][8] = 20;
  form->Show_5tone();
  EXPECT_EQ(form->Frame_encode->Combo_enc_ys1->text(), "");
  EXPECT_EQ(form->Frame_encode->Combo_Decode_Std->text(), "");
  EXPECT_EQ(Memory.Radio_Image[607][0], 255);
  EXPECT_EQ(Memory.Radio_Image[607][8], 20);
}

TEST_F(Five_Tone, DefaultRebuildsWhatItOwnsOnly) {
  Open();
  // With rows 512..607 all 77, the checks show what Default rewrites (512[0], 576[0], rows 593 and
  // 607) and what it leaves (row 527, 576[3], row 591).
  for (int r = 512; r <= 607; ++r)
    for (int c = 0; c < 16; ++c) Memory.Radio_Image[r][c] = 77;
  form->Label_tr_count->setText("x");
  QTest::mouseClick(form->Command_def, Qt::LeftButton);
  EXPECT_EQ(Memory.Radio_Image[512][0], 0xBD);
  EXPECT_EQ(Memory.Radio_Image[527][0], 77);
  EXPECT_EQ(Memory.Radio_Image[576][0], 8);
  EXPECT_EQ(Memory.Radio_Image[576][3], 77);
  EXPECT_EQ(Memory.Radio_Image[591][0], 77);
  EXPECT_EQ(Memory.Radio_Image[593][0], 255);
  EXPECT_EQ(Memory.Radio_Image[607][12], 255);
  EXPECT_EQ(form->Label_tr_count->text(), "");
  EXPECT_EQ(form->MSF_Chann->cell_text(1, 1), "100");
}

TEST_F(Five_Tone, ReadFetchesTheSettingsAndWriteSendsTheTonePlanesToo) {
  // 0x2000..0x25FF covers rows 512..607. The reads start at high byte 0x24, which is row 576:
  // eight 64-byte blocks up to the last at 0x25C0. The tone planes in rows 512..575 are not read.
  for (int a = 0x2000; a < 0x2600; ++a) radio.memory[a] = 0x11;
  Open();
  Memory.Radio_Image[575][0] = 99;
  QTest::mouseClick(form->Command_read, Qt::LeftButton);
  run_until([&] { return !form->Busy(); });
  const auto reads = radio.units_starting(0x53);
  ASSERT_EQ(reads.size(), 9u);
  EXPECT_EQ(reads[1][1], 0x24);
  EXPECT_EQ(reads[8][1], 0x25);
  EXPECT_EQ(reads[8][2], 0xC0);
  EXPECT_EQ(Memory.Radio_Image[576][0], 0x11);
  EXPECT_EQ(Memory.Radio_Image[607][15], 0x11);
  EXPECT_EQ(Memory.Radio_Image[512][0], 0xBD) << "the tone planes are not read";
  // 576[0] now holds 0x11 = 17, which shows as 190.
  EXPECT_EQ(form->MSF_Chann->cell_text(1, 1), "190");
  EXPECT_TRUE(form->ProgressBar1->isVisible());
  EXPECT_EQ(form->ProgressBar1->value(), 100);

  boxes.clear();
  std::vector<QString> labels;
  QTest::mouseClick(form->Command_write, Qt::LeftButton);
  run_until([&] {
    if (labels.empty() || labels.back() != form->Label_tr_count->text()) labels.push_back(form->Label_tr_count->text());
    return !form->Busy();
  });
  // The write sends all 96 rows 512..607, one unit per row, starting at high address byte 0x20.
  // The comparison masks image cells to a byte.
  const auto frames = radio.units_starting(0x58);
  ASSERT_EQ(frames.size(), 96u);
  EXPECT_EQ(frames[0][1], 0x20);
  for (int r = 512; r <= 607; ++r)
    for (int c = 0; c < 16; ++c) ASSERT_EQ(radio.memory[16 * r + c], Memory.Radio_Image[r][c] & 0xFF) << r << ":" << c;
  EXPECT_EQ(labels[labels.size() - 2], "Writing  94  Data Block");
  EXPECT_EQ(form->ProgressBar1->value(), 98);
}

TEST_F(Five_Tone, WhileBusyTheButtonsRefuse) {
  Link_Setup.Comm_Port = 6;
  Open();
  // A write blocks the same four buttons that a read does in frm_2tone's test.
  QTest::mouseClick(form->Command_write, Qt::LeftButton);
  ASSERT_TRUE(form->Busy());
  for (QPushButton* b : {form->Command_def, form->Command_open, form->Command_save, form->Command_close})
    QTest::mouseClick(b, Qt::LeftButton);
  ASSERT_EQ(shown().size(), 4u);
  for (const Shown_Box& box : shown()) EXPECT_EQ(box.text, "Read-write operating with transceiver .");
  EXPECT_TRUE(form->isVisible());
}

// ---- Signal file ----

class Five_Tone_File : public Five_Tone {
 protected:
  void SetUp() override {
    // The temporary directory is checked before any path is built from it; Open() then shows the
    // form for each file test.
    ASSERT_TRUE(dir.isValid());
    Open();
  }
  std::string Path(const std::string& name) const { return dir.filePath(QString::fromStdString(name)).toStdString(); }
  // Both requests as the dialogs leave them for the editor, each there or not.
  static void Post(const std::string& path, bool open, bool save) {
    // Every call sets both requests: a true flag posts one, a false flag cancels any pending one
    // for this window, so the form sees only what the test asked for.
    for (const auto& [action, wanted] : {std::pair{File_Action::Open, open}, std::pair{File_Action::Save, save}}) {
      if (wanted) {
        File_Requests.Post({Window_Name::frm_5tone, action, path});
      } else {
        File_Requests.Cancel(Window_Name::frm_5tone, action);
      }
    }
  }
  void Request(const std::string& path, bool open, bool save) {
    Post(path, open, save);
    // Advancing the fixture clock 500 ms is what makes the form act on the posted requests.
    clock.advance(500);
  }
  static bool Waiting(File_Action action) { return File_Requests.Waiting(Window_Name::frm_5tone, action); }
  static std::string Read(const std::string& path) {
    QFile f(QString::fromStdString(path));
    // A file that cannot be opened reads as empty text.
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll().toStdString();
  }
  static void Write(const std::string& path, const std::string& text) {
    QFile f(QString::fromStdString(path));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(text.data(), qint64(text.size()));
  }
  QTemporaryDir dir;
};

TEST_F(Five_Tone_File, SavedFileLoadsBackToTheSameImage) {
  const std::string path = Path("a.sig");
  // Save only. After it is handled neither request is left waiting.
  Request(path, false, true);
  ASSERT_EQ(shown().size(), 1u);
  EXPECT_EQ(shown()[0].text, "Complete storing Signal parameters.");
  EXPECT_EQ(shown()[0].title, "Operate Prompt");
  EXPECT_FALSE(Waiting(File_Action::Open));
  EXPECT_FALSE(Waiting(File_Action::Save));
  const std::optional<Sig_Table> saved = Sig_File_Parse(Read(path));
  ASSERT_TRUE(saved);
  // saved[64] is row 576, and its first value is the period index 8 plus 2, the 100 ms period in
  // tens.
  EXPECT_EQ((*saved)[64][0], 10);

  const Image_Table before = Memory.Radio_Image;
  // Only rows 576..607 are zeroed, yet the whole image is compared after the load, so the load has
  // to restore them and touch nothing else.
  for (int r = 576; r <= 607; ++r)
    for (int c = 0; c < 16; ++c) Memory.Radio_Image[r][c] = 0;
  form->ProgressBar1->show();
  boxes.clear();
  Request(path, true, false);
  ASSERT_EQ(shown().size(), 1u);
  EXPECT_EQ(shown()[0].text, "Succeed fold the Signal parameters from file.");
  for (int r = 0; r < Image_Rows; ++r)
    for (int c = 0; c < 16; ++c) ASSERT_EQ(Memory.Radio_Image[r][c], before[r][c]) << r << ":" << c;
  EXPECT_EQ(form->MSF_Chann->cell_text(1, 1), "100");
  // A load also hides the progress bar shown just before.
  EXPECT_FALSE(form->ProgressBar1->isVisible());

  // A second save in a row writes the same file.
  boxes.clear();
  const std::string first = Read(path);
  Request(path, false, true);
  EXPECT_EQ(Read(path), first);
}

TEST_F(Five_Tone_File, SavingOverAFileKeepsItsOtherLines) {
  const std::string path = Path("b.menu");
  Sig_Table old{};
  for (int l = 144; l < 256; ++l)
    for (int f = 0; f < 16; ++f) old[l][f] = l * 100 - 20000 + f;
  Write(path, Sig_File_Text(old));
  Request(path, false, true);
  const std::optional<Sig_Table> saved = Sig_File_Parse(Read(path));
  ASSERT_TRUE(saved);
  for (int l = 144; l < 256; ++l) ASSERT_EQ((*saved)[l], old[l]) << l;

  // With no file of that name, the lines of the file used last stand in.
  const std::string fresh = Path("c.sig");
  Request(fresh, false, true);
  const std::optional<Sig_Table> again = Sig_File_Parse(Read(fresh));
  ASSERT_TRUE(again);
  EXPECT_EQ((*again)[200], old[200]);
}

TEST_F(Five_Tone_File, BadFilesChangeNothing) {
  // good is a well-formed file of zeros. The cases break it by truncation, by a leading word, or
  // by a single 300 at [80][3].
  const std::string good = Sig_File_Text(Sig_Table{});
  Sig_Table wide{};
  wide[64][0] = 10;
  wide[80][3] = 300;
  struct {
    const char* name;
    std::string file;
    bool exists;
    std::string text;
  } cases[] = {
      {"missing", "none.sig", false, ""},
      {"short", "short.sig", true, good.substr(0, good.size() / 2)},
      {"words", "words.sig", true, "x " + good},
      {"a byte past 255", "wide.sig", true, Sig_File_Text(wide)},
  };
  for (const auto& c : cases) {
    // The missing case writes no file at all.
    if (c.exists) Write(Path(c.file), c.text);
    const Image_Table before = Memory.Radio_Image;
    boxes.clear();
    Request(Path(c.file), true, false);
    ASSERT_EQ(shown().size(), 1u) << c.name;
    EXPECT_EQ(shown()[0].text, "The file is not a signal parameter file. Nothing was changed.") << c.name;
    // The image is compared whole, so any partial load would fail.
    EXPECT_TRUE(Memory.Radio_Image == before) << c.name;
  }
  // Saving over a file that is no signal file leaves it as it was.
  const std::string other = Path("notes.sig");
  // Saving over a file that does not parse as a signal file is refused and leaves its bytes as
  // they were.
  Write(other, "hello");
  boxes.clear();
  Request(other, false, true);
  ASSERT_EQ(shown().size(), 1u);
  EXPECT_EQ(shown()[0].text, "The file to be replaced is not a signal parameter file. Nothing was saved.");
  EXPECT_EQ(Read(other), "hello");
  // A path that cannot be written says so.
  boxes.clear();
  Request(Path("no/such/dir/x.sig"), false, true);
  ASSERT_EQ(shown().size(), 1u);
  EXPECT_EQ(shown()[0].text, "The signal parameters could not be saved to the file.");
  // So does a full disk, and the file it was to replace stays as it was.
  const std::string kept = Path("kept.sig");
  Write(kept, good);
  boxes.clear();
  // The stubbed write fails with ENOSPC. Save_Disk_Calls is reset to a default Disk_Calls straight
  // after, so later steps are not affected.
  Save_Disk_Calls.write = [](int, const void*, std::size_t) -> ssize_t {
    errno = ENOSPC;
    return -1;
  };
  Request(kept, false, true);
  Save_Disk_Calls = Disk_Calls{};
  ASSERT_EQ(shown().size(), 1u);
  EXPECT_EQ(shown()[0].text, "The signal parameters could not be saved to the file.");
  // kept still holds good, so the failed save neither truncated nor replaced it.
  EXPECT_TRUE(Read(kept) == good);
}

// A .dat load or a whole-radio read changes the region without refreshing the window; the
// file still holds the image, so loading it gives the image back.
TEST_F(Five_Tone_File, ASaveAfterTheImageChangedUnderTheWindowWritesTheImage) {
  // loaded copies the whole image and changes only rows 576..607, each cell to a value in 0..15.
  auto loaded = std::make_unique<Image_Table>(Memory.Radio_Image);
  for (int r = 576; r <= 607; ++r)
    for (int c = 0; c < 16; ++c) (*loaded)[r][c] = static_cast<Cell>((r * 5 + c * 3) % 16);
  (*loaded)[576][0] = 3;   // 50 ms
  (*loaded)[592][15] = 4;  // entry 1 uses the fifth standard
  (*loaded)[607][0] = 7;   // first delay 70 ms
  const QString dat = dir.filePath("radio.dat");
  ASSERT_TRUE(Dat_File_Save(dat, *loaded));
  // Dat_File_Load replaces the image but not the grid, so the save below is taken from the image
  // rather than from the screen.
  ASSERT_TRUE(Dat_File_Load(dat));
  ASSERT_NE(form->MSF_Chann->cell_text(1, 1), "50") << "the window still shows the old image";

  const std::string path = Path("after_load.sig");
  Request(path, false, true);
  // Filling the rows with 255 before the load makes sure the checks see the file's values.
  for (int r = 576; r <= 607; ++r)
    for (int c = 0; c < 16; ++c) Memory.Radio_Image[r][c] = 255;
  boxes.clear();
  Request(path, true, false);
  ASSERT_EQ(shown().size(), 1u);
  EXPECT_EQ(shown()[0].text, "Succeed fold the Signal parameters from file.");
  for (int r = 576; r <= 607; ++r)
    for (int c = 0; c < 16; ++c) EXPECT_EQ(Memory.Radio_Image[r][c], (*loaded)[r][c]) << r << ":" << c;
  // Index 3 shows as 50 once the load refreshes the window.
  EXPECT_EQ(form->MSF_Chann->cell_text(1, 1), "50");
}

// Files in the older layout: line 95 holds the writer's work row, all zeros after the
// first save of a run and a -1 after every later one. The rest loads; row 607 stays.
TEST_F(Five_Tone_File, AFileOfTheOlderLayoutLoadsAndKeepsTheSettingsRow) {
  Sig_Table file{};
  for (int r = 0; r < 15; ++r) file[64 + r] = {4 + r % 3, r % 16, 14};
  for (int e = 0; e < 15; ++e) file[80 + e] = {1, 2, 3, 4, 5, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, e};
  for (const std::array<int, 16>& line_95 : {std::array<int, 16>{59, 1, 0, -1}, std::array<int, 16>{}}) {
    file[95] = line_95;
    const std::string path = Path("older.sig");
    Write(path, Sig_File_Text(file));
    // The reset plus the marker 33 give a known settings row to compare against after the load.
    Radio_Memory_Reset(Memory);
    Memory.Radio_Image[607][0] = 33;
    const auto settings = Image_Bytes(607, 0, 16);
    boxes.clear();
    Request(path, true, false);
    ASSERT_EQ(shown().size(), 1u) << line_95[3];
    EXPECT_EQ(shown()[0].text, "Succeed fold the Signal parameters from file.");
    EXPECT_EQ(Image_Bytes(576, 0, 3), (std::vector<int>{2, 0, 14})) << "period 40 ms, written as 4";
    EXPECT_EQ(Image_Bytes(606, 0, 16), (std::vector<int>{1, 2, 3, 4, 5, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 14}));
    EXPECT_EQ(Image_Bytes(607, 0, 16), settings);
    EXPECT_EQ(form->MSF_Chann->cell_text(1, 1), "40");
  }
}

TEST_F(Five_Tone_File, BothRequestsInOneTickLoadFirstAndWaitForATransfer) {
  const std::string path = Path("d.sig");
  Request(path, false, true);
  // Setting 5 after the save lets the last check tell whether the load replaced it.
  Memory.Radio_Image[600][0] = 5;  // entry 9, not in the file
  boxes.clear();
  Link_Setup.Comm_Port = 6;
  QTest::mouseClick(form->Command_read, Qt::LeftButton);
  ASSERT_TRUE(form->Busy());
  // Both requests arrive before a single tick while the read is still running.
  Post(path, true, true);
  clock.advance(500);
  EXPECT_TRUE(Waiting(File_Action::Open)) << "waits while the read runs";
  EXPECT_TRUE(shown().empty());
  // Stopping the transfer frees the form. On the next tick the open runs before the save, which is
  // the order of the two boxes.
  form->Transfer().Stop();
  clock.advance(500);
  ASSERT_EQ(shown().size(), 2u);
  EXPECT_EQ(shown()[0].text, "Succeed fold the Signal parameters from file.");
  EXPECT_EQ(shown()[1].text, "Complete storing Signal parameters.");
  EXPECT_EQ(Memory.Radio_Image[600][0], 255);
}

// ---- The decode page, which no tab shows ----

class Five_Tone_Decode : public Five_Tone {
 protected:
  void SetUp() override {
    Open();
    form->Frame_std->hide();
    page = form->Frame_decode;
    // As if a tab led to the page: shown and usable.
    page->show();
    page->setEnabled(true);
    grid = page->MSF_Decode;
  }
  void Type_Code(int r, int c, const char* keys) {
    // The box opens only once the entry has a standard picked.
    Click_Cell(grid, r, c);
    ASSERT_TRUE(page->Text_Decode->isVisible());
    QTest::keyClicks(page->Text_Decode, keys);
  }
  Tone5_Decode_Page* page = nullptr;
  Grid* grid = nullptr;
};

// An accessibility client sees hidden controls and can act on them: nothing of the page
// that no tab shows may be offered as usable or be ticked.
TEST_F(Five_Tone, TheDecodePageGivesAnAccessibilityClientNothing) {
  // Every widget of the hidden decode page, the page included, has to report disabled to
  // QAccessible.
  Open();
  Tone5_Decode_Page* page = form->Frame_decode;
  std::vector<QWidget*> controls{page};
  for (QWidget* w : page->findChildren<QWidget*>()) controls.push_back(w);
  for (QWidget* w : controls) {
    QAccessibleInterface* control = QAccessible::queryAccessibleInterface(w);
    ASSERT_NE(control, nullptr);
    EXPECT_TRUE(control->state().disabled) << w->metaObject()->className();
  }

  // A toggle action on four check boxes has to leave each one unticked and entry 1's actions at
  // their zero value.
  std::vector<QCheckBox*> boxes{page->Check_Dec_back, page->Check_Disp[0], page->Check_Led[1], page->Check_zh4[2]};
  for (QCheckBox* box : boxes) {
    QAccessibleInterface* tick = QAccessible::queryAccessibleInterface(box);
    ASSERT_NE(tick->actionInterface(), nullptr);
    tick->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
  }
  for (QCheckBox* box : boxes) EXPECT_FALSE(box->isChecked());
  EXPECT_EQ(Sig_Run.Dec_Actions[0], Dec_Action_Table::value_type{}) << "the entry's actions are untouched";
  EXPECT_FALSE(page->Check_Dec_Bcl->isEnabled());

  // The encode page's own controls stay usable.
  Encode_Page();
  // The encode page's controls stay enabled, both for widgets and for accessibility.
  EXPECT_TRUE(form->Frame_encode->Check_Decode_HJ[0]->isEnabled());
  EXPECT_FALSE(QAccessible::queryAccessibleInterface(form->Frame_encode->MSF_Encode)->state().disabled);
  EXPECT_TRUE(shown().empty());
}

// Nor can a client fill the page's code box or its grid: a decode code would reach the
// signal file.
TEST_F(Five_Tone, AnAccessibilityClientCannotFillTheDecodePage) {
  Open();
  Tone5_Decode_Page* page = form->Frame_decode;
  // Text that an accessibility client puts into Text_Decode or into the grid's cells is dropped,
  // and no box is raised.
  Fill_As_Accessibility_Client(page->Text_Decode, "1234ZZ");
  EXPECT_EQ(page->Text_Decode->text(), "");
  QTableView* cells = page->MSF_Decode->findChild<QTableView*>();
  ASSERT_NE(cells, nullptr);
  Fill_Cell_As_Accessibility_Client(cells, 0, 1, "ZVEI1");
  Fill_Cell_As_Accessibility_Client(cells, 0, 2, "12345");
  for (int c = 1; c <= 8; ++c) EXPECT_EQ(page->MSF_Decode->cell_text(1, c), "") << c;
  EXPECT_EQ(Sig_Run.Dec_Actions[0], Dec_Action_Table::value_type{});
  EXPECT_TRUE(shown().empty());
}

TEST_F(Five_Tone_Decode, IsBuiltButHidden) {
  // A separate fresh form shows the decode page hidden from the start.
  frm_5tone fresh;
  EXPECT_FALSE(fresh.Frame_decode->isVisibleTo(&fresh));
  EXPECT_EQ(fresh.Frame_decode->MSF_Decode->cell_text(0, 8), "Transpond");
  EXPECT_EQ(fresh.Frame_decode->Check_Dec_back->text(), QString::fromUtf8("所有帧成功解码后回复"));
}

TEST_F(Five_Tone_Decode, CodesAndFunctionsNeedTheirStandardAndCode) {
  // Row 2 still selects entry index 1 even though no editor opens.
  Click_Cell(grid, 2, 4);
  EXPECT_FALSE(page->Text_Decode->isVisible()) << "no standard yet";
  EXPECT_EQ(Sig_Run.Dec_Entry, 1);
  EXPECT_EQ(page->Frame_Dec_xx->title(), "Execute after Code 2 Decode Succeeded ");

  Click_Cell(grid, 2, 1);
  page->Combo_Decode->set_list_index(3);
  // Four characters and then leaving the cell give the five-digit message.
  Type_Code(2, 2, "12AB");
  Click_Cell(grid, 2, 3);
  ASSERT_EQ(shown().size(), 1u);
  EXPECT_EQ(shown()[0].text, "Encode Digit is 5 Bits.");
  EXPECT_TRUE(page->Text_Decode->isVisible());
  EXPECT_EQ(grid->cell_text(2, 1), "ZVEI1");
  // The box stays open over its cell: the fifth character completes the code there.
  boxes.clear();
  QTest::keyClicks(page->Text_Decode, "3");
  Click_Cell(grid, 3, 0);
  EXPECT_EQ(grid->cell_text(2, 2), "12AB3");
  EXPECT_EQ(grid->cell_text(2, 3), "") << "the function cell the grid moved to is not touched";
  EXPECT_TRUE(shown().empty());

  // A function for a frame without a code is emptied when its cell is left.
  Click_Cell(grid, 2, 5);
  page->Combo_Decode->set_list_index(3);
  Click_Cell(grid, 2, 8);
  EXPECT_EQ(grid->cell_text(2, 5), "");
}

TEST_F(Five_Tone_Decode, CharacterAndLengthMessagesWhileTyping) {
  // Picking CCIR1 (index 0) first lets Type_Code open the box in column 8.
  Click_Cell(grid, 1, 1);
  page->Combo_Decode->set_list_index(0);
  // The g is refused with the character message but stays in the text. The next two keys repeat
  // that message, and the sixth character brings the length message.
  Type_Code(1, 8, "12g");
  ASSERT_EQ(shown().size(), 1u);
  EXPECT_EQ(shown()[0].text, "Group Digits only by 0 to 9 and A to F.");
  boxes.clear();
  QTest::keyClicks(page->Text_Decode, "456");
  ASSERT_EQ(shown().size(), 3u) << "g twice more, then six characters";
  EXPECT_EQ(shown()[2].text, "Decode Digit is 5 Bits.");
}

TEST_F(Five_Tone_Decode, ActionsFollowTheBoxesOfTheCurrentEntry) {
  Click_Cell(grid, 1, 0);
  // Check_Led[2] sets word 4 of entry 1's actions to 2 and nothing else; Check_zh4[0] then sets
  // word 1 to 16.
  page->Check_Led[2]->setChecked(true);
  EXPECT_EQ(Sig_Run.Dec_Actions[0][4], 2);
  for (int w : {0, 1, 2, 3, 5}) EXPECT_EQ(Sig_Run.Dec_Actions[0][w], 0) << w;
  page->Check_zh4[0]->setChecked(true);
  EXPECT_EQ(Sig_Run.Dec_Actions[0][1], 16);

  // Row 3 loads entry 3's actions into the boxes, so Led 2 is unticked.
  Click_Cell(grid, 3, 0);
  EXPECT_FALSE(page->Check_Led[2]->isChecked()) << "entry 3 shows its own actions";
  // Back on row 1 this way, entry 1 has both words at zero and its boxes unticked.
  Click_Cell(grid, 1, 0, true);
  EXPECT_EQ(Sig_Run.Dec_Actions[0][4], 0);
  EXPECT_EQ(Sig_Run.Dec_Actions[0][1], 0);
  EXPECT_FALSE(page->Check_zh4[0]->isChecked());

  // Leaving a cell of an entry without a standard blanks its row on screen.
  grid->set_cell_text(3, 4, "11111");
  Click_Cell(grid, 3, 4);
  Click_Cell(grid, 4, 4);
  EXPECT_EQ(grid->cell_text(3, 4), "");
}

}  // namespace

namespace {

TEST_F(Five_Tone, ChineseTextsOfTheToneEditors) {
  // Lang_Chinese is set before five is built, and the texts are checked straight after.
  Language.Lang_Chinese = 1;
  frm_5tone five;
  EXPECT_EQ(five.windowTitle(), QString::fromUtf8("5音信令编解码参数编辑"));
  EXPECT_EQ(five.TabStrip1->tabText(1), QString::fromUtf8("编解码"));
  EXPECT_EQ(five.MSF_Chann->cell_text(0, 0), QString::fromUtf8(" 5 TONE 标准"));
  EXPECT_EQ(five.Frame_encode->Check_Decode_Disp[2]->text(), QString::fromUtf8("第 3 帧"));
  EXPECT_EQ(five.Frame_decode->Frame_Dec_xx->title(), QString::fromUtf8(" 1 信息码各组编码成功解码后执行操作  "));
  EXPECT_EQ(five.Label_PassWord->text(), QString::fromUtf8("读写密码"));
}

}  // namespace
