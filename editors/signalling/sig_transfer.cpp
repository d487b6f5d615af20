#include "editors/signalling/sig_transfer.h"

#include <QLabel>
#include <QProgressBar>

#include "image/radio_memory.h"
#include "link/link_settings.h"
#include "link/reply_rows.h"
#include "platform/message_box.h"

namespace {

const Bilingual Text_Reading_1{"Reading ", "正在读取 "};
const Bilingual Text_Reading_2{" Data Block", " 数据块"};
const Bilingual Text_Writing_1{"Writing  ", "正在写入  "};
const Bilingual Text_Writing_2{"  Data Block", "  数据块"};
const Bilingual Text_Read_Done{"Complete reading the data from transceiver.", "从对讲机中读取数据完毕 ！"};

constexpr Bilingual Label_Signal_Read{"Read Signal parameters in gear. ", "信令参数读出正常 ！"};
constexpr Bilingual Box_Signal_Written{"Complete Written Signal parameters to the transceiver.",
                                       "向对讲机写入信令参数完毕 ！"};
constexpr Bilingual Label_Signal_Written{"Complete Written Signal parameters ", "信令参数写入完毕 ！"};

QString Numbered(const Bilingual& before, int n, const Bilingual& after) {
  return before.text() + QString::number(n) + after.text();
}

}  // namespace

const Sig_Member Member_Dtmf{0x29, 8, 656, 0x29, 32, 0,
                             {"Read DTMF Signal parameters in gear. ", "DTMF 信令参数读出正常 ！"},
                             {"Complete Written DTMF Signal parameters to the transceiver.",
                              "向对讲机写入 DTMF 信令参数完毕 ！"},
                             {"Complete Written DTMF Signal parameters ", "DTMF 信令参数写入完毕 ！"}};
const Sig_Member Member_2tone{0x2D, 12, 720, 0x2D, 48, -1,
                              Label_Signal_Read, Box_Signal_Written, Label_Signal_Written};
const Sig_Member Member_5tone{0x24, 8, 576, 0x20, 96, -1,
                              Label_Signal_Read, Box_Signal_Written, Label_Signal_Written};

bool Rx_To_Rows(const Rx_Table& Rx_Block, int first_row, int read_count) {
  return Replies_To_Rows(Memory.Radio_Image, {{Rx_Block, 2, read_count, first_row}});
}

Sig_Transfer::Sig_Transfer(const Sig_Member& member, QWidget* window, QProgressBar* bar, QLabel* label,
                           std::function<void()> refresh)
    : member_(member), window_(window), bar_(bar), label_(label), refresh_(std::move(refresh)) {
  Link_Callbacks link;
  link.read_step = [this](int block_no) {
    bar_->show();
    bar_->setValue(block_no * 100 / (member_.read_count + 1));
    label_->setText(Numbered(Text_Reading_1, block_no, Text_Reading_2));
  };
  link.write_step = [this](int block_no) {
    bar_->show();
    bar_->setValue(block_no * 100 / member_.write_count);
    label_->setText(Numbered(Text_Writing_1, block_no + member_.write_number, Text_Writing_2));
  };
  auto failed = [this] {
    Warning_Box(Text_Fail_Connect, Title_Operate_prompt_lower_p, window_);
    bar_->setValue(0);
    label_->setText(Text_Fault_Label.text());
  };
  // The image changes only here, once every reply of the read has come, and only when every
  // reply fits.
  link.read_done = [this, failed](const Link_Replies& replies) {
    if (!Rx_To_Rows(replies.Rx_Block, member_.first_row, member_.read_count)) {
      failed();
      return;
    }
    if (refresh_) refresh_();
    bar_->show();
    bar_->setValue(100);
    label_->setText(member_.read_done_label.text());
    Warning_Box(Text_Read_Done, Title_Operate_Prompt_Capital_P, window_);
  };
  // The bar keeps the value of the last acknowledged frame.
  link.write_done = [this] {
    Warning_Box(member_.write_done_box, Title_Operate_Prompt_Capital_P, window_);
    label_->setText(member_.write_done_label.text());
  };
  link.failed = failed;
  engine_ = std::make_unique<Link_Engine>(Profile_Signalling, std::move(link), window);
  engine_->set_read_region({member_.read_high, 0x00, member_.read_count});
  engine_->set_write_region({member_.write_high, 0x00, member_.write_count});
}

Sig_Transfer::~Sig_Transfer() = default;

void Sig_Transfer::Command_read_Click() {
  if (engine_->press(Link_Direction::Read) != Link_Engine::Start_Result::Started) return;
  Link_Setup.Base_Addr = {member_.read_high, 0x00};
  Started();
}

void Sig_Transfer::Command_write_Click() {
  if (engine_->press(Link_Direction::Write) != Link_Engine::Start_Result::Started) return;
  Link_Setup.Base_Addr = {member_.write_high, 0x00};
  Started();
}

void Sig_Transfer::Started() {
  bar_->show();
  bar_->setValue(0);
  label_->setText(Text_Connecting.text());
}

void Sig_Transfer::Clear_Progress() {
  bar_->hide();
  bar_->setValue(0);
  label_->clear();
}
