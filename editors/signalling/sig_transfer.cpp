/*
 * Builds each signalling editor's region transfer from its Sig_Member row. The row's read and
 * write addresses, counts and done texts fill a Region_Setup. A finished read is copied through
 * Rx_To_Rows into the image, and only then does the editor's refresh run.
 */
#include "editors/signalling/sig_transfer.h"

#include "image/radio_memory.h"
#include "link/link_profile.h"
#include "link/link_texts.h"
#include "link/reply_rows.h"

namespace {

constexpr Bilingual Label_Signal_Read{"Read Signal parameters in gear. ", "信令参数读出正常 ！"};
constexpr Bilingual Box_Signal_Written{"Complete Written Signal parameters to the transceiver.",
                                       "向对讲机写入信令参数完毕 ！"};
constexpr Bilingual Label_Signal_Written{"Complete Written Signal parameters ", "信令参数写入完毕 ！"};

}  // namespace

// DTMF has write_number 0, while the other two editors use -1, so their write labels count one
// lower. Its 8 replies of four rows each fill rows 656..687.
const Sig_Member Member_Dtmf{0x29, 8, 656, 0x29, 32, 0,
                             {"Read DTMF Signal parameters in gear. ", "DTMF 信令参数读出正常 ！"},
                             {"Complete Written DTMF Signal parameters to the transceiver.",
                              "向对讲机写入 DTMF 信令参数完毕 ！"},
                             {"Complete Written DTMF Signal parameters ", "DTMF 信令参数写入完毕 ！"}};
const Sig_Member Member_2tone{0x2D, 12, 720, 0x2D, 48, -1,
                              Label_Signal_Read, Box_Signal_Written, Label_Signal_Written};
// The five-tone region is written from 0x2000 in 96 frames, a wider span than the 8 blocks read
// from 0x2400.
const Sig_Member Member_5tone{0x24, 8, 576, 0x20, 96, -1,
                              Label_Signal_Read, Box_Signal_Written, Label_Signal_Written};

bool Rx_To_Rows(const Rx_Table& Rx_Block, int first_row, int read_count) {
  // There is a single copy entry: read_count replies from block number 2, laid into rows starting
  // at first_row.
  return Replies_To_Rows(Memory.Radio_Image, {{Rx_Block, 2, read_count, first_row}});
}

std::unique_ptr<Region_Transfer> Make_Sig_Transfer(const Sig_Member& member, QWidget* window, QProgressBar* bar,
                                                   QLabel* label, std::function<void()> refresh) {
  Region_Setup setup;
  setup.read = {member.read_high, 0x00, member.read_count};
  setup.write = {member.write_high, 0x00, member.write_count};
  setup.write_number = member.write_number;
  setup.read_done_label = member.read_done_label;
  // Unlike the other texts, the read-done box is the same for all three editors.
  setup.read_done_box = Text_Region_Read_Done;
  setup.write_done_box = member.write_done_box;
  setup.write_done_label = member.write_done_label;
  setup.base_addr = Region_Setup::Base_Addr_Mark::When_Started;
  // The store captures member by reference, so member must outlive the transfer, as the three
  // global rows do. Refresh is skipped when the copy is refused.
  auto store = [&member, refresh = std::move(refresh)](const Rx_Table& Rx_Block) {
    if (!Rx_To_Rows(Rx_Block, member.first_row, member.read_count)) return false;
    if (refresh) refresh();
    return true;
  };
  return std::make_unique<Region_Transfer>(Profile_Signalling, std::move(setup), window, bar, label, std::move(store));
}
