/*
 * Drives a frm_option that is built but never shown, typing into it with QTest and leaving boxes
 * with Leave. The tests check what each keystroke, leave or show writes into Memory.Radio_Image,
 * Memory.Opt_Data and Link_Setup. The Box_Recorder member keeps every message box instead of
 * running it, so a check's text and title can be compared without waiting for an answer.
 */
#include <gtest/gtest.h>

#include "link/link_settings.h"
#include "tests/editors/options/option_fixture.h"
#include "tests/support/program_state_fixture.h"

namespace {

class OptionTexts : public Program_State_Fixture {
 protected:
  void SetUp() override { form = std::make_unique<frm_option>(); }
  std::array<int, 16> Opt_Row_Copy(int first) const {
    std::array<int, 16> out{};
    for (int c = 0; c < 16; ++c) out[c] = Memory.Opt_Data[first + c];
    return out;
  }
  std::array<int, 8> Slot(int row, int col) const {
    std::array<int, 8> out{};
    for (int j = 0; j < 8; ++j) out[j] = Memory.Radio_Image[row][col + j];
    return out;
  }
  Box_Recorder boxes;
  std::unique_ptr<frm_option> form;
};

// Every keystroke stores the box's codes at once, into both the image row and its Opt_Data copy.
// ANI is row 237 with its copy at 208, PTT ID begin is row 238, and PTT ID end is row 239 with its
// copy at 240. An empty box leaves sixteen 255 bytes.
TEST_F(OptionTexts, EachKeystrokeStoresTheCode) {
  Retype(form->Text_ANI, QStringLiteral("8"));
  EXPECT_EQ(Image_Row_Bytes(237), Codes_Then_FF({8}));
  EXPECT_EQ(Opt_Row_Copy(208), Codes_Then_FF({8}));
  QTest::keyClicks(form->Text_ANI, "0808");
  EXPECT_EQ(Image_Row_Bytes(237), Codes_Then_FF({8, 10, 8, 10, 8}));
  EXPECT_EQ(Opt_Row_Copy(208), Codes_Then_FF({8, 10, 8, 10, 8}));

  Retype(form->Text_PttId_Begin, QStringLiteral("ab*#"));
  EXPECT_EQ(Image_Row_Bytes(238), Codes_Then_FF({13, 14, 11, 12}));
  Retype(form->Text_PttId_End, QString());
  EXPECT_EQ(Image_Row_Bytes(239), Codes_Then_FF({}));
  EXPECT_EQ(Opt_Row_Copy(240), Codes_Then_FF({}));
}

// While typing, a character without a code keeps its 255 byte in place. Show_Option rereads each
// row, drops bytes that have no character and writes the compacted row back, so the gap leaves
// both the box and the image.
TEST_F(OptionTexts, ACharacterWithoutACodeIsDroppedAtTheNextShow) {
  Retype(form->Text_PttId_End, QStringLiteral("1 2"));
  EXPECT_EQ(Image_Row_Bytes(239), Codes_Then_FF({1, 255, 2}));
  form->Show_Option();
  EXPECT_EQ(form->Text_PttId_End->text(), "12");
  EXPECT_EQ(Image_Row_Bytes(239), Codes_Then_FF({1, 2}));

  // A byte without a character between codes, as a file or a read may bring it.
  for (int c = 0; c < 16; ++c) Memory.Radio_Image[238][c] = 255;
  Memory.Radio_Image[238][0] = 3;
  Memory.Radio_Image[238][1] = 200;
  Memory.Radio_Image[238][2] = 4;
  form->Show_Option();
  EXPECT_EQ(form->Text_PttId_Begin->text(), "34");
  EXPECT_EQ(Image_Row_Bytes(238), Codes_Then_FF({3, 4}));
}

// The box stops at sixteen characters, and the row holds all sixteen codes, with each 0 stored as
// 10.
TEST_F(OptionTexts, AnIdBoxTakesSixteenCharacters) {
  Retype(form->Text_PttId_Begin, QStringLiteral("1234567890123456789"));
  EXPECT_EQ(form->Text_PttId_Begin->text(), "1234567890123456");
  QTest::keyClick(form->Text_PttId_Begin, Qt::Key_Backspace);
  EXPECT_EQ(form->Text_PttId_Begin->text(), "1234567890123456");
  QTest::keyClick(form->Text_PttId_Begin, Qt::Key_Delete);  // makes no character: passes
  EXPECT_EQ(Image_Row_Bytes(238), Codes_Then_FF({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 1, 2, 3, 4, 5, 6}));
}

// Leaving the ANI box runs Ani_Check and records one box per failure, titled Operate Prompt. The
// check changes neither the stored bytes nor the text, which stays for the user to correct.
// Setting Language.Lang_Chinese switches both the text and the title.
TEST_F(OptionTexts, AniCheckWhenTheBoxIsLeft) {
  struct Case {
    const char* text;
    const char* message;  // nullptr: passes
  };
  const Case cases[] = {
      {"80808", nullptr},
      {"1A2", nullptr},
      {"12", "ANI ID code length is 3 to 5 digit."},
      {"123456", "ANI ID code length is 3 to 5 digit."},
      {"", "ANI ID code length is 3 to 5 digit."},
      {"A123", " Available ANI ID code from 00000 to 99999. "},
      {"#123", " Available ANI ID code from 00000 to 99999. "},
  };
  for (const Case& c : cases) {
    boxes.clear();
    Retype(form->Text_ANI, QString::fromLatin1(c.text));
    const auto stored = Image_Row_Bytes(237);
    Leave(form->Text_ANI);
    if (!c.message) {
      EXPECT_TRUE(boxes.boxes().empty()) << c.text;
      continue;
    }
    ASSERT_EQ(boxes.boxes().size(), 1u) << c.text;
    EXPECT_EQ(boxes.boxes()[0].text, c.message) << c.text;
    EXPECT_EQ(boxes.boxes()[0].title, "Operate Prompt") << c.text;
    EXPECT_EQ(Image_Row_Bytes(237), stored) << c.text;  // the check undoes nothing
    EXPECT_EQ(form->Text_ANI->text(), c.text);
  }
  Language.Lang_Chinese = 1;
  boxes.clear();
  Retype(form->Text_ANI, QStringLiteral("1"));
  Leave(form->Text_ANI);
  ASSERT_EQ(boxes.boxes().size(), 1u);
  EXPECT_EQ(boxes.boxes()[0].text, QString::fromUtf8("身份码长度为 3 - 5 位 ！"));
  EXPECT_EQ(boxes.boxes()[0].title, QString::fromUtf8("操作提示"));
}

// A pick in another list must not bring older ANI bytes back over the ones typed just before it.
TEST_F(OptionTexts, AnOptionPickKeepsTheCodesJustTyped) {
  Retype(form->Text_ANI, QStringLiteral("555"));
  Pick(form->Combo("Combo_Beep"), 0);
  EXPECT_EQ(Image_Row_Bytes(237), Codes_Then_FF({5, 5, 5}));
}

// Slots 0 and 1 share row 248, eight columns each. Keystrokes already store the trimmed,
// uppercased and centred text, so slot 4's " hello " matches slot 0 before any leave. Leaving then
// rewrites the box in Pon_Slot_To_Text's form: HELLO and one blank.
TEST_F(OptionTexts, PowerOnBoxesStoreCentredTexts) {
  Retype(form->Text_Pon_Msg[0], QStringLiteral("HELLO"));
  Retype(form->Text_Pon_Msg[1], QStringLiteral("HI"));
  EXPECT_EQ(Image_Row_Bytes(248), (std::array<int, 16>{0x20, 0x48, 0x45, 0x4C, 0x4C, 0x4F, 0x20, 0x20, 0x20, 0x20,
                                                       0x20, 0x48, 0x49, 0x20, 0x20, 0x20}));
  Retype(form->Text_Pon_Msg[4], QStringLiteral(" hello "));
  EXPECT_EQ(Slot(250, 0), Slot(248, 0));
  Leave(form->Text_Pon_Msg[4]);
  EXPECT_EQ(form->Text_Pon_Msg[4]->text(), "HELLO ");
  EXPECT_EQ(Slot(250, 0), Slot(248, 0));
}

// The box accepts a ninth character, but only the first eight reach the slot. Leaving reloads the
// box from the slot, so the ninth character is gone.
TEST_F(OptionTexts, ANinthCharacterIsShownButNotStored) {
  Retype(form->Text_Pon_Msg[3], QStringLiteral("ABCDEFGHIJ"));
  EXPECT_EQ(form->Text_Pon_Msg[3]->text(), "ABCDEFGHI");
  EXPECT_EQ(Slot(249, 8), (std::array<int, 8>{'A', 'B', 'C', 'D', 'E', 'F', 'G', 'H'}));
  QTest::keyClick(form->Text_Pon_Msg[3], Qt::Key_Backspace);
  EXPECT_EQ(form->Text_Pon_Msg[3]->text(), "ABCDEFGHI");
  Leave(form->Text_Pon_Msg[3]);
  EXPECT_EQ(form->Text_Pon_Msg[3]->text(), "ABCDEFGH");
}

// Leaving any power-on box redoes every slot. The expected values fit each slot being read into
// its box and then stored centred from that text. AB followed by six blanks becomes three blanks,
// AB and three blanks, while a slot of 255 bytes shows as empty and is stored as eight blanks. A
// full slot, such as slot 7, stays as it was.
TEST_F(OptionTexts, LeavingAPowerOnBoxCentresEverySlot) {
  const int off_centre[16] = {'A', 'B', ' ', ' ', ' ', ' ', ' ', ' ', 255, 255, 255, 255, 255, 255, 255, 255};
  for (int c = 0; c < 16; ++c) Memory.Radio_Image[250][c] = static_cast<Cell>(off_centre[c]);
  Leave(form->Text_Pon_Msg[0]);
  EXPECT_EQ(form->Text_Pon_Msg[4]->text(), "AB ");
  EXPECT_EQ(form->Text_Pon_Msg[5]->text(), "");
  EXPECT_EQ(Image_Row_Bytes(250), (std::array<int, 16>{' ', ' ', ' ', 'A', 'B', ' ', ' ', ' ', ' ', ' ', ' ', ' ',
                                                       ' ', ' ', ' ', ' '}));
  EXPECT_EQ(Slot(251, 8), (std::array<int, 8>{'R', 'M', '-', '5', '1', '2', '0', 'K'}));
}

// The table is emptied first, so after the last character is removed, the five characters left
// fill entries 0 to 4. Entry 5 then holds a blank written from the box, not a leftover value.
TEST_F(OptionTexts, ThePasswordBoxFillsTheSharedTable) {
  Link_Setup.Input_PassWord = {};
  QTest::keyClick(form->Text_PassWord, Qt::Key_End);
  QTest::keyClick(form->Text_PassWord, Qt::Key_Backspace);
  EXPECT_EQ((std::array<int, 6>{Link_Setup.Input_PassWord[0], Link_Setup.Input_PassWord[1], Link_Setup.Input_PassWord[2], Link_Setup.Input_PassWord[3],
                                 Link_Setup.Input_PassWord[4], Link_Setup.Input_PassWord[5]}),
            (std::array<int, 6>{'5', '8', '0', '4', '1', ' '}));
}

}  // namespace
