/*
 * Checks the DTMF editing form against the shared radio image. It covers what the form shows on
 * opening in either language, how its rights headings line up over their boxes, and how each
 * control stores its bytes into image rows 656 to 687. Typed and pasted codes become 16-byte rows
 * padded with 255, check boxes set single bits of row 687, and lists store an index or a key code.
 * The transfer tests drive reads and writes against the fixture's radio and check the frames sent,
 * the status texts, the message boxes and the refusals while busy. Each test builds its own form
 * after setting Language, Memory, Link_Setup or the radio.
 */
#include <gtest/gtest.h>

#include <QAccessible>
#include <QCheckBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>

#include "editors/signalling/frm_dtmf.h"
#include "editors/signalling/sig_controls.h"
#include "editors/signalling/sig_transfer.h"
#include "image/signal_regions.h"
#include "link/link_settings.h"
#include "platform/heading_label.h"
#include "tests/support/ink.h"
#include "tests/editors/signalling/sig_fixture.h"

namespace {

using Dtmf = Sig_Fixture;

// Builds a 16-entry image row from its leading codes and pads the rest with 255, the byte an empty
// key position holds. Row_Of({1, 2}) gives 1, 2 and fourteen 255s.
std::vector<int> Row_Of(std::initializer_list<int> head) {
  std::vector<int> row(head);
  row.resize(16, 255);
  return row;
}

TEST_F(Dtmf, OpensShowingTheDefaults) {
  frm_dtmf form;
  EXPECT_EQ(form.windowTitle(), "DTMF Encode/Decode ");
  EXPECT_EQ(form.Label_xh[14]->text(), "15");
  EXPECT_EQ(form.Text_tx_Encode[0]->text(), "20202");
  EXPECT_EQ(form.Text_tx_Encode[1]->text(), "");
  EXPECT_EQ(form.Text_tx_Encode[14]->text(), "30303");
  EXPECT_EQ(form.Combo_Enc_ys1->text(), "80");
  EXPECT_EQ(form.Combo_Enc_ys2->text(), "80");
  // 196 entries means indexes 0..195, so 195 is the last index a list of this kind stores.
  EXPECT_EQ(form.Combo_Enc_ys1->list_count(), 196);
  EXPECT_EQ(form.Combo_Dec_qh->text(), "*");
  EXPECT_EQ(form.Combo_Dec_Space_Code->text(), "#");
  EXPECT_EQ(form.Combo_Dec_Proc_Ys->text(), "500");
  EXPECT_EQ(form.Combo_Dec_Res_Time->text(), "16000");
  EXPECT_TRUE(form.Check_Ctrl_En->isChecked());
  EXPECT_TRUE(form.Text_MID->isEnabled());
  for (int k = 0; k < 5; ++k) {
    EXPECT_TRUE(form.Check_M[k]->isChecked()) << k;
    EXPECT_EQ(form.Check_S[k]->isChecked(), k < 2) << k;
  }
  EXPECT_FALSE(form.Check_RX->isChecked());
  EXPECT_FALSE(form.Check_TX->isChecked());
  EXPECT_FALSE(form.ProgressBar1->isVisibleTo(&form));
  // Byte 1 = 31 ticks all five master boxes and byte 2 = 3 ticks the first two vice boxes, one bit
  // per column. Byte 7 = 159 is the index that shows 16000.
  EXPECT_EQ(Image_Bytes(687, 0, 8), (std::vector<int>{1, 31, 3, 0, 11, 12, 4, 159}));
  // shown() lists the message boxes raised so far, so opening the form must raise none.
  EXPECT_TRUE(shown().empty());
}

TEST_F(Dtmf, ChineseCaptions) {
  // Set before the form is built, so the form picks its Chinese captions at construction.
  Language.Lang_Chinese = 1;
  frm_dtmf form;
  EXPECT_EQ(form.windowTitle(), QString::fromUtf8("DTMF 编解码参数编辑"));
  EXPECT_EQ(form.Command_write->text(), QString::fromUtf8("写  入"));
  // In Chinese the upper heading is empty, and all five words sit on the lower label.
  EXPECT_EQ(form.Label_xcjtyyybkj_2->text(), "");
  EXPECT_EQ(form.Label_Rece_End_ProcDelay->text(), QString::fromUtf8("收码结束延迟处理时间(ms)"));
  EXPECT_EQ(form.Frame_Ctrl->title(), QString::fromUtf8("控制ID码及控制权限"));
}

// Each word of the rights headings, the label that carries it and the column of rights
// boxes it heads.
struct Heading_Word {
  // 0 for the English captions, 1 for the Chinese ones, compared with Language.Lang_Chinese.
  int chinese;
  // A pointer to member, so one static table serves whichever form instance a test builds.
  Heading_Label* frm_dtmf::*label;
  const char* word;
  // Index into Check_M and Check_S of the boxes this word heads.
  int column;
};
// English words alternate between the two labels (columns 0, 2 and 4 above, 1 and 3 below), while
// all Chinese words share the lower one. Each label's words are listed in column order, the order
// in which they are paired with its ink runs.
const Heading_Word Heading_Words[] = {
    {0, &frm_dtmf::Label_xcjtyyybkj_2, "Inspection", 0}, {0, &frm_dtmf::Label_xcjtyyybkj_1, "Monitor", 1},
    {0, &frm_dtmf::Label_xcjtyyybkj_2, "Stun", 2},       {0, &frm_dtmf::Label_xcjtyyybkj_1, "Kill", 3},
    {0, &frm_dtmf::Label_xcjtyyybkj_2, "Revive", 4},     {1, &frm_dtmf::Label_xcjtyyybkj_1, "巡查", 0},
    {1, &frm_dtmf::Label_xcjtyyybkj_1, "监听", 1},       {1, &frm_dtmf::Label_xcjtyyybkj_1, "遥晕", 2},
    {1, &frm_dtmf::Label_xcjtyyybkj_1, "遥毙", 3},       {1, &frm_dtmf::Label_xcjtyyybkj_1, "开机", 4},
};

// As a user sees them: each word's ink stands centred over the tick of its master and vice
// boxes, within a quarter of the boxes' pitch, and is as wide as the font draws the word
// (so neither cut nor run into a neighbour). In the program's own face and in a wider,
// larger one, as another machine's fonts may be.
TEST_F(Dtmf, EachRightsHeadingStandsOverItsColumnOfBoxes) {
  for (const QFont& face : {QFont(), QFont(QStringLiteral("Liberation Sans"), 11)}) {
    for (int chinese : {0, 1}) {
      SCOPED_TRACE(face.family().toStdString() + (chinese ? " Chinese" : " English"));
      Language.Lang_Chinese = chinese;
      // 31 sets bits 0..4 of both bytes, so every master and vice box draws a tick whose centre
      // can be measured.
      Memory.Radio_Image[687][1] = Memory.Radio_Image[687][2] = 31;  // every box shows its tick
      frm_dtmf form;
      // Only the second face is set explicitly, so the first pass measures the form with the font
      // it gets by default.
      if (face != QFont()) form.setFont(face);
      form.show();
      // Ink can only be read from a window that has been drawn, so the checks wait for exposure.
      ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));

      // Turns an x inside a child widget into form coordinates, so label ink and box ticks share
      // one axis.
      const auto x_in_form = [&form](QWidget* w, double x) { return w->mapTo(&form, QPoint(0, 0)).x() + x; };
      const auto tick_centre = [&](QCheckBox* box) {
        const std::vector<Ink_Run> tick = Ink_Runs(box);
        // A ticked box must show one run, its tick. An empty result returns 0 instead of reading
        // past the end.
        EXPECT_EQ(tick.size(), 1u);
        return tick.empty() ? 0.0 : x_in_form(box, tick.front().centre());
      };
      // For example, ticks at x = 40 and x = 100 give a pitch of 60, so a heading may stand up to
      // 15 pixels off its column.
      const double pitch = tick_centre(form.Check_M[1]) - tick_centre(form.Check_M[0]);
      for (Heading_Label* label : {form.Label_xcjtyyybkj_2, form.Label_xcjtyyybkj_1}) {
        std::vector<const Heading_Word*> words;
        for (const Heading_Word& w : Heading_Words)
          if (w.chinese == chinese && form.*w.label == label) words.push_back(&w);
        const std::vector<Ink_Run> runs = Ink_Runs(label);
        // One run per word: two words drawn together, or a word broken by the label's edge,
        // changes the count.
        ASSERT_EQ(runs.size(), words.size()) << label->objectName().toStdString();
        for (size_t i = 0; i < words.size(); ++i) {
          const QString word = QString::fromUtf8(words[i]->word);
          SCOPED_TRACE(word.toStdString());
          const int k = words[i]->column;
          // Each word must be centred over both rows of boxes in its column, master and vice.
          EXPECT_NEAR(x_in_form(label, runs[i].centre()), tick_centre(form.Check_M[k]), pitch / 4);
          EXPECT_NEAR(x_in_form(label, runs[i].centre()), tick_centre(form.Check_S[k]), pitch / 4);
          // Within 2 pixels of the font's tight width, so a word clipped by its label reads
          // narrower and fails.
          EXPECT_NEAR(runs[i].width(), label->fontMetrics().tightBoundingRect(word).width(), 2);
        }
      }
    }
  }
}

// The labels keep their texts as they stand, for a screen reader too; each of the ten rights
// boxes is named by its line and its heading.
TEST_F(Dtmf, EachRightsBoxIsNamedByItsLineAndHeading) {
  const char* const english[] = {"Inspection", "Monitor", "Stun", "Kill", "Revive"};
  const char* const chinese[] = {"巡查", "监听", "遥晕", "遥毙", "开机"};
  for (int lang : {0, 1}) {
    Language.Lang_Chinese = lang;
    frm_dtmf form;
    const QString master = lang ? QString::fromUtf8("主控ID码: ") : QString("Master Control ID: ");
    const QString vice = lang ? QString::fromUtf8("副控ID码: ") : QString("Vice Control ID: ");
    for (int k = 0; k < 5; ++k) {
      const QString heading = QString::fromUtf8(lang ? chinese[k] : english[k]);
      // The accessible name is the line's prefix followed by the heading, e.g. "Master Control ID:
      // Kill" for Check_M[3].
      EXPECT_EQ(QAccessible::queryAccessibleInterface(form.Check_M[k])->text(QAccessible::Name), master + heading);
      EXPECT_EQ(QAccessible::queryAccessibleInterface(form.Check_S[k])->text(QAccessible::Name), vice + heading);
    }
    // The visible texts are pinned exactly, blanks included, and the screen reader reads the lower
    // label's text unchanged.
    const QString upper = lang ? "" : "      Inspection             Stun                 Revive ";
    const QString lower = lang ? QString::fromUtf8("巡查      监听     遥晕     遥毙      开机 ")
                               : QString("              Monitor                Kill");
    EXPECT_EQ(form.Label_xcjtyyybkj_2->text(), upper);
    EXPECT_EQ(form.Label_xcjtyyybkj_1->text(), lower);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(form.Label_xcjtyyybkj_1)->text(QAccessible::Name), lower);
  }
}

TEST_F(Dtmf, TypedCodesStoreKeyByKeyAndShowBackInCapitals) {
  frm_dtmf form;
  // Key events need an active window and a focused box to arrive at all.
  Show_Active(form);
  Sig_Text_Box* box = form.Text_tx_Encode[0];
  Focus(box);
  box->clear();
  QTest::keyClicks(box, "1a#");
  // Each key is stored as it is typed. '1' is 1, lower-case 'a' counts as A (13), and '#' is 12,
  // while the rest of the row stays 255.
  EXPECT_EQ(Image_Bytes(656, 0, 16), Row_Of({1, 13, 12}));
  Focus(form.Text_tx_Encode[1]);
  // Moving focus away rewrites the box in capitals.
  EXPECT_EQ(box->text(), "1A#");

  // Keys without a code, and Backspace, never reach the box.
  QTest::keyClicks(box, "xE9");
  QTest::keyClick(box, Qt::Key_Backspace);
  EXPECT_EQ(box->text(), "1A#9");
  box->clear();
  // Eighteen keys are typed, but the box holds 16, so the trailing "12" is refused.
  QTest::keyClicks(box, "0123456789ABCD*#12");
  EXPECT_EQ(box->text(), "0123456789ABCD*#");
  // The code table: '0' is 10, '1'..'9' are themselves, A..C are 13..15, D is 0, '*' is 11 and '#'
  // is 12.
  EXPECT_EQ(Image_Bytes(656, 0, 16),
            (std::vector<int>{10, 1, 2, 3, 4, 5, 6, 7, 8, 9, 13, 14, 15, 0, 11, 12}));
  // Delete still shortens a full box.
  box->end(false);
  QTest::keyClick(box, Qt::Key_Left);
  QTest::keyClick(box, Qt::Key_Delete);
  EXPECT_EQ(box->text(), "0123456789ABCD*");
  EXPECT_EQ(Memory.Radio_Image[656][15], 255);
}

TEST_F(Dtmf, BlankOrPastedTextsKeepTheRowWhole) {
  frm_dtmf form;
  struct Case {
    const char* name;
    QString text;
    std::vector<int> row;
  } cases[] = {
      {"empty", "", Row_Of({})},
      {"blanks only", "   ", Row_Of({})},
      {"blanks around", "  12  ", Row_Of({1, 2})},
      {"character without a code", QString::fromUtf8("1é2"), Row_Of({1, 255, 2})},
      {"longer than the row", "12345678901234567890", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 1, 2, 3, 4, 5, 6}},
  };
  // A snapshot of the following row, which shows that no store runs past 16 bytes.
  const std::vector<int> next = Image_Bytes(673, 0, 16);
  for (const Case& c : cases) {
    // setText alone, with no key events, goes through the same store as typing. Blanks are
    // trimmed, a character without a code keeps its place as 255, and text past 16 keys is cut,
    // with '0' coded as 10.
    form.Text_XC->setText(c.text);
    EXPECT_EQ(Image_Bytes(672, 0, 16), c.row) << c.name;
    EXPECT_EQ(Image_Bytes(673, 0, 16), next) << c.name << ": the next row is untouched";
  }
}

TEST_F(Dtmf, RefreshPacksARowWhoseShownTextChanged) {
  frm_dtmf form;
  for (int c = 0; c < 16; ++c) Memory.Radio_Image[657][c] = 255;
  Memory.Radio_Image[657][0] = 1;
  Memory.Radio_Image[657][2] = 2;
  // 200 shows no character, so the shown text is "12" from positions 0 and 2.
  Memory.Radio_Image[657][5] = 200;  // no character: shows nothing
  // The refresh shows the row and then stores the shown text back, packing it to 1, 2 and 255s.
  // The gap at position 1 and the 200 at position 5 are gone.
  form.Show_dtmf();
  EXPECT_EQ(form.Text_tx_Encode[1]->text(), "12");
  EXPECT_EQ(Image_Bytes(657, 0, 16), Row_Of({1, 2}));
}

TEST_F(Dtmf, CheckBoxesSetTheirOwnBitsOnly) {
  frm_dtmf form;
  form.Check_Ctrl_En->setChecked(false);
  // Unticking the control box stores 0 in byte 0 and disables both ID boxes and all ten rights
  // boxes. Bytes 1 and 2 keep their rights.
  EXPECT_EQ(Memory.Radio_Image[687][0], 0);
  EXPECT_FALSE(form.Text_MID->isEnabled());
  EXPECT_FALSE(form.Text_SID->isEnabled());
  for (int k = 0; k < 5; ++k) EXPECT_FALSE(form.Check_M[k]->isEnabled() || form.Check_S[k]->isEnabled()) << k;
  EXPECT_EQ(Image_Bytes(687, 1, 2), (std::vector<int>{31, 3}));

  Memory.Radio_Image[687][1] = 0;
  form.Show_dtmf();
  form.Check_M[3]->setChecked(true);
  // Ticking Check_M[3] sets bit 3 alone, turning 0 into 8.
  EXPECT_EQ(Memory.Radio_Image[687][1], 8);

  // Any nonzero byte 0 shows the box ticked. The refresh ticks a box that was unticked, and that
  // change stores 1.
  Memory.Radio_Image[687][0] = 5;
  // Bits 5..7 of 255 belong to no box, yet they must survive the refresh re-ticking the five
  // boxes.
  Memory.Radio_Image[687][1] = 255;
  Memory.Radio_Image[687][3] = 0xF0;
  form.Show_dtmf();
  EXPECT_TRUE(form.Check_Ctrl_En->isChecked());
  EXPECT_EQ(Memory.Radio_Image[687][0], 1) << "the refresh changed the box";
  EXPECT_EQ(Memory.Radio_Image[687][1], 255) << "cleared and ticked again from the byte read first";
  form.Check_M[0]->setChecked(false);
  // Unticking Check_M[0] clears bit 0 alone: 255 becomes 254.
  EXPECT_EQ(Memory.Radio_Image[687][1], 254);
  form.Check_TX->setChecked(true);
  // TX is bit 1 and RX is bit 0 of byte 3, and the high nibble stays: 0xF0 becomes 0xF2, then RX
  // on with TX off gives 0xF1.
  EXPECT_EQ(Memory.Radio_Image[687][3], 0xF2);
  form.Check_RX->setChecked(true);
  form.Check_TX->setChecked(false);
  EXPECT_EQ(Memory.Radio_Image[687][3], 0xF1);

  Memory.Radio_Image[687][0] = 5;
  form.Show_dtmf();
  EXPECT_EQ(Memory.Radio_Image[687][0], 5) << "a box that does not change stores nothing";
}

TEST_F(Dtmf, ListsStoreTheirPickAndShowOutOfRangeBytes) {
  frm_dtmf form;
  form.Combo_Dec_qh->set_list_index(5);
  EXPECT_EQ(form.Combo_Dec_qh->text(), "D");
  // Index 5 shows "D", and the byte holds D's key code 0 rather than the index.
  EXPECT_EQ(Memory.Radio_Image[687][4], 0);
  form.Combo_Dec_Space_Code->set_list_index(2);
  EXPECT_EQ(Memory.Radio_Image[687][5], 13);
  // The last of the 196 entries is stored as its index, 195.
  form.Combo_Enc_ys2->set_list_index(195);
  EXPECT_EQ(Memory.Radio_Image[671][1], 195);

  // A digit in the group byte shows as text that is no entry, and is not stored back.
  Memory.Radio_Image[687][4] = 1;
  // Indexes past a list show its last entry, and the image takes what is shown.
  Memory.Radio_Image[671][0] = 255;
  Memory.Radio_Image[687][6] = 40;
  Memory.Radio_Image[687][7] = 255;
  form.Show_dtmf();
  EXPECT_EQ(form.Combo_Dec_qh->text(), "1");
  EXPECT_EQ(Memory.Radio_Image[687][4], 1);
  // 255 lies past the 196 entries, so the last one, "2000", is shown, and the image then takes
  // 195.
  EXPECT_EQ(form.Combo_Enc_ys1->text(), "2000");
  EXPECT_EQ(form.Combo_Dec_Proc_Ys->text(), "4000");
  EXPECT_EQ(form.Combo_Dec_Res_Time->text(), "20000");
  EXPECT_EQ(Memory.Radio_Image[671][0], 195);
  // 40 shows the last entry and stores 39, so this list has 40 entries. Likewise 255 at byte 7
  // falls back to index 199 of 200.
  EXPECT_EQ(Memory.Radio_Image[687][6], 39);
  EXPECT_EQ(Memory.Radio_Image[687][7], 199);

  // Typing into a list changes nothing.
  QTest::keyClicks(form.Combo_Dec_Res_Time, "5");
  EXPECT_EQ(form.Combo_Dec_Res_Time->text(), "20000");
}

TEST_F(Dtmf, DefaultRebuildsTheRegionAndLeavesTheTransferDisplay) {
  frm_dtmf form;
  form.Label_tr_count->setText("x");
  // Column 9 of every row is set to 7, so the default must rewrite all 32 rows and not just the
  // bytes it shows.
  for (int r = 656; r <= 687; ++r) Memory.Radio_Image[r][9] = 7;
  QTest::mouseClick(form.Command_def, Qt::LeftButton);
  EXPECT_EQ(Memory.Radio_Image[656][9], 255);
  EXPECT_EQ(Memory.Radio_Image[687][7], 159);
  EXPECT_EQ(form.Text_tx_Encode[0]->text(), "20202");
  // Default touches neither the transfer counter label nor its text.
  EXPECT_EQ(form.Label_tr_count->text(), "x");
}

// ---- Transfers ----

TEST_F(Dtmf, ReadFillsTheRegionAndShowsIt) {
  // Radio addresses 0x2900..0x2AFF hold image rows 656..687 at 16 bytes a row (656 × 16 = 0x2900),
  // so 0x29F0 is row 671 byte 0 and 0x2AF4 is row 687 byte 4.
  for (int a = 0x2900; a < 0x2B00; ++a) radio.memory[a] = 0xFF;
  radio.memory[0x2900] = 4;
  radio.memory[0x2901] = 13;
  radio.memory[0x29F0] = 255;  // on time past the list
  radio.memory[0x2AF4] = 0;    // "D"
  // 0x2AF0 is row 687 byte 0, and 0 there leaves the control box unticked.
  radio.memory[0x2AF0] = 0;
  Memory.Radio_Image[640][0] = 77;  // outside the region
  frm_dtmf form;
  std::vector<QString> labels;
  QTest::mouseClick(form.Command_read, Qt::LeftButton);
  // The transfer goes on after the click returns, so run_until advances it step by step while the
  // label texts are recorded.
  EXPECT_TRUE(form.Busy());
  EXPECT_EQ(form.Label_tr_count->text(), "Connecting with transceiver. ");
  run_until([&] {
    labels.push_back(form.Label_tr_count->text());
    return !form.Busy();
  });
  const auto reads = radio.units_starting(0x53);
  // Each read block is 0x40 bytes, four rows. Block b asks for high byte 0x29 + b / 4 and low byte
  // (b % 4) × 0x40, e.g. b = 5 gives 0x2A40, and eight blocks cover all 32 rows.
  ASSERT_EQ(reads.size(), 9u);  // the password block, then eight blocks
  for (int b = 0; b < 8; ++b) {
    EXPECT_EQ(reads[b + 1][1], 0x29 + b / 4) << b;
    EXPECT_EQ(reads[b + 1][2], (b % 4) * 0x40) << b;
  }
  EXPECT_EQ(form.Text_tx_Encode[0]->text(), "4A");
  EXPECT_EQ(form.Combo_Enc_ys1->text(), "2000");
  // The 255 from the radio shows the last entry, and the image takes its index, 195.
  EXPECT_EQ(Memory.Radio_Image[671][0], 195);
  EXPECT_EQ(form.Combo_Dec_qh->text(), "D");
  EXPECT_FALSE(form.Check_Ctrl_En->isChecked());
  EXPECT_FALSE(form.Text_MID->isEnabled());
  EXPECT_EQ(Memory.Radio_Image[640][0], 77);
  EXPECT_EQ(form.ProgressBar1->value(), 100);
  EXPECT_EQ(form.Label_tr_count->text(), "Read DTMF Signal parameters in gear. ");
  EXPECT_NE(std::find(labels.begin(), labels.end(), "Reading 9 Data Block"), labels.end());
  ASSERT_EQ(shown().size(), 1u);
  EXPECT_EQ(shown()[0].text, "Complete reading the data from transceiver.");
  EXPECT_EQ(shown()[0].title, "Operate Prompt");
  EXPECT_EQ(panels[2], "RM5120");
  EXPECT_EQ(panels[8], " 136-- 174");
}

TEST_F(Dtmf, WriteSendsTheThirtyTwoRows) {
  frm_dtmf form;
  // 0x5A marks row 687 byte 15, the last address 0x2AFF, so the write must reach the region's
  // final byte.
  Memory.Radio_Image[687][15] = 0x5A;
  std::vector<QString> labels;
  QTest::mouseClick(form.Command_write, Qt::LeftButton);
  run_until([&] {
    // A text is recorded only when it changes, so each block count appears once.
    if (labels.empty() || labels.back() != form.Label_tr_count->text()) labels.push_back(form.Label_tr_count->text());
    return !form.Busy();
  });
  const auto frames = radio.units_starting(0x58);
  // One 0x58 frame per row, 32 in all.
  ASSERT_EQ(frames.size(), 32u);
  for (int r = 656; r <= 687; ++r)
    for (int c = 0; c < 16; ++c) ASSERT_EQ(radio.memory[16 * r + c], Memory.Radio_Image[r][c]) << r << ":" << c;
  EXPECT_EQ(radio.memory[0x2AFF], 0x5A);
  EXPECT_EQ(labels[1], "Writing  1  Data Block");
  EXPECT_EQ(labels[labels.size() - 2], "Writing  31  Data Block");
  // After the last frame the bar is left at 96, not 100.
  EXPECT_EQ(form.ProgressBar1->value(), 96);
  EXPECT_EQ(form.Label_tr_count->text(), "Complete Written DTMF Signal parameters ");
  ASSERT_EQ(shown().size(), 1u);
  EXPECT_EQ(shown()[0].text, "Complete Written DTMF Signal parameters to the transceiver.");
}

TEST_F(Dtmf, SilenceEndsInTheFailureTextsAfterThreeRestarts) {
  radio.silent = true;
  frm_dtmf form;
  QTest::mouseClick(form.Command_read, Qt::LeftButton);
  run_until([&] { return !shown().empty(); });
  // Four attempts: the first try and three restarts while nothing answers.
  EXPECT_EQ(radio.heads, 4);
  EXPECT_EQ(shown()[0].text, "Fail connect with transceiver.");
  EXPECT_EQ(shown()[0].title, "Operate prompt");
  EXPECT_EQ(form.Label_tr_count->text(), "Communication fault.");
  EXPECT_EQ(form.ProgressBar1->value(), 0);
}

TEST_F(Dtmf, AWrongPasswordStopsTheTransfer) {
  radio.set_passwords("123456", "654321");
  frm_dtmf form;
  // Matches neither password the radio holds, so the transfer stops before any write frame.
  form.Text_PassWord->setText("111111");
  QTest::mouseClick(form.Command_write, Qt::LeftButton);
  run_until([&] { return !form.Busy(); });
  EXPECT_TRUE(radio.units_starting(0x58).empty());
  ASSERT_EQ(shown().size(), 1u);
  EXPECT_EQ(shown()[0].text, "PassWord Error, Reading Stop");
  // The second password set on the radio lets the write through.
  form.Text_PassWord->setText("654321");
  boxes.clear();
  QTest::mouseClick(form.Command_write, Qt::LeftButton);
  run_until([&] { return !form.Busy(); });
  EXPECT_EQ(radio.units_starting(0x58).size(), 32u);
}

TEST_F(Dtmf, AClosedPortIsReportedAndNothingStarts) {
  // This port fails to open, so nothing starts: no busy state, no bar and an empty label.
  Link_Setup.Comm_Port = 3;
  frm_dtmf form;
  QTest::mouseClick(form.Command_read, Qt::LeftButton);
  EXPECT_FALSE(form.Busy());
  ASSERT_EQ(shown().size(), 1u);
  EXPECT_EQ(shown()[0].text, QString::fromUtf8("Communication Port Open Error ！"));
  EXPECT_EQ(shown()[0].title, "Operate Prompt");
  EXPECT_FALSE(form.ProgressBar1->isVisibleTo(&form));
  EXPECT_EQ(form.Label_tr_count->text(), "");
}

TEST_F(Dtmf, WhileBusyTheButtonsRefuseAndTheCloseBoxOnlyWarns) {
  Link_Setup.Comm_Port = 6;  // opens, but nothing answers
  // Built on the heap so it can be deleted after the close and before the clock moves.
  auto* form = new frm_dtmf;
  QTest::mouseClick(form->Command_read, Qt::LeftButton);
  ASSERT_TRUE(form->Busy());
  Memory.Radio_Image[656][0] = 9;
  // Each of the six buttons, read and write included, gives the same busy warning and does nothing
  // else.
  for (QPushButton* button : {form->Command_def, form->Command_Save, form->Command_Open, form->Command_close,
                              form->Command_read, form->Command_write})
    QTest::mouseClick(button, Qt::LeftButton);
  ASSERT_EQ(shown().size(), 6u);
  for (const Shown_Box& box : shown()) {
    EXPECT_EQ(box.text, "Read-write operating with transceiver .");
    EXPECT_EQ(box.title, "Operate prompt");
  }
  EXPECT_EQ(Memory.Radio_Image[656][0], 9) << "Default refused";
  EXPECT_TRUE(form->Busy());

  boxes.clear();
  // The close is accepted but still warns, and it ends the busy state.
  EXPECT_TRUE(form->close());
  ASSERT_EQ(shown().size(), 1u);
  EXPECT_EQ(shown()[0].text, QString::fromUtf8("Read-write operating，don't close the window.,"));
  EXPECT_FALSE(form->Busy());
  // Deleting before advancing 10 s shows that no pending step of the ended transfer touches the
  // freed form.
  delete form;
  clock.advance(10000);  // nothing of the ended transfer runs on
}

}  // namespace
