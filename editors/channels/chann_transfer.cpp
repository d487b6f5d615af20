/*
 * Supplies the channel counts, the copy of received blocks and the progress texts to the link
 * engine's read and write. Record replies go into the image through Replies_To_Rows; name replies
 * can also go straight to the name cells by the address each carries.
 */
#include "editors/channels/chann_transfer.h"

#include "editors/channels/chann_rows.h"
#include "image/text_helpers.h"
#include "link/link_texts.h"
#include "link/reply_rows.h"

namespace {

constexpr Bilingual Text_Writing{"Writeing  ", "正在写入  "};
constexpr Bilingual Text_Channel{"  Channel", "  信道"};

}  // namespace

// Four channels a block, plus one: 200 channels give floor(50 + 0.9) + 1 = 51.
int Chann_Read_Count() { return int(Floor(Memory.Channel_Count / 4.0 + 0.9)) + 1; }

int Chann_Write_Count() { return Memory.Channel_Count; }

bool Rx_To_Chann(Grid& grid, const Rx_Table& Rx_Block, const Rx_Table& Rx_Block2) {
  const int blocks = Memory.Channel_Count / 4;  // the blocks the channels fill: 50
  if (!Replies_To_Rows(Memory.Radio_Image, {{Rx_Block, 1, blocks, 0}, {Rx_Block2, 2, blocks, 256}})) return false;
  for (int r = 1; r <= Memory.Channel_Count; ++r) Chann_Row_Refresh(grid, r);
  return true;
}

void Name_Frames_To_Grid(Grid& grid, const Rx_Table& Rx_Block2) {
  const int last = Chann_Read_Count() + 1;
  for (int i = 2; i <= last; ++i) {
    const int h = Rx_Block2[i][2] - 16;
    const int l = Rx_Block2[i][3];
    if (h > 31 || h < 0) return;
    // Address bytes 0x10 0x40 give h = 0, l = 64 and channel 16 x 0 + 4 + 1 = 5; that reply then
    // carries channels 5 to 8 at offsets 0, 16, 32 and 48.
    const int c = int(Round_Half_Even(16 * h + l / 16.0 + 1));
    if (c <= Memory.Channel_Count) Name_Frame_Decode(grid, Rx_Block2, i, c, 0);
    // Only the first name line of the final reply is decoded.
    if (i == last) continue;
    for (int n = 1; n <= 3; ++n)
      if (c + n <= Memory.Channel_Count) Name_Frame_Decode(grid, Rx_Block2, i, c + n, 16 * n);
  }
}

// With 200 channels the divisor is 52, so block 26 shows 50.
int Chann_Read_Progress(int block_no) { return int(Floor(block_no / double(Chann_Read_Count() + 1) * 100)); }

QString Chann_Read_Label(int block_no) {
  return Reading_Label(block_no);
}

int Chann_Write_Progress(int block_no) { return int(Floor(block_no / double(Chann_Write_Count()) * 100)); }

QString Chann_Write_Label(int block_no) {
  return Text_Writing.text() + QString::number(block_no - 1) + Text_Channel.text();
}
