/*
 * Drives frm_2tone through Sig_Fixture on the shared Memory.Radio_Image, whose rows 720..767 the
 * editor owns. Each test opens the form after setting any image bytes it needs, acts through
 * clicks, keys and list picks, and then checks both the grid text and the image bytes. Message
 * boxes land in boxes and are read through shown(), so a refusal shows up as an entry there. The
 * read and write tests run against the fixture's simulated radio and poll with run_until until
 * Busy() turns false.
 */
#include <gtest/gtest.h>

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTabBar>

#include "editors/signalling/frm_2tone.h"
#include "editors/signalling/sig_controls.h"
#include "editors/signalling/tone2_decode.h"
#include "image/signal_regions.h"
#include "link/link_settings.h"
#include "tests/editors/signalling/sig_fixture.h"

namespace {

class Two_Tone : public Sig_Fixture {
 protected:
  void Open() {
    // A fresh form per test reads the image as it opens, so bytes set before Open() are what it
    // shows, clamps and stores back.
    form = std::make_unique<frm_2tone>();
    Show_Active(*form);
  }
  // Types over what the in-cell editor shows after a click, then leaves for another cell.
  void Commit_Encode(int r, int c, const char* text, int next_r, int next_c) {
    // The first click opens Text_Encode over (r, c); the later click on (next_r, next_c) is what
    // commits the typed text into the image.
    Click_Cell(form->MSF_Encode, r, c);
    ASSERT_TRUE(form->Text_Encode->isVisible());
    form->Text_Encode->clear();
    QTest::keyClicks(form->Text_Encode, text);
    Click_Cell(form->MSF_Encode, next_r, next_c);
  }
  std::unique_ptr<frm_2tone> form;
};

TEST_F(Two_Tone, OpensOnTheEncodePageShowingTheImage) {
  // Both bytes hold indexes past their lists. Opening clamps 735[2] to 100 and 767[0] to 199 and
  // writes the clamped values back, as the checks below show.
  Memory.Radio_Image[735][2] = 255;  // gap index past the list
  Memory.Radio_Image[767][0] = 255;
  Open();
  EXPECT_EQ(form->windowTitle(), "2 TONE");
  EXPECT_EQ(form->TabStrip1->count(), 2);
  EXPECT_TRUE(form->Frame_encode->isVisible());
  EXPECT_FALSE(form->Frame_decode->isVisible());
  const Grid& enc = *form->MSF_Encode;
  EXPECT_EQ(enc.cell_text(0, 1), " 1st Frequency(HZ)");
  EXPECT_EQ(enc.cell_text(1, 0), "1");
  EXPECT_EQ(enc.cell_text(1, 1), "1981.0");
  EXPECT_EQ(enc.cell_text(1, 2), "1124.0");
  EXPECT_EQ(enc.cell_text(4, 1), "");
  EXPECT_EQ(form->Combo_enc_ys1->text(), "600");
  EXPECT_EQ(form->Combo_enc_ys3->text(), "1000");
  EXPECT_EQ(Memory.Radio_Image[735][2], 100) << "a clamped index is stored back";
  // Index 199 shows as 20000; the read test shows index 9 as 1000, so both read as (index + 1) *
  // 100.
  EXPECT_EQ(form->Combo_Dec_Res_Time->text(), "20000");
  EXPECT_EQ(Memory.Radio_Image[767][0], 199);
  const Grid& dec = *form->MSF_Decode;
  EXPECT_EQ(dec.cell_text(1, 1), "A-B");
  EXPECT_EQ(dec.cell_text(1, 2), "1.Alert");
  EXPECT_EQ(dec.cell_text(1, 3), "1");
  EXPECT_EQ(dec.cell_text(15, 1), "D-A");
  EXPECT_EQ(dec.cell_text(3, 2), "");
  EXPECT_EQ(form->Frame_Dec_xx->title(), " 1 Decode 2 Tone Frequency");
  EXPECT_EQ(form->Text_A->text(), "1981.0");
  EXPECT_EQ(form->Text_D->text(), "1275.0");
  // The clamping on open is silent: no box is raised.
  EXPECT_TRUE(shown().empty());
}

TEST_F(Two_Tone, ChineseTexts) {
  Language.Lang_Chinese = 1;
  Open();
  EXPECT_EQ(form->windowTitle(), QString::fromUtf8("2 TONE 编解码参数编辑"));
  EXPECT_EQ(form->Frame_Dec_xx->title(), QString::fromUtf8(" 1 解码信息两音频率"));
  EXPECT_EQ(form->MSF_Decode->cell_text(0, 2), QString::fromUtf8("   响 应 方 式  "));
  EXPECT_EQ(form->MSF_Decode->cell_text(1, 2), QString::fromUtf8("1.提醒"));
  form->TabStrip1->setCurrentIndex(1);
  Click_Cell(form->MSF_Decode, 4, 0);
  EXPECT_EQ(form->Frame_Dec_xx->title(), QString::fromUtf8("4 解码信息两音频率"));
  // Leaving Text_A holding 5 Hz runs the range check; its box carries the Chinese text and title.
  Focus(form->Text_A);
  form->Text_A->setText("5");
  Focus(form->Text_B);
  ASSERT_EQ(shown().size(), 1u);
  EXPECT_EQ(shown()[0].text, QString::fromUtf8("频率范围在 300.0 HZ - 3000.0 HZ 之间  ！"));
  EXPECT_EQ(shown()[0].title, QString::fromUtf8("操作提示"));
}

TEST_F(Two_Tone, DisplayRules) {
  Language.Lang_Chinese = 1;
  EXPECT_EQ(Resp_Name(3), QString::fromUtf8("3.提醒并回"));
  Language.Lang_Chinese = 0;
  // Encode bytes are a little-endian hertz count: 0x012C = 300 and 0x0BB8 = 3000 show, while one
  // below or above shows nothing. Resp_Name(4) shows "0.None" and 255 nothing, pairs end at 11,
  // alerts run 0..16, and Tone2_Set_Text shows 100 and 0xFF00 as whole hertz but 0 and 0xFFFF as
  // empty.
  struct {
    QString shown, expected;
  } cases[] = {
      {Tone2_Encode_Text(0x2C, 0x01), "300.0"},  {Tone2_Encode_Text(0xB8, 0x0B), "3000.0"},
      {Tone2_Encode_Text(0x2B, 0x01), ""},       {Tone2_Encode_Text(0xB9, 0x0B), ""},
      {Pair_Name(11), "D-C"},                    {Pair_Name(12), ""},
      {Resp_Name(255), ""},                      {Resp_Name(4), "0.None"},
      {Resp_Name(2), "2.Transpond"},             {Alert_Name(0), "0"},
      {Alert_Name(16), "16"},                    {Alert_Name(17), ""},
      {Tone2_Set_Text(0, 0), ""},                {Tone2_Set_Text(0xFF, 0xFF), ""},
      {Tone2_Set_Text(100, 0), "100.0"},         {Tone2_Set_Text(0xFF, 0x00), "255.0"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.shown, c.expected);
}

TEST_F(Two_Tone, EncodeCommitStoresWholeHertzOrRefuses) {
  Open();
  struct Case {
    const char* typed;
    int low, high;
    bool refused;
  } cases[] = {
      {"2999.6", 0xB8, 0x0B, false},
      {"299.7", 0, 0, true},  // checked as typed, before rounding
      {"1500.5", 0xDD, 0x05, false},
      {"", 0, 0, false},
      {"3000.1", 0, 0, true},
  };
  for (const Case& c : cases) {
    // Clearing the boxes before each case means shown() counts only that commit's messages.
    boxes.clear();
    Commit_Encode(5, 2, c.typed, 6, 1);
    // Cell (5, 2) writes row 724 bytes 8..9, little-endian: 2999.6 rounds to 3000 = 0x0BB8 and
    // 1500.5 to 1501 = 0x05DD. A refused or empty entry leaves 0, 0, so 299.7 is refused even
    // though it would round to 300.
    EXPECT_EQ(Image_Bytes(724, 8, 2), (std::vector<int>{c.low, c.high})) << c.typed;
    // Bytes 0..1 of the same row keep their 255s, so the commit writes only its own pair.
    EXPECT_EQ(Image_Bytes(724, 0, 2), (std::vector<int>{255, 255})) << c.typed;
    ASSERT_EQ(shown().size(), c.refused ? 1u : 0u) << c.typed;
    if (c.refused) {
      EXPECT_EQ(shown()[0].text, "Frequency range 300Hz to 3000Hz");
      EXPECT_EQ(shown()[0].title, "Operate Prompt\"");
    }
    // The cell is redrawn from the stored bytes, so a refused or empty entry leaves it blank.
    EXPECT_EQ(form->MSF_Encode->cell_text(5, 2), c.low ? Tone2_Encode_Text(c.low, c.high) : QString());
  }
  // Leaving a cell whose editor was not opened stores nothing.
  Memory.Radio_Image[725][0] = 7;
  Click_Cell(form->MSF_Encode, 6, 1);
  form->Text_Encode->hide();
  QTest::keyClick(form->MSF_Encode->focusProxy(), Qt::Key_Down);
  EXPECT_EQ(form->MSF_Encode->row(), 7);
  EXPECT_EQ(Memory.Radio_Image[725][0], 0) << "the click's editor was pending, so its commit ran";
  // Row 7 was reached by key rather than click, so no editor is pending and the next Down leaves
  // 726[0] at 9.
  Memory.Radio_Image[726][0] = 9;
  QTest::keyClick(form->MSF_Encode->focusProxy(), Qt::Key_Down);
  EXPECT_EQ(Memory.Radio_Image[726][0], 9);
}

TEST_F(Two_Tone, ToneBoxesStoreFrequencyAndPeriodOfTheCurrentEntry) {
  Open();
  form->TabStrip1->setCurrentIndex(1);
  struct Case {
    const char* typed;
    std::vector<int> bytes;  // bytes 2, 3, 10, 11 of row 752 (tone B of entry 1)
    bool refused;
  } cases[] = {
      {"1000", {0xE8, 0x03, 0x00, 0x09}, false},
      {"3000.4", {0xB8, 0x0B, 0x00, 0x03}, false},
      {"299.5", {0x2C, 0x01, 0x00, 0x1E}, false},
      {"3000.6", {0xFF, 0xFF, 0xFF, 0xFF}, true},
      {"", {0xFF, 0xFF, 0xFF, 0xFF}, false},
      {"99999999999999", {0xFF, 0xFF, 0xFF, 0xFF}, true},
  };
  // Each case types into Text_B and moves focus to Text_C; the focus loss commits tone B of entry
  // 1 into row 752. The frequency goes little-endian into bytes 2..3 and bytes 10..11 get 9 at
  // 1000 Hz, 3 at 3000 Hz and 30 at 300 Hz. Unlike the encode grid, 299.5 passes here and is
  // stored as 300. A refusal or an empty box sets all four bytes to 255.
  for (const Case& c : cases) {
    boxes.clear();
    Focus(form->Text_B);
    form->Text_B->setText(c.typed);
    Focus(form->Text_C);
    EXPECT_EQ((std::vector<int>{Memory.Radio_Image[752][2], Memory.Radio_Image[752][3], Memory.Radio_Image[752][10], Memory.Radio_Image[752][11]}),
              c.bytes)
        << c.typed;
    EXPECT_EQ(shown().size(), c.refused ? 1u : 0u) << c.typed;
    if (c.refused) {
      // On a refusal focus goes back to Text_B.
      EXPECT_TRUE(form->Text_B->hasFocus()) << c.typed;
    }
  }
  // Typing stops at seven characters; Backspace never passes.
  form->Text_A->clear();
  QTest::keyClicks(form->Text_A, "12345.678x");
  QTest::keyClick(form->Text_A, Qt::Key_Backspace);
  EXPECT_EQ(form->Text_A->text(), "12345.6");
}

TEST_F(Two_Tone, AStoredToneOutOfRangeIsRejectedWhenItsBoxIsLeft) {
  Memory.Radio_Image[753][0] = 100;  // entry 2, tone A: 100 Hz
  Memory.Radio_Image[753][1] = 0;
  Open();
  form->TabStrip1->setCurrentIndex(1);
  // Grid row 2 is entry index 1; Dec_Entry() counts from 0.
  Click_Cell(form->MSF_Decode, 2, 0);
  EXPECT_EQ(form->Frame_Dec_xx->title(), "2 Decode 2 Tone Frequency");
  EXPECT_EQ(form->Dec_Entry(), 1);
  EXPECT_EQ(form->Text_A->text(), "100.0");
  // Just entering and leaving Text_A checks the stored 100 Hz: it is refused and both its
  // frequency bytes 0..1 and bytes 8..9 of row 753 become 255.
  Focus(form->Text_A);
  Focus(form->Text_B);
  ASSERT_EQ(shown().size(), 1u);
  EXPECT_EQ(Image_Bytes(753, 0, 2), (std::vector<int>{255, 255}));
  EXPECT_EQ(Image_Bytes(753, 8, 2), (std::vector<int>{255, 255}));
  EXPECT_EQ(Image_Bytes(752, 0, 2), (std::vector<int>{0xBD, 0x07})) << "entry 1 untouched";
}

TEST_F(Two_Tone, DecoderClicksStoreAtOnceAndPicksStore) {
  Open();
  form->TabStrip1->setCurrentIndex(1);
  Grid* grid = form->MSF_Decode;
  Click_Cell(grid, 3, 2);  // response of decoder 1, entry 3
  // The click alone stores 2 before any list pick. In row 738, column c writes byte c - 1 (2 → 1,
  // 6 → 5, 10 → 9).
  EXPECT_EQ(Memory.Radio_Image[738][1], 2);
  EXPECT_TRUE(form->Combo_Decode->isVisible());
  Click_Cell(grid, 3, 6);  // alert of decoder 2
  EXPECT_EQ(grid->cell_text(3, 2), "2.Transpond");
  EXPECT_EQ(Memory.Radio_Image[738][5], 1);
  // Alert list index 15 stores 16, one above the index, as the click's 1 did for index 0. The pair
  // list below stores its index as it is, 11 being D-C.
  form->Combo_Decode->set_list_index(15);
  EXPECT_EQ(Memory.Radio_Image[738][5], 16);
  Click_Cell(grid, 3, 10);  // pair of decoder 4
  EXPECT_EQ(Memory.Radio_Image[738][9], 0);
  EXPECT_EQ(grid->cell_text(3, 6), "16");
  form->Combo_Decode->set_list_index(11);
  EXPECT_EQ(Memory.Radio_Image[738][9], 11);
  EXPECT_EQ(form->Frame_Dec_xx->title(), "3 Decode 2 Tone Frequency");
  // Show_2tone redraws from the image, so the picks survive a full refresh.
  form->Show_2tone();
  EXPECT_EQ(grid->cell_text(3, 6), "16");
  EXPECT_EQ(grid->cell_text(3, 10), "D-C");

  // Back to the encode page and again to the decode page: entry 1 once more.
  form->TabStrip1->setCurrentIndex(0);
  form->TabStrip1->setCurrentIndex(1);
  EXPECT_EQ(form->Dec_Entry(), 0);
  EXPECT_EQ(form->Frame_Dec_xx->title(), " 1 Decode 2 Tone Frequency");
  EXPECT_EQ(form->Text_A->text(), "1981.0");
}

TEST_F(Two_Tone, ListsStoreTheirPick) {
  Open();
  // These lists store the picked index unchanged: Combo_enc_ys2 into 735[1], Combo_Dec_Res_Time
  // into 767[0].
  form->Combo_enc_ys2->set_list_index(100);
  EXPECT_EQ(Memory.Radio_Image[735][1], 100);
  form->Combo_Dec_Res_Time->set_list_index(0);
  EXPECT_EQ(Memory.Radio_Image[767][0], 0);
}

TEST_F(Two_Tone, DefaultRebuildsTheRegionAndClearsTheTransferDisplay) {
  Open();
  // The label text, the shown bar and the marked 740[14] let each part of Default's reset be seen.
  form->Label_tr_count->setText("x");
  form->ProgressBar1->show();
  Memory.Radio_Image[740][14] = 3;
  QTest::mouseClick(form->Command_def, Qt::LeftButton);
  EXPECT_EQ(Memory.Radio_Image[740][14], 255);
  EXPECT_EQ(form->Label_tr_count->text(), "");
  EXPECT_FALSE(form->ProgressBar1->isVisible());
  EXPECT_EQ(form->MSF_Encode->cell_text(1, 1), "1981.0");
}

TEST_F(Two_Tone, WhileBusyTheButtonsRefuse) {
  // With this port setting the read started below is still running when Busy() is checked, which
  // the refusals need.
  Link_Setup.Comm_Port = 6;
  Open();
  QTest::mouseClick(form->Command_read, Qt::LeftButton);
  ASSERT_TRUE(form->Busy());
  // Marking 740[0] shows whether the refused Default still touched the region.
  Memory.Radio_Image[740][0] = 5;
  for (QPushButton* b : {form->Command_def, form->Command_open, form->Command_save, form->Command_close})
    QTest::mouseClick(b, Qt::LeftButton);
  ASSERT_EQ(shown().size(), 4u);
  for (const Shown_Box& box : shown()) EXPECT_EQ(box.text, "Read-write operating with transceiver .");
  EXPECT_EQ(Memory.Radio_Image[740][0], 5);
  EXPECT_TRUE(form->isVisible());
  boxes.clear();
  // Closing the window while busy ends the transfer without a box, unlike the refused Close button
  // above.
  form->close();
  EXPECT_TRUE(shown().empty()) << "the close box does not warn";
  EXPECT_FALSE(form->Busy());
}

TEST_F(Two_Tone, ReadAndWriteMoveTheWholeRegion) {
  // 0x2D00..0x2FFF is 768 bytes, the 48 rows 720..767 at 16 bytes each.
  for (int a = 0x2D00; a < 0x3000; ++a) radio.memory[a] = 0xFF;
  radio.memory[0x2D00] = 0xE8;  // code 1, first tone 1000 Hz
  radio.memory[0x2D01] = 0x03;
  radio.memory[0x2FF0] = 9;     // reset 1000 ms
  Open();
  QTest::mouseClick(form->Command_read, Qt::LeftButton);
  run_until([&] { return !form->Busy(); });
  // Of the 13 units starting with 0x53, the region reads start at high address byte 0x2D and end
  // with one at 0x2FC0, which reaches 0x3000 after 64 bytes.
  const auto reads = radio.units_starting(0x53);
  ASSERT_EQ(reads.size(), 13u);
  EXPECT_EQ(reads[1][1], 0x2D);
  EXPECT_EQ(reads[12][1], 0x2F);
  EXPECT_EQ(reads[12][2], 0xC0);
  EXPECT_EQ(form->MSF_Encode->cell_text(1, 1), "1000.0");
  EXPECT_EQ(form->Combo_Dec_Res_Time->text(), "1000");
  // Row 735 came back as 0xFF, so the refresh after the read clamps its timing byte to 100 and
  // stores it.
  EXPECT_EQ(Memory.Radio_Image[735][0], 100) << "the refresh stores the clamped timing";
  EXPECT_EQ(form->Label_tr_count->text(), "Read Signal parameters in gear. ");
  EXPECT_EQ(form->ProgressBar1->value(), 100);

  boxes.clear();
  std::vector<QString> labels;
  QTest::mouseClick(form->Command_write, Qt::LeftButton);
  // Each distinct Label_tr_count text seen while polling is recorded, so the block counters can be
  // checked in order.
  run_until([&] {
    if (labels.empty() || labels.back() != form->Label_tr_count->text()) labels.push_back(form->Label_tr_count->text());
    return !form->Busy();
  });
  // One 0x58 unit goes out per row, 48 in all, and afterwards every region byte in the radio
  // matches the image.
  ASSERT_EQ(radio.units_starting(0x58).size(), 48u);
  for (int r = 720; r <= 767; ++r)
    for (int c = 0; c < 16; ++c) ASSERT_EQ(radio.memory[16 * r + c], Memory.Radio_Image[r][c]) << r << ":" << c;
  EXPECT_EQ(labels[1], "Writing  0  Data Block");
  EXPECT_EQ(labels[labels.size() - 2], "Writing  46  Data Block");
  EXPECT_EQ(form->ProgressBar1->value(), 97);
  EXPECT_EQ(form->Label_tr_count->text(), "Complete Written Signal parameters ");
  ASSERT_EQ(shown().size(), 1u);
  EXPECT_EQ(shown()[0].text, "Complete Written Signal parameters to the transceiver.");
}

}  // namespace
