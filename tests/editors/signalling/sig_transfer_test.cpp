#include <gtest/gtest.h>

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <functional>
#include <memory>

#include "editors/signalling/frm_2tone.h"
#include "editors/signalling/frm_5tone.h"
#include "editors/signalling/frm_dtmf.h"
#include "tests/editors/signalling/sig_fixture.h"

namespace {

using Sig_Transfer_Test = Sig_Fixture;

// What the test needs of any of the three signalling editors.
struct Editor {
  std::unique_ptr<QWidget> window;
  QPushButton* read;
  QProgressBar* bar;
  QLabel* label;
  std::function<bool()> busy;
};

template <class Form>
Editor Open() {
  auto form = std::make_unique<Form>();
  Form* f = form.get();
  return {std::move(form), f->Command_read, f->ProgressBar1, f->Label_tr_count, [f] { return f->Busy(); }};
}

// A reply whose head stands at byte 4 or 5 would give data from past the bytes received: the
// read fails as a broken read does, and the region stays as it was, also when every other
// reply was good.
TEST_F(Sig_Transfer_Test, AReplyWithItsHeadPastByteThreeFailsTheRead) {
  const struct {
    const char* name;
    std::function<Editor()> open;
    int address;  // of the garbled reply
    std::vector<uint8_t> prefix;
  } cases[] = {
      {"DTMF, first block, head at 4", Open<frm_dtmf>, 0x2900, {0x00, 0x00, 0x00, 0x00}},
      {"two-tone, last block, head at 5", Open<frm_2tone>, 0x2FC0, {0x06, 0x00, 0x00, 0x00, 0x00}},
      {"five-tone, last block, head at 4", Open<frm_5tone>, 0x25C0, {0x06, 0x00, 0x00, 0x00}},
  };
  for (int a = 0x2400; a < 0x3000; ++a) radio.memory[a] = 0x11;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    boxes.clear();
    radio.block_prefix_at = {{c.address, c.prefix}};
    Editor editor = c.open();
    const Image_Table before = Memory.Radio_Image;
    QTest::mouseClick(editor.read, Qt::LeftButton);
    run_until([&] { return !shown().empty() && !editor.busy(); });
    EXPECT_TRUE(Memory.Radio_Image == before);
    ASSERT_EQ(shown().size(), 1u);
    EXPECT_EQ(shown()[0].text, "Fail connect with transceiver.");
    EXPECT_EQ(shown()[0].title, "Operate prompt");
    EXPECT_EQ(editor.label->text(), "Communication fault.");
    EXPECT_EQ(editor.bar->value(), 0);
  }
}

}  // namespace
