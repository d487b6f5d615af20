/*
 * Drives the FM preset window through its widgets against a simulated radio on the fixture's link
 * and clock. Clicks and typed text reach the grid's cell editor, leaving a cell commits it into
 * the shared radio image, and the read and write buttons run a session whose label texts, bytes on
 * the line and message boxes are recorded. Run advances the clock until a condition holds and
 * collects each distinct label text on the way, so whole sequences can be compared. The radio
 * keeps its presets at 0x3000 to 0x30FF, which Radio_Region lays out like image rows 768 to 783.
 * The last test builds the window inside the main window instead, so the fixture's form is
 * released first.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <memory>

#include "app/main_window.h"
#include "editors/channels/fm_cells.h"
#include "editors/channels/fm_editor.h"
#include "image/fm_region.h"
#include "image/radio_memory.h"
#include "link/link_settings.h"
#include "platform/grid.h"
#include "platform/mdi_windows.h"
#include "platform/screen_size.h"
#include "tests/app/main_window_fixture.h"
#include "tests/support/link_fixture.h"
#include "texts/bilingual.h"

namespace {

using Bytes = std::vector<int>;
using Unit = std::vector<uint8_t>;

// Fill byte that pads the unused name positions of a record.
constexpr int F = 0xFF;

// Preset r's 16 image cells as ints, for comparison with literal byte lists.
Bytes Record_Bytes(int r) {
  Bytes out;
  for (int c = 0; c < 16; ++c) out.push_back(Memory.Radio_Image[FM_Record_Row(r)][c]);
  return out;
}

// All sixteen presets, 256 values in image order: the same layout as Radio_Region, so the two
// compare directly.
Bytes Region_Bytes() {
  Bytes out;
  for (int row = 768; row <= 783; ++row)
    for (int c = 0; c < 16; ++c) out.push_back(Memory.Radio_Image[row][c]);
  return out;
}

QString U(const char* utf8) { return QString::fromUtf8(utf8); }

// The FM editor as opened after start-up, with a radio on COM5 and the manual clock.
class FmEditor : public Link_Fixture {
 protected:
  // The form is shown so that visibility checks and clicks on its cells work.
  FmEditor() {
    form = std::make_unique<frm_FM>();
    form->show();
  }

  Grid& grid() const { return *form->MSF_Chann; }
  QString cell(int r, int c) const { return grid().cell_text(r, c); }
  QString Label() const { return form->Label_tr_count->text(); }

  // The grid counts row 0 as the header, while the table model counts from 0, hence r - 1 when the
  // row is scrolled into view. The click point is the grid's cell rectangle, mapped into the
  // viewport.
  void Click(int r, int c) {
    auto* table = static_cast<QTableWidget*>(grid().focusProxy());
    table->scrollTo(table->model()->index(r - 1, c));
    QWidget* view = grid().viewport();
    QTest::mouseClick(view, Qt::LeftButton, {}, view->mapFrom(form.get(), grid().cell_rect(r, c).center()));
    // A failed ASSERT returns from this helper only, so callers that depend on the click assert
    // again.
    ASSERT_EQ(grid().row(), r);
    ASSERT_EQ(grid().col(), c);
  }
  // Clicks the cell and types over what its editor shows.
  void Edit(int r, int c, const QString& text) {
    Click(r, c);
    ASSERT_TRUE(form->Text_Edit->isVisible());
    // Select-all, then Backspace, clears the editor, so typing an empty text really leaves it
    // empty, and an empty frequency deletes the preset.
    form->Text_Edit->selectAll();
    QTest::keyClick(form->Text_Edit, Qt::Key_Backspace);
    QTest::keyClicks(form->Text_Edit, text);
  }
  // Leaves the edited cell by clicking the number of another row.
  void Leave() { Click(grid().row() == 16 ? 15 : 16, 0); }
  void Press(QPushButton* button) { QTest::mouseClick(button, Qt::LeftButton); }

  // Idle needs both the form's busy flag cleared and the link engine back at its Idle stage.
  bool Idle() const { return !form->Busy() && form->Engine().stage() == Link_Engine::Stage::Idle; }
  // Runs the clock until done() holds, noting each new label text on the way.
  void Run(const std::function<bool()>& done) {
    // The current label is recorded first unless it already ends the list, so consecutive runs do
    // not repeat it.
    if (labels.empty() || labels.back() != Label()) labels.push_back(Label());
    run_until([&] {
      if (Label() != labels.back()) labels.push_back(Label());
      return done();
    });
  }
  void Run_To_End() {
    // The sessions here finish by showing a box, so the run waits for at least one box and then
    // for idleness.
    Run([&] { return !boxes.boxes().empty() && Idle(); });
  }

  // Presets on the radio that differ from the defaults.
  void Fill_Radio_Presets() {
    // Preset p gets the digits 0,9,p,5 below 8 and 1,0,p-8,5 from 8 on. So preset 1 reads 90.50000
    // and preset 16 reads 107.50000. Bytes 8 to 11 hold 'K' + p % 8 and the rest 0xFF, so preset 1
    // shows "KKKK".
    for (int p = 0; p < 16; ++p) {
      const uint8_t digits[8] = {uint8_t(p < 8 ? 0 : 1), uint8_t(p < 8 ? 9 : 0), uint8_t(p % 8), 5, 0, 0, 0, 0};
      for (int i = 0; i < 8; ++i) radio.memory[0x3000 + 16 * p + i] = digits[i];
      for (int i = 8; i < 16; ++i) radio.memory[0x3000 + 16 * p + i] = i < 12 ? uint8_t('K' + p % 8) : 0xFF;
    }
  }
  // The 256 radio bytes from 0x3000, for comparison with Region_Bytes.
  Bytes Radio_Region() const {
    return Bytes(radio.memory.begin() + 0x3000, radio.memory.begin() + 0x3100);
  }

  // Owned here so that the last test can release it before building the main window.
  std::unique_ptr<frm_FM> form;
  std::vector<QString> labels;  // the progress label's texts, in order
};

TEST_F(FmEditor, LoadShowsTheSixteenPresetsOfTheImage) {
  EXPECT_EQ(form->windowTitle(), "FM Radio Information");
  EXPECT_EQ(grid().rows(), 17);
  EXPECT_EQ(grid().cols(), 3);
  EXPECT_EQ(cell(0, 0), "FM  Channel");
  EXPECT_EQ(cell(0, 1), " Receive Frequency (MHZ)");
  EXPECT_EQ(cell(0, 2), " FM Station Name  ");
  EXPECT_EQ(grid().col(), 0);
  for (int r = 1; r <= 16; ++r) EXPECT_EQ(cell(r, 0), QString::number(r));

  // The texts the default image yields, with empty pairs for unused presets.
  const std::vector<std::pair<const char*, const char*>> shown = {
      {"88.90000", "RVNEW"}, {"90.40000", "CCTV1"}, {"", ""}, {"92.30000", "JTZS2"},  {"", ""},
      {"95.50000", "RVBBC"}, {"", ""},              {"96.90000", "CCTV4"}, {"", ""}, {"98.30000", "WSQX"},
      {"", ""},              {"103.90000", "CCTV6"}, {"", ""},             {"100.70000", "DNZS3"}, {"", ""},
      {"105.90000", "CCTV9"}};
  for (int r = 1; r <= 16; ++r) {
    EXPECT_EQ(cell(r, 1), shown[r - 1].first) << r;
    EXPECT_EQ(cell(r, 2), shown[r - 1].second) << r;
  }
  EXPECT_FALSE(form->ProgressBar1->isVisible());
  EXPECT_EQ(Label(), "");
  EXPECT_FALSE(form->Text_Edit->isVisible());
  EXPECT_EQ(form->Text_PassWord->text(), "");
  EXPECT_EQ(form->Command_def->text(), "Default");
  EXPECT_TRUE(boxes.boxes().empty());
}

TEST_F(FmEditor, ChineseTexts) {
  // The language is set only around the construction, so this form is Chinese while later forms
  // stay English.
  Language.Lang_Chinese = 1;
  frm_FM chinese;
  Language.Lang_Chinese = 0;
  EXPECT_EQ(chinese.windowTitle(), U("FM 收音机频道编辑"));
  EXPECT_EQ(chinese.MSF_Chann->cell_text(0, 1), U("  接  收  频  率 (MHZ)  "));
  EXPECT_EQ(chinese.Command_Write->text(), U("写  入"));
  EXPECT_EQ(chinese.Command_def->text(), U("默认"));
  EXPECT_EQ(chinese.Label_PassWord->text(), U("读写密码"));
}

TEST_F(FmEditor, TypedFrequencyAndNameAreCheckedAndStoredOnLeaving) {
  Edit(3, 1, "98.1");
  Click(3, 2);  // leaving the frequency stores the row
  EXPECT_EQ(cell(3, 1), "98.10000");
  EXPECT_EQ(Record_Bytes(3), (Bytes{0, 9, 8, 1, 0, 0, 0, 0, F, F, F, F, F, F, F, F}));

  // The name cell of preset 3 is empty, so its editor opens empty and typing goes straight in. On
  // leaving, "ABC" is stored from byte 10, as three-letter names are placed.
  QTest::keyClicks(form->Text_Edit, "abc");
  Leave();
  EXPECT_EQ(cell(3, 2), "ABC");
  EXPECT_EQ(Record_Bytes(3), (Bytes{0, 9, 8, 1, 0, 0, 0, 0, F, F, 'A', 'B', 'C', F, F, F}));
  EXPECT_TRUE(boxes.boxes().empty());

  // Out of range: the box, 87 MHz, and the name kept.
  Edit(3, 1, "120");
  Leave();
  ASSERT_EQ(boxes.boxes().size(), 1u);
  EXPECT_EQ(boxes.boxes()[0].text, "Over the range of receive frequency .");
  EXPECT_EQ(boxes.boxes()[0].title, "Operate prompt");
  EXPECT_EQ(cell(3, 1), "87.00000");
  // The out-of-range frequency becomes 87 MHz in both the cell and the record, and the name bytes
  // are untouched.
  EXPECT_EQ(Record_Bytes(3), (Bytes{0, 8, 7, 0, 0, 0, 0, 0, F, F, 'A', 'B', 'C', F, F, F}));

  // Too long a name: the box, and six characters from byte 8.
  Edit(3, 2, "abcdefgh");
  Leave();
  ASSERT_EQ(boxes.boxes().size(), 2u);
  EXPECT_EQ(boxes.boxes()[1].text, "The letter of channel name max 6 bit . ");
  EXPECT_EQ(boxes.boxes()[1].title, "Operate Prompt");
  EXPECT_EQ(cell(3, 2), "ABCDEF");
  EXPECT_EQ(Record_Bytes(3), (Bytes{0, 8, 7, 0, 0, 0, 0, 0, 'A', 'B', 'C', 'D', 'E', 'F', F, F}));

  // An emptied frequency deletes the preset, its name with it.
  Edit(3, 1, "");
  Leave();
  EXPECT_EQ(cell(3, 1), "");
  EXPECT_EQ(cell(3, 2), "");
  // Bytes 0 to 7 all zero mark the empty preset.
  EXPECT_EQ(Record_Bytes(3), (Bytes{0, 0, 0, 0, 0, 0, 0, 0, F, F, F, F, F, F, F, F}));

  // A name in a row without frequency is dropped without a word.
  Edit(3, 2, "xyz");
  Leave();
  EXPECT_EQ(cell(3, 2), "");
  EXPECT_EQ(Record_Bytes(3), (Bytes{0, 0, 0, 0, 0, 0, 0, 0, F, F, F, F, F, F, F, F}));
  // Still two boxes: the dropped name raised none.
  EXPECT_EQ(boxes.boxes().size(), 2u);
}

TEST_F(FmEditor, OnlyALeftEditorOrNumberCellStoresItsRow) {
  // Leaving a number cell stores its row again: the default name moves to its place.
  const Bytes default_row1 = Record_Bytes(1);
  // Moving off row 1 leaves its number cell, which rewrites preset 1 even though nothing was
  // edited.
  grid().set_row(2);
  EXPECT_EQ(default_row1, (Bytes{0, 8, 8, 9, 0, 0, 0, 0, 'R', 'V', 'N', 'E', 'W', F, F, F}));
  EXPECT_EQ(Record_Bytes(1), (Bytes{0, 8, 8, 9, 0, 0, 0, 0, F, 'R', 'V', 'N', 'E', 'W', F, F}));

  // Moves across frequency and name cells without an editor change nothing.
  grid().set_col(1);
  // The snapshot is taken after the column change, so only the moves that follow are judged.
  const Bytes region = Region_Bytes();
  grid().set_col(2);
  grid().set_row(3);
  grid().set_col(1);
  grid().set_row(8);
  grid().set_col(2);
  grid().set_row(9);
  EXPECT_EQ(Region_Bytes(), region);
}

TEST_F(FmEditor, ActivationRedrawsAndAnOpenEditorKeepsItsText) {
  Edit(2, 1, "99");
  FM_Freq_To_Image(Memory.Radio_Image, 101.5, 0);  // preset 1 changed elsewhere, e.g. by an opened file
  // Show_FM redraws every preset from the image but leaves the open editor's "99" alone. Leaving
  // then stores it into preset 2, whose five-letter default name moves to byte 9.
  form->Show_FM();
  EXPECT_EQ(cell(1, 1), "101.50000");
  EXPECT_EQ(form->Text_Edit->text(), "99");
  Leave();
  EXPECT_EQ(cell(2, 1), "99.00000");
  EXPECT_EQ(Record_Bytes(2), (Bytes{0, 9, 9, 0, 0, 0, 0, 0, F, 'C', 'C', 'T', 'V', '1', F, F}));
}

TEST_F(FmEditor, ClearZeroesTheRegionAndDefaultRestoresIt) {
  Edit(5, 1, "95");  // an edit still open when Clear comes
  Press(form->Command_Clear);
  for (int r = 1; r <= 16; ++r) {
    EXPECT_EQ(Record_Bytes(r), Bytes(16, 0)) << r;
    EXPECT_EQ(cell(r, 0), QString::number(r));
    EXPECT_EQ(cell(r, 1), "");
    EXPECT_EQ(cell(r, 2), "");
  }
  // Leaving the edit opened before Clear does not bring 95 back: preset 5 stays all zero.
  Leave();
  EXPECT_EQ(Record_Bytes(5), Bytes(16, 0));

  // Default rewrites the whole region, so preset 3, zeroed by Clear, is back in its empty form
  // with 0xFF name bytes.
  Press(form->Command_def);
  EXPECT_EQ(cell(1, 1), "88.90000");
  EXPECT_EQ(cell(16, 2), "CCTV9");
  EXPECT_EQ(cell(3, 1), "");
  EXPECT_EQ(Record_Bytes(3), (Bytes{0, 0, 0, 0, 0, 0, 0, 0, F, F, F, F, F, F, F, F}));
  EXPECT_TRUE(boxes.boxes().empty());
}

TEST_F(FmEditor, ReadFetchesFourBlocksAndReplacesAllPresetsAtTheEnd) {
  Fill_Radio_Presets();
  Press(form->Command_read);
  // The label and a zeroed, visible progress bar appear as soon as Read is pressed, before the
  // clock runs.
  EXPECT_EQ(Label(), "Connecting with transceiver. ");
  EXPECT_TRUE(form->ProgressBar1->isVisible());
  EXPECT_EQ(form->ProgressBar1->value(), 0);
  Run_To_End();

  // Five requests, each with two bytes of address and one of length: a 16-byte block at 0x3DF0,
  // then four 0x40-byte blocks that together cover 0x3000 to 0x30FF.
  EXPECT_EQ(radio.units_starting(0x53),
            (std::vector<Unit>{{0x53, 0x3D, 0xF0, 0x10},
                               {0x53, 0x30, 0x00, 0x40},
                               {0x53, 0x30, 0x40, 0x40},
                               {0x53, 0x30, 0x80, 0x40},
                               {0x53, 0x30, 0xC0, 0x40}}));
  EXPECT_EQ(labels, (std::vector<QString>{"Connecting with transceiver. ", "Reading 3 Data Block", "Reading 4 Data Block",
                                          "Reading 5 Data Block", "Read FM Radio parameters in gear. "}));
  // The image now matches the radio byte for byte, and the grid shows the filled presets from the
  // trace above.
  EXPECT_EQ(Region_Bytes(), Radio_Region());
  EXPECT_EQ(cell(1, 1), "90.50000");
  EXPECT_EQ(cell(1, 2), "KKKK");
  EXPECT_EQ(cell(16, 1), "107.50000");
  EXPECT_EQ(form->ProgressBar1->value(), 100);
  ASSERT_EQ(boxes.boxes().size(), 1u);
  EXPECT_EQ(boxes.boxes()[0].text, "Complete reading the data from transceiver.");
  EXPECT_EQ(boxes.boxes()[0].title, "Operate Prompt");
  EXPECT_EQ(panels[2], "RM5120");
  // The port is closed once the session ends.
  EXPECT_FALSE(form->Engine().port_is_open());
}

TEST_F(FmEditor, ReadTakesReplyBytes5To68WhateverTheirHead) {
  Fill_Radio_Presets();
  radio.block_prefix = {0x58};  // 'X', 'X', AH, AL, 0x40: a search for 'X' would start a byte early
  Press(form->Command_read);
  Run_To_End();
  EXPECT_EQ(Region_Bytes(), Radio_Region());
}

TEST_F(FmEditor, FailedReadLeavesImageAndGridAsTheyWere) {
  Fill_Radio_Presets();
  radio.stop_after_replies = 4;  // identification, password block, two data blocks, then silence
  const Bytes region = Region_Bytes();
  Press(form->Command_read);
  Run_To_End();
  // Index 13 of block 3 is preset 5's byte 8, i.e. 'K' + 4, so that reply arrived. Yet the image
  // is unchanged, because presets are replaced only once all four blocks are in.
  EXPECT_EQ(form->Engine().replies().Rx_Block[3][5 + 8], 'K' + 4);  // the second block did arrive
  EXPECT_EQ(Region_Bytes(), region);
  EXPECT_EQ(cell(1, 1), "88.90000");
  EXPECT_EQ(radio.heads, 4);  // the first attempt and three restarts
  ASSERT_EQ(boxes.boxes().size(), 1u);
  EXPECT_EQ(boxes.boxes()[0].text, "Fail connect with transceiver.");
  EXPECT_EQ(boxes.boxes()[0].title, "Operate prompt");
  EXPECT_EQ(Label(), "Communication fault.");
  // The progress bar drops back to 0 on failure.
  EXPECT_EQ(form->ProgressBar1->value(), 0);
}

TEST_F(FmEditor, WriteSendsSixteenFramesFromTheImageAsEachIsBuilt) {
  grid().set_col(1);  // off the number cell, whose leave would store row 1 again
  // Each region byte is set to (row*3 + c) & 0xFF, so neighbouring presets and the defaults all
  // differ from one another.
  for (int row = 768; row <= 783; ++row)
    for (int c = 0; c < 16; ++c) Memory.Radio_Image[row][c] = Cell((row * 3 + c) & 0xFF);
  form->Show_FM();
  Press(form->Command_Write);
  // A preset edited while the write runs goes out with the edit if its frame is still to come.
  Run([&] { return radio.units_starting(0x58).size() == 4; });
  Edit(16, 1, "104.3");
  Leave();
  const Bytes after_edit = Region_Bytes();
  Run_To_End();

  const auto frames = radio.units_starting(0x58);
  ASSERT_EQ(frames.size(), 16u);
  // Each frame is 20 bytes long and addressed 0x30 then 16*k, so frame k carries preset k+1.
  for (int k = 0; k < 16; ++k) {
    EXPECT_EQ(frames[k].size(), 20u);
    EXPECT_EQ(frames[k][1], 0x30);
    EXPECT_EQ(frames[k][2], 16 * k);
  }
  // The radio ends with the image as it stood after the edit, so preset 16's digits 1,0,4 come
  // from 104.3 MHz.
  EXPECT_EQ(Radio_Region(), after_edit);
  EXPECT_EQ(Record_Bytes(16)[1], 0);  // 104.3 MHz
  EXPECT_EQ(Record_Bytes(16)[2], 4);
  // Frames after the first carry the acknowledgement in front of them, in the same tick.
  std::vector<int> lead_acks;
  // An acknowledgement 0x06 directly before a frame head 0x58 in the same millisecond shows the
  // two went out together. Every frame but the first should have one.
  for (size_t i = 1; i < radio.host_bytes.size(); ++i)
    if (radio.host_bytes[i].byte == 0x58 && radio.host_bytes[i - 1].byte == 0x06 &&
        radio.host_bytes[i].at_ms == radio.host_bytes[i - 1].at_ms)
      lead_acks.push_back(int(i));
  EXPECT_EQ(lead_acks.size(), 15u);

  std::vector<QString> expected{"Connecting with transceiver. "};
  for (int n = 1; n <= 15; ++n) expected.push_back(QStringLiteral("Writing  %1  Data Block").arg(n));
  expected.push_back("Complete Written FM parameters ");
  EXPECT_EQ(labels, expected);
  EXPECT_EQ(form->ProgressBar1->value(), 93);
  ASSERT_EQ(boxes.boxes().size(), 1u);
  EXPECT_EQ(boxes.boxes()[0].text, "Complete Written FM parameters to the transceiver.");
  EXPECT_EQ(boxes.boxes()[0].title, "Operate Prompt");
}

TEST_F(FmEditor, WhileASessionRunsOnlyDefaultAndEditsAreAccepted) {
  // Read only starts the session. The clock is never run here, so the form stays busy through
  // every press that follows.
  Press(form->Command_read);
  ASSERT_TRUE(form->Busy());
  const Bytes region = Region_Bytes();
  Press(form->Command_Write);
  Press(form->Command_open);
  Press(form->Command_save);
  Press(form->Command_Clear);
  Press(form->Command_close);
  std::vector<std::pair<QString, QString>> shown;
  for (const Shown_Box& box : boxes.boxes()) shown.emplace_back(box.text, box.title);
  const QString busy = "Read-write operating with transceiver .";
  const QString prompt = "Operate prompt";
  // Write, Open and Save share one busy box, while Clear and Close each have their own. None of
  // them changed the image or closed the form.
  EXPECT_EQ(shown, (std::vector<std::pair<QString, QString>>{
                       {busy, prompt},
                       {busy, prompt},
                       {busy, prompt},
                       {U("Read-write operating，don't clear operate .,"), prompt},
                       {U("Read-write operating，don't close the window. ,"), prompt}}));
  EXPECT_EQ(Region_Bytes(), region);
  EXPECT_TRUE(form->isVisible());

  Press(form->Command_Clear);  // still refused
  Memory.Radio_Image[770][0] = 1;
  // Default is accepted mid-session and resets the byte planted as 1 in preset 3 back to 0.
  Press(form->Command_def);
  EXPECT_EQ(Memory.Radio_Image[770][0], 0);

  // Closed by its title-bar box: warned, closed, and the session ends with it.
  boxes.clear();
  // A close through the title bar is not refused. It shows a box, closes the form, ends the
  // session and closes the port.
  form->close();
  ASSERT_EQ(boxes.boxes().size(), 1u);
  EXPECT_EQ(boxes.boxes()[0].text, U("Read-write operating，don't close the window.,"));
  EXPECT_FALSE(form->Busy());
  EXPECT_FALSE(form->Engine().port_is_open());
  const size_t sent = radio.host_bytes.size();
  // Twenty seconds of clock send nothing more, so nothing of the ended session keeps running.
  clock.advance(20000);
  EXPECT_EQ(radio.host_bytes.size(), sent);
}

TEST_F(FmEditor, PortAndPasswordFailuresStopWithTheirBoxes) {
  Link_Setup.Comm_Port = 7;  // no device
  Press(form->Command_read);
  ASSERT_EQ(boxes.boxes().size(), 1u);
  EXPECT_EQ(boxes.boxes()[0].text, U("Communication port is error, please setting right communication port . ！"));
  EXPECT_EQ(boxes.boxes()[0].title, "Operate prompt");
  EXPECT_FALSE(form->ProgressBar1->isVisible());
  EXPECT_EQ(Label(), "");
  // A port failure stops before any session starts: no progress bar, no label, not busy.
  EXPECT_FALSE(form->Busy());

  Link_Setup.Comm_Port = 5;
  Fill_Radio_Presets();
  // With these passwords set on the radio and the password box empty, the read stops with the
  // password box and leaves the image alone.
  radio.set_passwords("123456", "654321");
  boxes.clear();
  const Bytes region = Region_Bytes();
  Press(form->Command_read);
  Run_To_End();
  ASSERT_EQ(boxes.boxes().size(), 1u);
  EXPECT_EQ(boxes.boxes()[0].text, "PassWord Error, Reading Stop");
  EXPECT_EQ(Region_Bytes(), region);

  // The typed second password opens the radio.
  QTest::keyClicks(form->Text_PassWord, " 654321 ");
  // Eight asterisks, the blanks included, yet the read that follows succeeds, so the surrounding
  // blanks do not get in its way.
  EXPECT_EQ(form->Text_PassWord->displayText(), "********") << "each character shows as '*'";
  boxes.clear();
  Press(form->Command_read);
  Run_To_End();
  EXPECT_EQ(boxes.boxes()[0].text, "Complete reading the data from transceiver.");
  EXPECT_EQ(Region_Bytes(), Radio_Region());
}

// Inside the main window, opened through the catalogue as the hidden menu entry would.
TEST_F(FmEditor, InTheMainWindowItOpensSizedAndClosesTheFileDialogs) {
  // The fixture's form is released so that only the main window's frm_FM exists.
  form.reset();
  QStringList log;
  // Every catalogue entry other than frm_FM is swapped for a probe window that logs its load and
  // unload, so the file dialogs can be seen opening and closing.
  Window_Lookup lookup = [&log](const QString& name) -> std::optional<Window_Entry> {
    std::optional<Window_Entry> entry = Window_Catalogue(name);
    if (entry && name != "frm_FM") entry->make = [&log, name] { return new Probe_Window(name, log); };
    return entry;
  };
  MDImain main(Main_Window_Setup{{19200, 12000}, lookup});
  // The menu entry starts hidden, so it is enabled and triggered directly.
  EXPECT_FALSE(main.fm_chann_edit->isVisible());
  main.fm_chann_edit->setEnabled(true);
  main.fm_chann_edit->trigger();
  auto* fm = qobject_cast<frm_FM*>(Find_Window("frm_FM"));
  ASSERT_NE(fm, nullptr);
  EXPECT_EQ(Find_Window("frm_chann"), nullptr);

  QWidget* frame = Window_Frame(fm);
  // Sizes are in twips and are checked in pixels to within one. The frame is the main window's
  // width over 1.8 and height over 1.5, centred across, with two thirds of the free height above
  // it.
  const int width = int(main.Width() / 1.8), height = int(main.Height() / 1.5);
  EXPECT_NEAR(frame->width(), Twips_To_Pixels(width), 1);
  EXPECT_NEAR(frame->height(), Twips_To_Pixels(height), 1);
  EXPECT_NEAR(frame->x(), Twips_To_Pixels((main.ScaleWidth() - width) / 2), 1);
  EXPECT_NEAR(frame->y(), Twips_To_Pixels(int((main.ScaleHeight() - height) / 1.5)), 1);
  EXPECT_NEAR(fm->MSF_Chann->width(), fm->width() / 2.25, 1);

  log.clear();
  QTest::mouseClick(fm->Command_open, Qt::LeftButton);
  QTest::mouseClick(fm->Command_open, Qt::LeftButton);  // opened afresh
  QTest::mouseClick(fm->Command_save, Qt::LeftButton);
  // A second Open unloads the open dialog and loads it again, while Save loads its own dialog
  // beside it.
  EXPECT_EQ(log, QStringList({"load Form_open_chann", "unload Form_open_chann", "load Form_open_chann",
                              "load Form_save_chann"}));
  QTest::mouseClick(fm->Command_close, Qt::LeftButton);
  // Once closed windows are deleted, the FM window and both file dialogs are gone.
  Delete_Closed_Windows();
  EXPECT_EQ(Find_Window("frm_FM"), nullptr);
  EXPECT_EQ(Find_Window("Form_open_chann"), nullptr);
  EXPECT_EQ(Find_Window("Form_save_chann"), nullptr);
}

}  // namespace
