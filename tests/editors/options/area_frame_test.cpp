/*
 * Tests the two area frames of frm_option, which between them show four frequency areas: option
 * buttons C and D switch Frame_A and Frame_B to areas C and D, and A and B switch them back. Each
 * area keeps its eight frequency digits and six offset digits in one image row, and its tones and
 * settings in another (area A uses rows 240 and 241). A frequency is stored only when its box is
 * left, after it is normalised and checked against the band. A list pick is written into the shown
 * area at once. SetUp builds a fresh form, so areas A and B are already shown and stored back when
 * each test body starts.
 */
#include <gtest/gtest.h>

#include <QRadioButton>

#include "image/option_region.h"
#include "tests/editors/options/option_fixture.h"
#include "tests/support/program_state_fixture.h"

namespace {

// Each test gets a new form and the two frames it holds; the recorder collects the prompts the
// form raises, so a test can assert that there were none, or check their text and title.
class AreaFrame : public Program_State_Fixture {
 protected:
  void SetUp() override {
    form = std::make_unique<frm_option>();
    a = form->Frame_A;
    b = form->Frame_B;
  }
  // Each frequency digit is one byte, as the expected arrays show: area A's 136.02500 reads back
  // as 1,3,6,0,2,5,0,0.
  std::array<int, 8> Freq_Digits(int area) const {
    std::array<int, 8> out{};
    for (int c = 0; c < 8; ++c) out[c] = Memory.Radio_Image[Area_Freq_Row(area)][c];
    return out;
  }
  // The offset digits follow in columns 8 to 13 of the same row, so area A's 10.650MHZ reads back
  // as 0,1,0,6,5,0.
  std::array<int, 6> Offset_Bytes(int area) const {
    std::array<int, 6> out{};
    for (int c = 0; c < 6; ++c) out[c] = Memory.Radio_Image[Area_Freq_Row(area)][8 + c];
    return out;
  }
  // The box has to be left as well, because the frequency is stored on leaving and not while it is
  // typed.
  void Type_Frequency(Area_Frame* frame, const QString& text) {
    Retype(frame->Text_Freq, text);
    Leave(frame->Text_Freq);
  }

  Box_Recorder boxes;
  std::unique_ptr<frm_option> form;
  Area_Frame* a;
  Area_Frame* b;
};

// Area C's offset still holds 0,1,0,6,5,5, while the shown area A now holds 0,1,0,6,5,0. Showing
// an area snaps its offset to the nearest list item and writes that item's digits back.
TEST_F(AreaFrame, DefaultsAsShownAndTheOffsetsMovedToAnItem) {
  EXPECT_EQ(a->title(), "A Frequency model parameters");
  EXPECT_EQ(b->title(), "B Frequency model parameters");
  EXPECT_EQ(a->Text_Freq->text(), "136.02500");
  EXPECT_EQ(a->Combo_Offset->text(), "10.650MHZ");
  EXPECT_EQ(Offset_Bytes(0), (std::array<int, 6>{0, 1, 0, 6, 5, 0}));
  const std::pair<Cell_List_Box*, const char*> shown[] = {
      {a->Combo_r_ctdcs, "OFF"}, {a->Combo_t_ctdcs, "OFF"}, {a->Combo_S_info, "1"},     {a->Combo_Spmute, "QT/DQT"},
      {a->Combo_Optsig, "OFF"},  {a->Combo_Scr, "OFF"},     {a->Combo_wn, "WIDE"},      {a->Combo_txp, "HIGH"},
      {a->Combo_sft_d, "OFF"},   {a->Combo_step, "2.50 KHZ"},
  };
  for (const auto& [list, text] : shown) EXPECT_EQ(list->text(), text) << list->objectName().toStdString();
  EXPECT_EQ(b->Text_Freq->text(), "245.62500");
  EXPECT_EQ(b->Combo_Offset->text(), "01.600MHZ");
  EXPECT_EQ(Offset_Bytes(1), (std::array<int, 6>{0, 0, 1, 6, 0, 0}));
  EXPECT_EQ(b->Combo_S_info->text(), "15");
  // Areas C and D are not shown yet, so their offsets keep the default digits.
  EXPECT_EQ(Offset_Bytes(2), (std::array<int, 6>{0, 1, 0, 6, 5, 5}));
  EXPECT_EQ(Memory.Radio_Image[241][12], 255);  // bytes without a control stay as they are
}

// Switching areas changes the frame's title and rereads the image. A later pick goes to the row of
// the area now shown: D's byte at row 247 changes and B's at row 243 does not.
TEST_F(AreaFrame, OptionButtonsChooseTheArea) {
  form->findChild<QRadioButton*>("Option_Select_C")->click();
  EXPECT_EQ(a->title(), "C Frequency model parameters");
  EXPECT_EQ(a->Shown_Area(), 2);
  EXPECT_EQ(a->Text_Freq->text(), "350.02500");
  form->findChild<QRadioButton*>("Option_Select_D")->click();
  EXPECT_EQ(b->title(), "D Frequency model parameters");
  EXPECT_EQ(b->Text_Freq->text(), "460.62500");
  Pick(b->Combo_wn, 1);
  EXPECT_EQ(Memory.Radio_Image[247][8], 1);
  EXPECT_EQ(Memory.Radio_Image[243][8], 0);
  form->findChild<QRadioButton*>("Option_Select_B")->click();
  EXPECT_EQ(b->title(), "B Frequency model parameters");
  EXPECT_EQ(b->Combo_wn->text(), "WIDE");
}

// Area A was left before the switch to C, so 145.005 is stored into A and C's digits stay as they
// were. Switching back shows the stored value padded to five decimals.
TEST_F(AreaFrame, AFrequencyIsStoredIntoTheAreaShownWhenItsBoxIsLeft) {
  Retype(a->Text_Freq, QStringLiteral("145.005"));
  EXPECT_EQ(Freq_Digits(0), (std::array<int, 8>{1, 3, 6, 0, 2, 5, 0, 0}));  // nothing before leaving
  Leave(a->Text_Freq);
  form->findChild<QRadioButton*>("Option_Select_C")->click();
  EXPECT_EQ(Freq_Digits(0), (std::array<int, 8>{1, 4, 5, 0, 0, 5, 0, 0}));
  EXPECT_EQ(Freq_Digits(2), (std::array<int, 8>{3, 5, 0, 0, 2, 5, 0, 0}));
  form->findChild<QRadioButton*>("Option_Select_A")->click();
  EXPECT_EQ(a->Text_Freq->text(), "145.00500");
  EXPECT_TRUE(boxes.boxes().empty());
}

// Band_A_Low is lowered so that 87.5 passes the band check. The shown text is padded to three
// whole digits and five decimals, and 173.99999 rounds up to 174.00000 in both the text and the
// stored digits.
TEST_F(AreaFrame, TypedFrequenciesAreNormalised) {
  Memory.Band_A_Low = 80;  // a band that takes 87.5
  struct Case {
    const char* typed;
    const char* shown;
    std::array<int, 8> digits;
  };
  const Case cases[] = {
      {"136", "136.00000", {1, 3, 6, 0, 0, 0, 0, 0}},
      {"87.5", "087.50000", {0, 8, 7, 5, 0, 0, 0, 0}},
      {"136.01875", "136.01875", {1, 3, 6, 0, 1, 8, 7, 5}},
      {"173.99999", "174.00000", {1, 7, 4, 0, 0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    Type_Frequency(a, QString::fromLatin1(c.typed));
    EXPECT_EQ(a->Text_Freq->text(), c.shown) << c.typed;
    EXPECT_EQ(Freq_Digits(0), c.digits) << c.typed;
  }
  EXPECT_TRUE(boxes.boxes().empty());
}

// A value that passed the band check but would round to the band's edge or past it is pulled back
// to 174.99975 or 270.99975. Leaving the box a second time must not move it again.
TEST_F(AreaFrame, AFrequencyThatPassedTheBandCheckIsStoredInsideTheBand) {
  struct Case {
    const char* typed;
    const char* shown;
    std::array<int, 8> digits;
  };
  const Case cases[] = {
      {"174.9999", "174.99975", {1, 7, 4, 9, 9, 9, 7, 5}},   // band A ends below 175
      {"270.99999", "270.99975", {2, 7, 0, 9, 9, 9, 7, 5}},  // band B ends below 271
      {"174.99985", "174.99975", {1, 7, 4, 9, 9, 9, 7, 5}},  // the nearest point is inside already
  };
  for (const Case& c : cases) {
    Type_Frequency(a, QString::fromLatin1(c.typed));
    EXPECT_EQ(a->Text_Freq->text(), c.shown) << c.typed;
    EXPECT_EQ(Freq_Digits(0), c.digits) << c.typed;
    // The next visit keeps it.
    Leave(a->Text_Freq);
    EXPECT_EQ(Freq_Digits(0), c.digits) << c.typed;
  }
  EXPECT_TRUE(boxes.boxes().empty());
}

// Only digits get in, and a '.' only after at least one digit. Once the text has nine characters,
// a digit is ignored, but a '.' raises the range prompt and empties the box while the stored
// digits stay at 136.025.
TEST_F(AreaFrame, FrequencyKeysAndTheLengthCheck) {
  Retype(a->Text_Freq, QString());
  QTest::keyClicks(a->Text_Freq, ".14a5.005-");
  EXPECT_EQ(a->Text_Freq->text(), "145.005");  // "." into an empty box, letters and signs refused
  QTest::keyClicks(a->Text_Freq, "00");
  EXPECT_EQ(a->Text_Freq->text(), "145.00500");
  QTest::keyClick(a->Text_Freq, '7');
  EXPECT_EQ(a->Text_Freq->text(), "145.00500");  // nine characters: digits stop
  QTest::keyClick(a->Text_Freq, '.');
  EXPECT_EQ(Box_Texts(boxes), QStringList{"Over the range of  frequency ."});
  EXPECT_EQ(boxes.boxes()[0].title, "Operate prompt");
  EXPECT_EQ(a->Text_Freq->text(), "");
  EXPECT_EQ(Freq_Digits(0), (std::array<int, 8>{1, 3, 6, 0, 2, 5, 0, 0}));
  // After the box is emptied, typing works as usual again.
  QTest::keyClick(a->Text_Freq, Qt::Key_Backspace);
  QTest::keyClicks(a->Text_Freq, "4");
  EXPECT_EQ(a->Text_Freq->text(), "4");
}

// A value outside every band raises the Chinese prompt; the box then shows the stored digits
// again, and those digits are unchanged.
TEST_F(AreaFrame, AnOutOfBandFrequencyGivesWayToTheStoredOne) {
  Type_Frequency(a, QStringLiteral("600"));
  ASSERT_EQ(boxes.boxes().size(), 1u);
  EXPECT_EQ(boxes.boxes()[0].text, QString::fromUtf8("当前工作频率超出范围 ！"));
  EXPECT_EQ(boxes.boxes()[0].title, QString::fromUtf8("操作提示"));
  EXPECT_EQ(a->Text_Freq->text(), "136.02500");
  EXPECT_EQ(Freq_Digits(0), (std::array<int, 8>{1, 3, 6, 0, 2, 5, 0, 0}));

  // Leaving an emptied box is out of band too; an area without a valid frequency takes band A's edge.
  for (int c = 0; c < 8; ++c) Memory.Radio_Image[240][c] = 255;
  // All eight digits of row 240 are set to 255, so leaving the empty box both shows and stores
  // 136.02500.
  Type_Frequency(a, QString());
  EXPECT_EQ(boxes.boxes().size(), 2u);
  EXPECT_EQ(a->Text_Freq->text(), "136.02500");
  EXPECT_EQ(Freq_Digits(0), (std::array<int, 8>{1, 3, 6, 0, 2, 5, 0, 0}));

  // The message is Chinese in both languages.
  Language.Lang_Chinese = 1;
  Type_Frequency(a, QStringLiteral("99"));
  Language.Lang_Chinese = 0;
  EXPECT_EQ(boxes.boxes().back().text, QString::fromUtf8("当前工作频率超出范围 ！"));
}

// Rows 240 and 241 are filled with 255. The frequency box shows only the '.', each list clamps to
// its last entry or to OFF, and that index is written back. The frequency digits, byte 14 of row
// 240 and byte 12 of row 241 stay 255.
TEST_F(AreaFrame, AnEmptyAreaShowsAndStoresWhatItsListsCanHold) {
  for (int r : {240, 241})
    for (int c = 0; c < 16; ++c) Memory.Radio_Image[r][c] = 255;
  a->Show_Area();
  EXPECT_EQ(a->Text_Freq->text(), ".");
  EXPECT_EQ(a->Combo_Offset->text(), "99.950MHZ");
  EXPECT_EQ(Offset_Bytes(0), (std::array<int, 6>{0, 9, 9, 9, 5, 0}));
  EXPECT_EQ(a->Combo_r_ctdcs->text(), "OFF");
  EXPECT_EQ(a->Combo_t_ctdcs->text(), "OFF");
  const int last[12] = {0, 0, 0, 0, 14, 2, 3, 1, 1, 1, 2, 5};
  for (int c = 0; c < 12; ++c) EXPECT_EQ(Memory.Radio_Image[241][c], last[c]) << c;
  EXPECT_EQ(Freq_Digits(0), (std::array<int, 8>{255, 255, 255, 255, 255, 255, 255, 255}));
  EXPECT_EQ(Memory.Radio_Image[240][14], 255);
  EXPECT_EQ(Memory.Radio_Image[241][12], 255);
}

// Each case writes the same low and high bytes into both tone slots of row 241, bytes 0–1 and 2–3,
// and checks both lists. An index of -1 means the value shows as text with no list position.
// Unlisted values are shown or left blank, and their bytes are kept as they were.
TEST_F(AreaFrame, StoredTonesAsShown) {
  struct Case {
    const char* name;
    int low, high;
    QString shown;
    int index;  // -1: shown as text only
    int stored_low, stored_high;
  };
  const Case cases[] = {
      {"half empty reads as off", 0x9E, 0xFF, "OFF", 0, 0, 0},
      {"off", 0, 0, "OFF", 0, 0, 0},
      {"last DCS", 210, 0, "D754I", 260, 210, 0},
      {"first DCS", 1, 0, "D023N", 51, 1, 0},
      {"listed CTCSS", 158, 2, "67.0", -1, 158, 2},
      {"unlisted CTCSS stays", 0xD2, 0x04, "123.4", -1, 0xD2, 0x04},
      {"DCS past the list stays", 220, 0, "", -1, 220, 0},
  };
  for (const Case& c : cases) {
    for (int byte : {0, 2}) {
      Memory.Radio_Image[241][byte] = static_cast<Cell>(c.low);
      Memory.Radio_Image[241][byte + 1] = static_cast<Cell>(c.high);
    }
    a->Show_Area();
    for (Cell_List_Box* list : {a->Combo_r_ctdcs, a->Combo_t_ctdcs}) {
      EXPECT_EQ(list->text(), c.shown) << c.name;
      if (c.index >= 0) {
        EXPECT_EQ(list->list_index(), c.index) << c.name;
      }
    }
    for (int byte : {0, 2}) {
      EXPECT_EQ(Memory.Radio_Image[241][byte], c.stored_low) << c.name;
      EXPECT_EQ(Memory.Radio_Image[241][byte + 1], c.stored_high) << c.name;
    }
  }
}

// A pick in Frame_B writes both tone bytes of row 243 at once. The cases cover CTCSS entries, the
// first DCS entry at 51, the last at 260, and 0 for OFF.
TEST_F(AreaFrame, PickedTonesAreEncoded) {
  struct Case {
    int index;
    int low, high;
  };
  const Case cases[] = {{2, 181, 2}, {1, 158, 2}, {50, 237, 9}, {51, 1, 0}, {156, 106, 0}, {260, 210, 0}, {0, 0, 0}};
  for (const Case& c : cases) {
    Pick(b->Combo_r_ctdcs, c.index);
    EXPECT_EQ(Memory.Radio_Image[243][0], c.low) << c.index;
    EXPECT_EQ(Memory.Radio_Image[243][1], c.high) << c.index;
    Pick(b->Combo_t_ctdcs, c.index);
    EXPECT_EQ(Memory.Radio_Image[243][2], c.low) << c.index;
    EXPECT_EQ(Memory.Radio_Image[243][3], c.high) << c.index;
  }
  EXPECT_EQ(b->Combo_r_ctdcs->itemText(2), "69.3");
}

// Offset item 1 stores 0,0,0,0,5,0 and item 10 stores 0,0,0,5,0,0, and a new show maps those bytes
// back to item 10. Each setting list stores its plain index in its own byte, 4 to 11 of row 241,
// checked here at the last entry.
TEST_F(AreaFrame, PickedOffsetsAndSettings) {
  Pick(a->Combo_Offset, 1);
  EXPECT_EQ(Offset_Bytes(0), (std::array<int, 6>{0, 0, 0, 0, 5, 0}));
  Pick(a->Combo_Offset, 10);
  EXPECT_EQ(Offset_Bytes(0), (std::array<int, 6>{0, 0, 0, 5, 0, 0}));
  a->Show_Area();
  EXPECT_EQ(a->Combo_Offset->list_index(), 10);

  const std::pair<Cell_List_Box*, int> settings[] = {
      {a->Combo_S_info, 4}, {a->Combo_Spmute, 5}, {a->Combo_Optsig, 6}, {a->Combo_Scr, 7},
      {a->Combo_wn, 8},     {a->Combo_txp, 9},    {a->Combo_sft_d, 10}, {a->Combo_step, 11},
  };
  for (const auto& [list, byte] : settings) {
    const int last = list->list_count() - 1;
    Pick(list, last);
    EXPECT_EQ(Memory.Radio_Image[241][byte], last) << byte;
  }
}

}  // namespace
