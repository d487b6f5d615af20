/*
 * Ties one Link_Engine to a window's progress bar and label. The constructor builds the engine
 * with callbacks that capture this object and gives it the setup's read and write regions. Press
 * starts a transfer and marks the base address as the setup asks. The engine then moves the bar
 * through the step callbacks, hands replies to store_read through read_done, and ends a transfer
 * through write_done or failed. Setup flags decide whether the label changes before or after a
 * box, and whether a failure goes to the status bar instead.
 */
#include "link/region_transfer.h"

#include <QLabel>
#include <QPointer>
#include <QProgressBar>

#include "link/link_settings.h"
#include "link/link_texts.h"
#include "platform/window_actions.h"

Region_Transfer::Region_Transfer(const Link_Profile& profile, Region_Setup setup, QWidget* window,
                                 QProgressBar* bar, QLabel* label,
                                 std::function<bool(const Rx_Table& Rx_Block)> store_read)
    : setup_(std::move(setup)), window_(window), bar_(bar), label_(label), store_read_(std::move(store_read)) {
  // Callbacks() runs once, here, and every lambda it returns captures this; the engine lives in
  // engine_, so it goes with this object.
  engine_ = std::make_unique<Link_Engine>(profile, Callbacks(), window);
  engine_->set_read_region(setup_.read);
  engine_->set_write_region(setup_.write);
}

Region_Transfer::~Region_Transfer() = default;

Link_Callbacks Region_Transfer::Callbacks() {
  Link_Callbacks link;
  link.read_step = [this](int block_no) {
    bar_->show();
    // The read bar counts read_count + 1 steps: with read_count 3, block 2 shows 2 * 100 / 4 = 50.
    bar_->setValue(block_no * 100 / (setup_.read.read_count + 1));
    label_->setText(Reading_Label(block_no));
  };
  link.write_step = [this](int block_no) {
    bar_->show();
    // A write divides by write_count alone, and write_number shifts only the label's number: block
    // 5 with write_number 16 is labelled 21.
    bar_->setValue(block_no * 100 / setup_.write.write_count);
    label_->setText(Writing_Label(block_no + setup_.write_number));
  };
  if (setup_.full_bar_at_first_frame) {
    link.block_phase_started = [this] {
      // Only a write jumps to a full bar here; a read's bar is left to read_step.
      if (engine_->direction() == Link_Direction::Write) bar_->setValue(100);
    };
  }
  // The image changes only in store_read, once every reply of the read has come. The boxes'
  // waits may end with the window, and this with it: nothing of this is touched after one.
  link.read_done = [this](const Link_Replies& replies) {
    // Taken before store_read, which may close the window; afterwards alive alone tells whether
    // window_ still exists.
    const QPointer<QWidget> alive(window_);
    // A refused store leaves the image untouched and ends as a failure, but only if the window is
    // still there.
    if (!store_read_(replies.Rx_Block)) {
      if (alive) Failed();
      return;
    }
    if (!alive) return;
    bar_->show();
    bar_->setValue(100);
    label_->setText(setup_.read_done_label.text());
    Warning_Box(setup_.read_done_box, Title_Operate_Prompt_Capital_P, window_);
  };
  // The bar keeps the value of the last acknowledged frame.
  link.write_done = [this] {
    // Label first, then the box, so nothing is touched after the box's wait and no guard is
    // needed.
    if (setup_.label_before_box) {
      label_->setText(setup_.write_done_label.text());
      Warning_Box(setup_.write_done_box, Title_Operate_Prompt_Capital_P, window_);
      return;
    }
    // Box first; the label is set only if the window outlived the box.
    const QPointer<QWidget> alive(window_);
    Warning_Box(setup_.write_done_box, Title_Operate_Prompt_Capital_P, window_);
    if (alive) label_->setText(setup_.write_done_label.text());
  };
  link.failed = [this] { Failed(); };
  link.frame_data = setup_.frame_data;
  return link;
}

void Region_Transfer::Failed() {
  // Writes panel 2 only; the bar and the label stay as they were.
  if (setup_.failure_in_status_bar) {
    Write_Status_Panel(2, Text_Fault_Panel.text());
    return;
  }
  if (setup_.label_before_box) {
    // A failure empties the bar, unlike a finished write, which keeps the last acknowledged value.
    bar_->setValue(0);
    label_->setText(Text_Fault_Label.text());
    Warning_Box(Text_Fail_Connect, Title_Operate_prompt_lower_p, window_);
    return;
  }
  const QPointer<QWidget> alive(window_);
  Warning_Box(Text_Fail_Connect, Title_Operate_prompt_lower_p, window_);
  if (!alive) return;
  bar_->setValue(0);
  label_->setText(Text_Fault_Label.text());
}

// Press calls this only for At_Press and When_Started; it sets the shared base as a high, low pair
// taken from the region of that direction.
void Region_Transfer::Mark_Base_Addr(Link_Direction direction) {
  if (direction == Link_Direction::Read)
    Link_Setup.Base_Addr = {setup_.read.base_high, setup_.read.base_low};
  else
    Link_Setup.Base_Addr = {setup_.write.base_high, setup_.write.base_low};
}

void Region_Transfer::Press(Link_Direction direction) {
  using Mark = Region_Setup::Base_Addr_Mark;
  if (setup_.base_addr == Mark::At_Press) Mark_Base_Addr(direction);
  // A press that starts no session does nothing more, though an At_Press mark has already been
  // made.
  if (engine_->press(direction) != Link_Engine::Start_Result::Started) return;
  if (setup_.base_addr == Mark::When_Started) Mark_Base_Addr(direction);
  bar_->show();
  bar_->setValue(0);
  label_->setText(Text_Connecting.text());
}

// Hidden as well as zeroed; Press and the callbacks call show() again before they set a value.
void Region_Transfer::Clear_Progress() {
  bar_->hide();
  bar_->setValue(0);
  label_->clear();
}
