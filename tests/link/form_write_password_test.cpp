/*
 * Exercises the password dialog against the emulated radio, which starts with the passwords
 * "123456" and "654321". Modify reads the 64-byte block at 0x3DC0, whose last 16 bytes at 0x3DF0
 * hold the two six-character passwords. It then checks the typed old password against either one
 * and writes the 16-byte block back with the new first password and the second as read, followed
 * by a lone 0x45. Helpers fill the three boxes, run an exchange to its end, reopen a fresh dialog
 * with a cleared log, and read the passwords straight from radio memory. Timing is checked on the
 * simulated clock, including the 500 ms close after success.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <memory>
#include <string>

#include "link/form_write_password.h"
#include "link/link_settings.h"
#include "tests/support/link_fixture.h"
#include "texts/bilingual.h"

namespace {

using Bytes = std::vector<uint8_t>;

class Form_Write_PassWord_Test : public Link_Fixture {
 protected:
  Form_Write_PassWord_Test() {
    radio.set_passwords("123456", "654321");
    form->show();
  }

  // The radio's password block as text: first password, second password.
  std::string Radio_PassWords() const {
    // 0x3DF0 to 0x3DFB is twelve bytes: the first password, then the second.
    return std::string(radio.memory.begin() + 0x3DF0, radio.memory.begin() + 0x3DFC);
  }
  // The units the radio saw after the opening frame.
  std::vector<Bytes> After_Head() const {
    std::vector<Bytes> out(radio.units.begin(), radio.units.end());
    // Drops only a leading opening frame, so index 0 is the first unit after the link is up.
    if (!out.empty() && out.front() == Bytes(Link_Head.begin(), Link_Head.end())) out.erase(out.begin());
    return out;
  }
  void Type(const QString& old_password, const QString& new_1, const QString& new_2) {
    form->Text_Old_PassWord->setText(old_password);
    form->Text_New_Password_1->setText(new_1);
    form->Text_New_PassWord_2->setText(new_2);
  }
  void Modify_Until_Ended() {
    form->Command_Write_Click();
    // Waiting for both an idle engine and a box means the checks that follow see a finished
    // session, not just a shown box.
    run_until([&] { return !form->Engine().busy() && !boxes.boxes().empty(); });
  }
  bool Closed() const { return !form->isVisible(); }
  // A fresh dialog, as the menu's reopen gives.
  void Reopen() {
    // The assignment destroys the previous dialog once the new one is built.
    form = std::make_unique<Form_Write_PassWord>();
    form->show();
    boxes.clear();
    radio.clear_log();
  }

  std::unique_ptr<Form_Write_PassWord> form = std::make_unique<Form_Write_PassWord>();
};

}  // namespace

TEST_F(Form_Write_PassWord_Test, LoadSetsTheTextsAndEmptyBoxes) {
  EXPECT_EQ(form->windowTitle(), "Modify PassWord");
  EXPECT_EQ(form->Label_old_PassWord->text(), "Old PassWord");
  EXPECT_EQ(form->Label_New_Password_1->text(), "New PassWord");
  EXPECT_EQ(form->Label_New_PassWord_2->text(), "Confirm PassWord");
  EXPECT_EQ(form->Command_Write->text(), "Modify");
  EXPECT_EQ(form->Command_Cancel->text(), "Close");
  for (QLineEdit* box : {form->Text_Old_PassWord, form->Text_New_Password_1, form->Text_New_PassWord_2}) {
    EXPECT_TRUE(box->text().isEmpty());
    EXPECT_EQ(box->echoMode(), QLineEdit::Password);
    box->setText("abc");
    EXPECT_EQ(box->displayText(), "***") << "each character shows as '*'";
    box->clear();
  }
  // After load, the old-password table holds six blanks (32) and Timer4 is idle.
  EXPECT_EQ(std::vector<int>(form->Old_PassWord.begin(), form->Old_PassWord.begin() + 6), std::vector<int>(6, 32));
  EXPECT_FALSE(form->Timer4.running());

  Language.Lang_Chinese = 1;
  Form_Write_PassWord chinese;
  EXPECT_EQ(chinese.windowTitle(), u"修改密码"_qs);
  EXPECT_EQ(chinese.Label_New_PassWord_2->text(), u"确认新密码"_qs);
  EXPECT_EQ(chinese.Command_Cancel->text(), u"关闭"_qs);
}

// The whole exchange, byte for byte, and the dialog closing itself after the success box.
TEST_F(Form_Write_PassWord_Test, ModifySendsTheExactFrameAndClosesHalfASecondAfterTheBox) {
  // Zeroing the shared Input_PassWord first lets the final check show that the dialog did not
  // write it.
  Link_Setup.Input_PassWord.fill(0);
  Type("123456", "abcd", "abcd");
  form->Command_Write_Click();
  run_until([&] { return !boxes.boxes().empty(); });
  ASSERT_EQ(boxes.boxes().size(), 1u);
  EXPECT_EQ(boxes.boxes()[0].text, "PassWord Modify Success ! ");
  EXPECT_EQ(boxes.boxes()[0].title, "Operate Prompt");

  const auto units = After_Head();
  // After the opening frame come 0x06, the 64-byte read at 0x3DC0, 0x06 again, then the 20-byte
  // write frame and a closing 0x45. The write frame holds four header bytes, "abcd" padded with
  // blanks to six, the second password as read, and four zeros filling out the 16 data bytes.
  ASSERT_EQ(units.size(), 5u);
  EXPECT_EQ(units[0], Bytes{0x06});
  EXPECT_EQ(units[1], (Bytes{0x53, 0x3D, 0xC0, 0x40}));
  EXPECT_EQ(units[2], Bytes{0x06});
  EXPECT_EQ(units[3], (Bytes{0x58, 0x3D, 0xF0, 0x10, 'a', 'b', 'c', 'd', ' ', ' ', '6', '5', '4', '3', '2', '1',
                             0, 0, 0, 0}));
  EXPECT_EQ(units[4], Bytes{0x45});
  EXPECT_EQ(Radio_PassWords(), "abcd  654321");
  EXPECT_TRUE(panels.empty()) << "the record is not parsed";
  EXPECT_EQ(std::vector<int>(Link_Setup.Input_PassWord.begin(), Link_Setup.Input_PassWord.begin() + 6), std::vector<int>(6, 0))
      << "the dialog leaves the shared password alone";

  for (QLineEdit* box : {form->Text_Old_PassWord, form->Text_New_Password_1, form->Text_New_PassWord_2})
    EXPECT_TRUE(box->text().isEmpty());
  // Besides emptying the boxes, a successful modify resets New_PassWord to blanks.
  EXPECT_EQ(form->New_PassWord[0], 32);
  EXPECT_FALSE(form->Engine().port_is_open());
  // The dialog closes exactly 500 ms after the box returns.
  clock.advance(499);
  EXPECT_FALSE(Closed());
  clock.advance(1);
  EXPECT_TRUE(Closed());
}

TEST_F(Form_Write_PassWord_Test, OldPasswordRules) {
  struct Row {
    const char* name;
    std::string first, second;  // on the radio
    QString typed_old;
    bool passes;
  };
  // Matching trims blanks and compares six characters. An empty box counts as six blanks, so it
  // matches only a blank password, and six 0xFF bytes on the radio accept any old password.
  const Row rows[] = {
      {"first password", "123456", "654321", "123456", true},
      {"second password", "123456", "654321", "654321", true},
      {"six blanks on the radio, empty box", "      ", "654321", "", true},
      {"six 0xFF on the radio", "\xFF\xFF\xFF\xFF\xFF\xFF", "654321", "anything", true},
      {"trimmed", "1234  ", "654321", "  1234 ", true},
      {"wrong", "123456", "654321", "123457", false},
      {"empty box is six blanks", "123456", "654321", "", false},
      {"seventh character does not count", "123456", "654321", "1234567", true},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    Reopen();
    radio.set_passwords(r.first, r.second);
    Type(r.typed_old, "NEW", "NEW");
    Modify_Until_Ended();
    if (r.passes) {
      EXPECT_EQ(box_texts(), std::vector<QString>{"PassWord Modify Success ! "});
      EXPECT_EQ(Radio_PassWords(), "NEW   " + r.second) << "the second password written back as read";
      continue;
    }
    EXPECT_EQ(box_texts(), std::vector<QString>{"Old PassWord Error, Writeing Stop"});
    EXPECT_EQ(boxes.boxes()[0].title, "Operate Prompt");
    // A wrong old password ends right after the read: 0x06, the read request, 0x06, then 0x45,
    // with no 0x58 frame and radio memory unchanged.
    const auto units = After_Head();
    ASSERT_EQ(units.size(), 4u);
    EXPECT_EQ(units[2], Bytes{0x06});
    EXPECT_EQ(units[3], Bytes{0x45}) << "'E' follows the acknowledgement";
    EXPECT_EQ(Radio_PassWords(), r.first + r.second);
    EXPECT_EQ(form->Text_Old_PassWord->text(), r.typed_old) << "the boxes keep their text";
    // Five seconds pass without the auto-close that follows a success.
    clock.advance(5000);
    EXPECT_FALSE(Closed());
  }
}

TEST_F(Form_Write_PassWord_Test, NewPasswordsMustMatchAfterTrimmingWithCase) {
  struct Row {
    const char* name;
    QString new_1, new_2;
    bool consistent;
    std::string sent;  // the first password the radio then holds
  };
  // New passwords are trimmed on both sides and padded with blanks to six. Case is kept, so "abc"
  // and "ABC" differ, and two empty boxes agree and write six blanks.
  const Row rows[] = {
      {"blanks around", " abc ", "abc", true, "abc   "},
      {"case counts", "abc", "ABC", false, ""},
      {"both empty", "", "", true, "      "},
      {"six characters", "zyxwvu", "zyxwvu", true, "zyxwvu"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    Reopen();
    radio.set_passwords("123456", "654321");
    Type("123456", r.new_1, r.new_2);
    form->Command_Write_Click();
    // The mismatch box comes straight from the click, with the title "Operate prompt". No byte
    // goes out, not even the opening frame.
    if (!r.consistent) {
      EXPECT_EQ(box_texts(), std::vector<QString>{"Password is not consistent ."});
      EXPECT_EQ(boxes.boxes()[0].title, "Operate prompt");
      EXPECT_FALSE(form->Engine().busy());
      clock.advance(1000);
      EXPECT_TRUE(radio.units.empty()) << "nothing sent";
      continue;
    }
    run_until([&] { return !boxes.boxes().empty(); });
    EXPECT_EQ(Radio_PassWords(), r.sent + "654321");
  }
}

// A byte that arrives while the frame is still going out is not the answer: the frame
// leaves whole, and the radio's own answer ends the exchange.
TEST_F(Form_Write_PassWord_Test, AStrayByteDuringTheFrameDoesNotCutItShort) {
  Type("123456", "qwerty", "qwerty");
  form->Command_Write_Click();
  run_until([&] { return form->Engine().stage() == Link_Engine::Stage::Answer; });
  clock.advance(100);  // a few of the frame's bytes are out, one every 15 ms
  ASSERT_FALSE(form->Engine().frame_sent());
  radio.to_host(Bytes{0x15});
  run_until([&] { return !boxes.boxes().empty(); });
  EXPECT_EQ(box_texts(), std::vector<QString>{"PassWord Modify Success ! "});
  const auto frames = radio.units_starting(0x58);
  ASSERT_EQ(frames.size(), 1u);
  // All 20 bytes of the frame reach the radio even though 0x15 arrived while it was going out.
  EXPECT_EQ(frames[0].size(), 20u);
  EXPECT_EQ(radio.units.back(), Bytes{0x45});
  EXPECT_EQ(Radio_PassWords(), "qwerty654321");
}

// The block's last 16 bytes are the password block. A reply whose 'X' stands so late that
// the second password would not all be in the 69 bytes read is dropped, never written back.
TEST_F(Form_Write_PassWord_Test, ALateHeadIsDroppedAndTheFailureFollows) {
  struct Row {
    int leading;  // bytes before the 'X'
    bool written;
  };
  // With L leading bytes, the 'X' sits at index L and data starts at L + 4. The second password's
  // last byte is data byte 59, so it lies at L + 63: 68 for L = 5, the last of the 69 bytes, but
  // 69 for L = 6, beyond them.
  for (const Row& r : {Row{1, true}, Row{5, true}, Row{6, false}, Row{10, false}}) {
    SCOPED_TRACE(r.leading);
    Reopen();
    radio.set_passwords("123456", "654321");
    radio.block_prefix.assign(r.leading, 0x00);
    Type("123456", "NEW", "NEW");
    form->Command_Write_Click();
    run_until([&] { return !boxes.boxes().empty(); });
    if (r.written) {
      EXPECT_EQ(Radio_PassWords(), "NEW   654321");
      continue;
    }
    // 1000 ms after the request's last byte the port closes, the box 5000 ms later; the
    // lone 0x06 for the reply does not re-arm the watchdog.
    const auto& sent = radio.host_bytes;
    ASSERT_GE(sent.size(), 2u);
    // The last byte sent is the 0x06 for the dropped reply, and the one before it is the request's
    // final 0x40. The time-out is counted from that 0x40.
    EXPECT_EQ(sent.back().byte, 0x06);
    EXPECT_EQ(sent[sent.size() - 2].byte, 0x40);
    EXPECT_EQ(clock.now_ms(), sent[sent.size() - 2].at_ms + 1000 + 5000);
    EXPECT_EQ(box_texts(), std::vector<QString>{"Fail connect with transceiver."});
    EXPECT_EQ(boxes.boxes()[0].title, "Operate prompt");
    EXPECT_TRUE(radio.units_starting(0x58).empty());
    EXPECT_TRUE(radio.units_starting(0x45).empty()) << "no 'E' after a time-out";
    EXPECT_EQ(Radio_PassWords(), "123456654321");
  }
}

TEST_F(Form_Write_PassWord_Test, AnyOtherAnswerClosesTheDialogWithoutAMessage) {
  // When the radio answers the write frame with 0x15, the dialog still sends 0x45 and sets
  // Auto_Close, then closes 500 ms later without a box.
  radio.write_answer = 0x15;
  Type("123456", "NEW", "NEW");
  form->Command_Write_Click();
  run_until([&] { return form->Auto_Close; });
  EXPECT_EQ(radio.units.back(), Bytes{0x45});
  clock.advance(500);
  EXPECT_TRUE(Closed());
  EXPECT_TRUE(boxes.boxes().empty());
}

TEST_F(Form_Write_PassWord_Test, TheDialogNeverClosesUnderItsSuccessBox) {
  bool closed_under_box = true;
  // on_show runs while the box is up. Advancing 3000 ms inside it shows that the 500 ms close is
  // not counted while the box is shown.
  boxes.on_show([&](const Shown_Box&) {
    clock.advance(3000);
    closed_under_box = Closed();
  });
  Type("123456", "NEW", "NEW");
  form->Command_Write_Click();
  run_until([&] { return !boxes.boxes().empty(); });
  EXPECT_FALSE(closed_under_box);
  EXPECT_FALSE(Closed());
  clock.advance(500);
  EXPECT_TRUE(Closed());
}

TEST_F(Form_Write_PassWord_Test, NoRadioAndBusyRefusals) {
  // No radio: the box only, 1000 + 5000 ms after the opening frame's last byte; no retry.
  Link_Setup.Comm_Port = 6;
  // The expected 8 × 15 ms covers the opening frame leaving one byte every 15 ms, before the 1000
  // ms port close and the 5000 ms wait for the box.
  Type("123456", "NEW", "NEW");
  form->Command_Write_Click();
  form->Command_Write_Click();  // while linking: starts nothing, says nothing
  form->Command_Cancel_Click();
  // Only Cancel gives a box while linking. The second Write stays silent, unlike the read and
  // write dialogs, which show a box for it.
  EXPECT_EQ(box_texts(), std::vector<QString>{"Read-write operating，don't close the window. ,"});
  boxes.clear();
  run_until([&] { return !boxes.boxes().empty(); });
  EXPECT_EQ(clock.now_ms(), 8 * 15 + 1000 + 5000);
  EXPECT_EQ(box_texts(), std::vector<QString>{"Fail connect with transceiver."});
  EXPECT_EQ(no_radio.written.size(), Link_Head.size());
  clock.advance(30000);
  EXPECT_EQ(no_radio.written.size(), Link_Head.size());
  EXPECT_FALSE(Closed());

  // A port that cannot be opened.
  boxes.clear();
  Link_Setup.Comm_Port = 7;
  form->Command_Write_Click();
  EXPECT_EQ(box_texts(),
            std::vector<QString>{"Communication port is error, please setting right communication port . ！"});
  EXPECT_FALSE(form->Engine().busy());

  // With nothing running, Cancel closes the dialog.
  form->Command_Cancel_Click();
  EXPECT_TRUE(Closed());
}

// Destroyed while waiting for the answer, the dialog sends no 0x45, shows no box and frees port 5.
TEST_F(Form_Write_PassWord_Test, ClosingTheWindowDuringAnExchangeEndsItSilently) {
  Type("123456", "NEW", "NEW");
  form->Command_Write_Click();
  run_until([&] { return form->Engine().stage() == Link_Engine::Stage::Answer; });
  form->close();
  form.reset();
  clock.advance(30000);
  EXPECT_TRUE(boxes.boxes().empty());
  EXPECT_TRUE(radio.units_starting(0x45).empty());
  Serial_Port other;
  other.set_port_number(5);
  EXPECT_TRUE(other.open());
}

TEST_F(Form_Write_PassWord_Test, BoxesTakeSixTypedCharactersAndOneByteCodesOnly) {
  // A box holds at most six characters, so the seventh keystroke is dropped. The table follows the
  // text, and a deleted character becomes a blank (32).
  QTest::keyClicks(form->Text_Old_PassWord, "1234567");
  EXPECT_EQ(form->Text_Old_PassWord->text(), "123456");
  QTest::keyClick(form->Text_Old_PassWord, Qt::Key_Backspace);
  EXPECT_EQ(form->Text_Old_PassWord->text(), "12345");
  EXPECT_EQ(form->Old_PassWord[4], '5');
  EXPECT_EQ(form->Old_PassWord[5], 32);

  // The key events carry text only. The edit accepts "é" but refuses "密", as the assertion message
  // states.
  for (const QString& typed : {u"a"_qs, u"b"_qs, u"密"_qs, u"é"_qs}) {
    QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, typed);
    QApplication::sendEvent(form->Text_New_Password_1, &press);
  }
  EXPECT_EQ(form->Text_New_Password_1->text(), u"abé"_qs) << "a character without a one-byte code is refused";

  // Pasted text longer than the tables: only the first six codes count.
  const QString pasted(40, u'x');
  // setText bypasses the six-key limit; only the first six codes go into the table.
  form->Text_Old_PassWord->setText(pasted);
  EXPECT_EQ(form->Old_PassWord[5], 'x');
}
