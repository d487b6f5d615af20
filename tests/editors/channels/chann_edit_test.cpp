#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTableWidget>
#include <QTest>

#include "editors/channels/chann_codec.h"
#include "editors/channels/frm_chann.h"
#include "image/radio_memory.h"
#include "platform/grid.h"
#include "platform/message_box.h"
#include "tests/support/program_state_fixture.h"

namespace {

using Bytes = std::vector<int>;

Bytes Record_Bytes(int image_row, int first = 0, int last = 15) {
  Bytes bytes;
  for (int c = first; c <= last; ++c) bytes.push_back(Memory.Radio_Image[image_row][c]);
  return bytes;
}

// The channel editor as the user meets it after start-up, with boxes recorded.
class ChannEdit : public Program_State_Fixture {
 protected:
  void SetUp() override {
    form = std::make_unique<frm_chann>();
    form->show();
    form->Form_Activate();
  }

  Grid& grid() const { return *form->MSF_Chann; }
  QString cell(int r, int c) const { return grid().cell_text(r, c); }

  void Click(int r, int c) {
    auto* table = static_cast<QTableWidget*>(grid().focusProxy());
    table->scrollTo(table->model()->index(r - 1, c));
    QWidget* view = grid().viewport();
    QTest::mouseClick(view, Qt::LeftButton, {}, view->mapFrom(form.get(), grid().cell_rect(r, c).center()));
    ASSERT_EQ(grid().row(), r);
    ASSERT_EQ(grid().col(), c);
  }
  // Typed into whichever editor the click opened.
  void Type(const QString& text) {
    QWidget* editor = form->Text_Edit->isVisible() ? static_cast<QWidget*>(form->Text_Edit) : form->Combo_edit;
    QTest::keyClicks(editor, text);
  }
  void Clear_Text() {
    ASSERT_TRUE(form->Text_Edit->isVisible());
    form->Text_Edit->selectAll();
    QTest::keyClick(form->Text_Edit, Qt::Key_Backspace);
  }
  void Enter() {
    QWidget* editor = form->Text_Edit->isVisible() ? static_cast<QWidget*>(form->Text_Edit) : form->Combo_edit;
    QTest::keyClick(editor, Qt::Key_Return);
  }
  // A pick from the open list, as the list box reports one.
  void Pick(int index) {
    ASSERT_TRUE(form->Combo_edit->isVisible());
    form->Combo_edit->setCurrentIndex(index);
    emit form->Combo_edit->activated(index);
  }
  void Pick(const QString& entry) { Pick(form->Combo_edit->findText(entry)); }
  // Leaves the edited cell by clicking the channel number of another row.
  void Leave() { Click(grid().row() == 150 ? 151 : 150, Col_Number); }

  std::vector<QString> Box_Texts() const {
    std::vector<QString> texts;
    for (const Shown_Box& box : boxes.boxes()) texts.push_back(box.text);
    return texts;
  }

  Box_Recorder boxes;
  std::unique_ptr<frm_chann> form;
};

const Bytes Empty16(16, 0xFF);
const Bytes New_Options{0, 0, 0, 0, 0, 0, 0, 4};

TEST_F(ChannEdit, TypingAReceiveFrequencyIntoAnEmptyRowMakesAChannel) {
  Memory.Radio_Image[266][0] = 'Q';  // a stale name behind the missing channel 10
  Click(11, Col_Rx_Freq);
  Type("145.125");
  Leave();
  EXPECT_EQ(Record_Bytes(10), (Bytes{0x00, 0x25, 0x51, 0x14, 0x00, 0x25, 0x51, 0x14, 0, 0, 0, 0, 0, 0, 0, 4}));
  EXPECT_EQ(Record_Bytes(266), Empty16);
  EXPECT_EQ(cell(11, Col_Band), "VHF/UHF ");
  EXPECT_EQ(cell(11, Col_Rx_Freq), "145.12500");
  EXPECT_EQ(cell(11, Col_Tx_Freq), "145.12500");
  EXPECT_EQ(cell(11, Col_Scan_Add), "ON");
  EXPECT_TRUE(boxes.boxes().empty());
  EXPECT_FALSE(form->Text_Edit->isVisible());
}

TEST_F(ChannEdit, EnterNormalisesAndStoresAsLeavingDoes) {
  Click(11, Col_Rx_Freq);
  Type("145");
  Enter();
  EXPECT_EQ(cell(11, Col_Rx_Freq), "145.00000");
  EXPECT_EQ(Record_Bytes(10, 0, 7), (Bytes{0x00, 0x00, 0x50, 0x14, 0x00, 0x00, 0x50, 0x14}));
  EXPECT_EQ(Record_Bytes(10, 8, 15), New_Options);
  // The transmit cell is open next.
  EXPECT_EQ(grid().col(), Col_Tx_Freq);
  EXPECT_TRUE(form->Text_Edit->isVisible());
  EXPECT_EQ(form->Text_Edit->text(), "145.00000");

  Click(12, Col_Rx_Freq);
  Type("145");
  Leave();
  EXPECT_EQ(Record_Bytes(11), Record_Bytes(10));
}

TEST_F(ChannEdit, ANewReceiveFrequencyBecomesTheTransmitFrequency) {
  Click(1, Col_Tx_Freq);
  Clear_Text();
  Type("160");
  Leave();
  ASSERT_EQ(cell(1, Col_Tx_Freq), "160.00000");
  Click(1, Col_Rx_Freq);
  Clear_Text();
  Type("150");
  Leave();
  EXPECT_EQ(cell(1, Col_Rx_Freq), "150.00000");
  EXPECT_EQ(cell(1, Col_Tx_Freq), "150.00000");
}

TEST_F(ChannEdit, ReceiveFrequencyOutsideEveryBand) {
  // Empty row: a new channel at the band-A reset frequency.
  Click(11, Col_Rx_Freq);
  Type("1000");
  Leave();
  EXPECT_EQ(Box_Texts(), std::vector<QString>{"Over the range of receive frequency ."});
  EXPECT_EQ(boxes.boxes()[0].title, "Operate prompt");
  EXPECT_EQ(cell(11, Col_Rx_Freq), "136.00000");
  EXPECT_EQ(Record_Bytes(10, 0, 7), (Bytes{0x00, 0x00, 0x60, 0x13, 0x00, 0x00, 0x60, 0x13}));
  EXPECT_EQ(Record_Bytes(10, 8, 15), New_Options);

  // An existing channel keeps its transmit frequency, options and name.
  Memory.Radio_Image[259][0] = 'A';
  const Bytes before = Record_Bytes(3);
  Click(4, Col_Rx_Freq);
  Clear_Text();
  Type("1000");
  Leave();
  EXPECT_EQ(Record_Bytes(3, 0, 3), (Bytes{0x00, 0x00, 0x60, 0x13}));
  EXPECT_EQ(Record_Bytes(3, 4, 15), Bytes(before.begin() + 4, before.end()));
  EXPECT_EQ(Memory.Radio_Image[259][0], 'A');
}

// Enter used to reset an existing channel's options and erase its name here.
TEST_F(ChannEdit, EnterOutsideEveryBandKeepsAnExistingChannelsOptionsAndName) {
  Memory.Radio_Image[259][0] = 'A';
  const Bytes options = Record_Bytes(3, 8, 15);
  Click(4, Col_Rx_Freq);
  Clear_Text();
  Type("1000");
  Enter();
  EXPECT_EQ(Box_Texts(), std::vector<QString>{"Over the range of receive frequency ."});
  EXPECT_EQ(Record_Bytes(3, 8, 15), options);
  EXPECT_EQ(Memory.Radio_Image[259][0], 'A');
  // The commit that follows stores the reset frequency both ways.
  EXPECT_EQ(Record_Bytes(3, 0, 7), (Bytes{0x00, 0x00, 0x60, 0x13, 0x00, 0x00, 0x60, 0x13}));

  // A row without channel still becomes a new one.
  Click(11, Col_Rx_Freq);
  Type("1000");
  Enter();
  EXPECT_EQ(Record_Bytes(10, 0, 7), (Bytes{0x00, 0x00, 0x60, 0x13, 0x00, 0x00, 0x60, 0x13}));
  EXPECT_EQ(Record_Bytes(10, 8, 15), New_Options);
}

TEST_F(ChannEdit, EmptyingFrequencies) {
  Memory.Radio_Image[256][0] = 'A';
  Click(1, Col_Rx_Freq);
  Clear_Text();
  Leave();
  EXPECT_EQ(Record_Bytes(0), Empty16);
  EXPECT_EQ(Record_Bytes(256), Empty16);
  EXPECT_EQ(cell(1, Col_Band), "");

  Click(2, Col_Tx_Freq);
  Clear_Text();
  Leave();
  EXPECT_EQ(Record_Bytes(1, 4, 7), Bytes(4, 0xFF));
  EXPECT_EQ(Record_Bytes(1, 10, 11), Bytes(2, 0xFF));
  EXPECT_EQ(Record_Bytes(1, 0, 3), (Bytes{0x00, 0x00, 0x61, 0x13}));
  EXPECT_EQ(cell(2, Col_Tx_Tone), "");
  EXPECT_TRUE(boxes.boxes().empty());
}

TEST_F(ChannEdit, TransmitFrequencyChecks) {
  // No receive frequency yet: refused, nothing stored, by Enter and by leaving alike.
  const Image_Table before = Memory.Radio_Image;
  Click(11, Col_Tx_Freq);
  Type("145");
  Leave();
  Click(12, Col_Tx_Freq);
  Type("145");
  Enter();
  EXPECT_EQ(Box_Texts(), std::vector<QString>(2, "Please input the receive frequency in advance."));
  EXPECT_EQ(Memory.Radio_Image, before);

  // Outside every band: the reset text, and the transmit tone off.
  boxes.clear();
  Click(1, Col_Tx_Freq);
  Clear_Text();
  Type("900");
  Leave();
  Click(2, Col_Tx_Freq);
  Clear_Text();
  Type("900");
  Enter();
  EXPECT_EQ(Box_Texts(), std::vector<QString>(2, "Over the range of transmit frequency ."));
  for (int row : {0, 1}) {
    EXPECT_EQ(Record_Bytes(row, 4, 7), (Bytes{0x00, 0x00, 0x60, 0x13})) << row;
    EXPECT_EQ(Record_Bytes(row, 10, 11), Bytes(2, 0xFF)) << row;
  }
  EXPECT_EQ(cell(1, Col_Tx_Tone), "OFF");
}

TEST_F(ChannEdit, TonePicksAndTypedTones) {
  const struct {
    const char* name;
    int col;
    QString pick;   // an entry picked, or empty
    QString typed;  // else a text typed
    Bytes rx, tx;   // bytes 8, 9 and 10, 11 afterwards
    const char* shown;
  } cases[] = {
      {"pick 67.0", Col_Rx_Tone, "67.0", "", {0x9E, 0x02}, {0x9E, 0x02}, "67.0"},
      {"pick D023N", Col_Rx_Tone, "D023N", "", {0x01, 0x00}, {0x01, 0x00}, "D023N"},
      {"pick OFF", Col_Rx_Tone, "OFF", "", {0x00, 0x00}, {0x00, 0x00}, "OFF"},
      {"pick sent tone", Col_Tx_Tone, "D754I", "", {0xE8, 0x03}, {0xD2, 0x00}, "D754I"},
      {"typed 88.5", Col_Rx_Tone, "", "88.5", {0x75, 0x03}, {0x75, 0x03}, "88.5"},
      {"typed 100", Col_Rx_Tone, "", "100", {0xE8, 0x03}, {0xE8, 0x03}, "100.0"},
      {"typed 76.75 rounds as a whole", Col_Rx_Tone, "", "76.75", {0x00, 0x03}, {0x00, 0x03}, "76.8"},
      {"typed 55", Col_Rx_Tone, "", "55", {0xE8, 0x03}, {0xE8, 0x03}, "100.0"},
      {"typed 300", Col_Tx_Tone, "", "300", {0xE8, 0x03}, {0xE8, 0x03}, "100.0"},
      {"typed d023n", Col_Rx_Tone, "", "d023n", {0x01, 0x00}, {0x01, 0x00}, "D023N"},
      {"typed sent 123.4", Col_Tx_Tone, "", "123.4", {0xE8, 0x03}, {0xD2, 0x04}, "123.4"},
  };
  for (const auto& c : cases) {
    Radio_Memory_Reset(Memory);
    form->Form_Activate();
    Click(2, c.col);  // channel 1: tone 100.0 both ways
    if (!c.pick.isEmpty()) Pick(c.pick);
    else Type(c.typed);
    Leave();
    EXPECT_EQ(Record_Bytes(1, 8, 9), c.rx) << c.name;
    EXPECT_EQ(Record_Bytes(1, 10, 11), c.tx) << c.name;
    EXPECT_EQ(cell(2, c.col).trimmed(), c.shown) << c.name;
  }
}

TEST_F(ChannEdit, ToneListsTakeOnlyToneKeysAndTheOtherListsNoTyping) {
  Click(2, Col_Rx_Tone);
  QTest::keyClicks(form->Combo_edit, "1x0b0.");
  QTest::keyClick(form->Combo_edit, Qt::Key_Backspace);
  EXPECT_EQ(form->Combo_edit->text(), "100.");
  Click(2, Col_Power);
  QTest::keyClicks(form->Combo_edit, "LOW");
  EXPECT_EQ(form->Combo_edit->text(), "HIGH");
  Click(2, Col_Band);
  QTest::keyClicks(form->Combo_edit, "x");
  EXPECT_EQ(form->Combo_edit->text(), "VHF/UHF ");
  Leave();
  EXPECT_EQ(cell(2, Col_Band), "VHF/UHF ");
  EXPECT_EQ(cell(2, Col_Power), "HIGH");
}

TEST_F(ChannEdit, OptionPicksStoreAtOnce) {
  Memory.Radio_Image[1][14] = 0xF0;
  Memory.Radio_Image[1][15] = 0x04;
  form->Form_Activate();
  Click(2, Col_Power);
  Pick("LOW");
  EXPECT_EQ(Memory.Radio_Image[1][14], 0xF1);  // before the cell is left
  Click(2, Col_Narrow);
  Pick("N");
  Click(2, Col_Scan_Add);
  Pick("OFF");
  Click(2, Col_Sig_Code);
  Pick("15");
  Leave();
  EXPECT_EQ(Memory.Radio_Image[1][15], 0x40);
  EXPECT_EQ(Memory.Radio_Image[1][12], 14);
  EXPECT_EQ(cell(2, Col_Power), "LOW");
  EXPECT_EQ(cell(2, Col_Sig_Code), "15");
}

TEST_F(ChannEdit, ListsOpenOnlyOverAChannel) {
  Click(11, Col_Power);
  EXPECT_FALSE(form->Combo_edit->isVisible());
  Click(11, Col_Band);
  ASSERT_TRUE(form->Combo_edit->isVisible());
  Pick("VHF/UHF");
  Click(11, Col_Power);  // the picked band opens the option lists
  EXPECT_TRUE(form->Combo_edit->isVisible());
  Click(11, Col_Tx_Tone);  // but not the sent tone without receive frequency
  EXPECT_FALSE(form->Combo_edit->isVisible());
  EXPECT_FALSE(form->Text_Edit->isVisible());
}

TEST_F(ChannEdit, Names) {
  Click(1, Col_Name);
  Type("ab-12");
  Leave();
  EXPECT_EQ(cell(1, Col_Name), "AB-12");
  EXPECT_EQ(Record_Bytes(256, 0, 7), (Bytes{0x41, 0x42, 0xFF, 0x31, 0x32, 0xFF, 0xFF, 0xFF}));
  form->Form_Activate();
  EXPECT_EQ(cell(1, Col_Name), "AB12");

  Click(2, Col_Name);
  Type("abcdefghij");
  Leave();
  ASSERT_EQ(boxes.boxes().size(), 1u);
  EXPECT_EQ(boxes.boxes()[0].title, "Operate Prompt");
  EXPECT_EQ(cell(2, Col_Name), "ABCDEFGH");

  Click(11, Col_Name);  // no channel: no name
  Type("xy");
  Leave();
  EXPECT_EQ(cell(11, Col_Name), "");
  EXPECT_EQ(Record_Bytes(266), Empty16);

  // Enter hides the editor and stores nothing; leaving stores the typed name.
  Click(3, Col_Name);
  Type("q1");
  Enter();
  EXPECT_FALSE(form->Text_Edit->isVisible());
  EXPECT_EQ(Memory.Radio_Image[258][0], 0xFF);
  Leave();
  EXPECT_EQ(Record_Bytes(258, 0, 1), (Bytes{'Q', '1'}));
}

TEST_F(ChannEdit, EnterMovesOn) {
  // Empty transmit cell of an empty row: to the band cell of the next row, but never past 200.
  Click(11, Col_Tx_Freq);
  Enter();
  EXPECT_EQ(grid().row(), 12);
  EXPECT_EQ(grid().col(), Col_Band);
  EXPECT_TRUE(form->Combo_edit->isVisible());
  for (int c = 0; c < 16; ++c) Memory.Radio_Image[199][c] = 0xFF;
  form->Form_Activate();
  Click(200, Col_Tx_Freq);
  Enter();
  EXPECT_EQ(grid().row(), 200);
  EXPECT_EQ(grid().col(), Col_Band);

  // Through the lists of a channel up to its name.
  Click(1, Col_Mute);
  Pick("OR");
  Enter();
  EXPECT_EQ(grid().col(), Col_Scr);
  EXPECT_EQ(cell(1, Col_Mute), "OR");
  EXPECT_EQ(Memory.Radio_Image[0][13] >> 4, 2);
  Enter();
  EXPECT_EQ(grid().col(), Col_Name);
  EXPECT_TRUE(form->Text_Edit->isVisible());
  // A transmit frequency confirmed goes on to the receive tone.
  Click(1, Col_Tx_Freq);
  Enter();
  EXPECT_EQ(grid().col(), Col_Rx_Tone);
}

// Leaving a cell used to commit whatever the editors held, even without an editor on it.
TEST_F(ChannEdit, MovingWithTheKeyboardOrRefreshingChangesNoByte) {
  Memory.Radio_Image[256][0] = 'A';
  form->Form_Activate();
  const Image_Table before = Memory.Radio_Image;
  Click(1, Col_Number);
  QWidget* table = grid().focusProxy();
  for (int i = 0; i < 15; ++i) QTest::keyClick(table, Qt::Key_Right);
  EXPECT_EQ(grid().col(), Col_Name);
  QTest::keyClick(table, Qt::Key_Down);
  for (int i = 0; i < 13; ++i) QTest::keyClick(table, Qt::Key_Left);
  EXPECT_EQ(grid().col(), Col_Rx_Freq);
  QTest::keyClick(table, Qt::Key_Up);
  EXPECT_EQ(Memory.Radio_Image, before);

  // Activation with the current cell on a frequency.
  form->Form_Activate();
  EXPECT_EQ(Memory.Radio_Image, before);
  EXPECT_EQ(cell(1, Col_Name), "A");
  EXPECT_TRUE(boxes.boxes().empty());
}

// A receive frequency clicked and left unchanged used to be copied over the transmit one.
TEST_F(ChannEdit, AnUnchangedCellIsNotStoredAgain) {
  Click(1, Col_Tx_Freq);
  Clear_Text();
  Type("160");
  Leave();
  const Image_Table before = Memory.Radio_Image;
  Click(1, Col_Rx_Freq);
  Leave();
  Click(1, Col_Rx_Freq);
  Enter();
  Leave();
  EXPECT_EQ(Memory.Radio_Image, before);
  EXPECT_EQ(cell(1, Col_Tx_Freq), "160.00000");

  // Enter on an unchanged receive frequency stores nothing, so the grid must not show what
  // Enter filled in: a channel without transmit frequency keeps showing none, and a reset
  // receive text that equals the stored one keeps the transmit tone shown.
  for (int b = 4; b <= 7; ++b) Memory.Radio_Image[1][b] = 0xFF;
  form->Form_Activate();
  const Image_Table without_tx = Memory.Radio_Image;
  Click(2, Col_Rx_Freq);
  Enter();
  Leave();
  EXPECT_EQ(Memory.Radio_Image, without_tx);
  EXPECT_EQ(cell(2, Col_Tx_Freq), "");

  Click(1, Col_Rx_Freq);
  Clear_Text();
  Type("1000");
  Leave();  // now 136.00000
  const Image_Table reset = Memory.Radio_Image;
  const QString tone = cell(1, Col_Tx_Tone);
  Click(1, Col_Rx_Freq);
  Clear_Text();
  Type("1000");
  Enter();
  Leave();
  EXPECT_EQ(Memory.Radio_Image, reset);
  EXPECT_EQ(cell(1, Col_Tx_Tone), tone);
}

TEST_F(ChannEdit, ActivationCommitsATypedCell) {
  Click(11, Col_Rx_Freq);
  Type("438");
  form->Form_Activate();
  EXPECT_EQ(Record_Bytes(10, 0, 3), (Bytes{0x00, 0x00, 0x80, 0x43}));
  EXPECT_EQ(cell(11, Col_Rx_Freq), "438.00000");
  EXPECT_FALSE(form->Text_Edit->isVisible());
}

}  // namespace
