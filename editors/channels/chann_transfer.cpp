#include "editors/channels/chann_transfer.h"

#include "editors/channels/chann_rows.h"
#include "image/shared_tables.h"
#include "image/text_helpers.h"
#include "link/link_texts.h"
#include "link/protocol.h"

namespace {

constexpr Bilingual Text_Reading{"Reading ", "正在读取 "};
constexpr Bilingual Text_Data_Block{" Data Block", " 数据块"};
constexpr Bilingual Text_Writing{"Writeing  ", "正在写入  "};
constexpr Bilingual Text_Channel{"  Channel", "  信道"};

// Four blocks of 64 bytes into four image rows from `first_row`.
void Block_To_Image(const Rx_Row& reply, int first_row) {
  const std::array<uint8_t, 64> data = Block_Data(reply);
  for (int i = 0; i < 64; ++i) {
    const int row = first_row + i / 16;
    if (row < Image_Rows) Radio_Image[row][i % 16] = Cell(data[i]);
  }
}

}  // namespace

int Chann_Read_Count() { return int(Floor(Channel_Count / 4.0 + 0.9)) + 1; }

int Chann_Write_Count() { return Channel_Count; }

void Rx_To_Chann(Grid& grid) {
  const int blocks = Channel_Count / 4;  // the blocks the channels fill: 50
  for (int k = 1; k <= blocks; ++k) Block_To_Image(Rx_Block[k], 4 * (k - 1));
  for (int k = 2; k <= blocks + 1; ++k) Block_To_Image(Rx_Block2[k], 256 + 4 * (k - 2));
  for (int r = 1; r <= Channel_Count; ++r) Chann_Row_Refresh(grid, r);
}

void Name_Frames_To_Grid(Grid& grid) {
  const int last = Chann_Read_Count() + 1;
  for (int i = 2; i <= last; ++i) {
    const int h = Rx_Block2[i][2] - 16;
    const int l = Rx_Block2[i][3];
    if (h > 31 || h < 0) return;
    const int c = int(Round_Half_Even(16 * h + l / 16.0 + 1));
    if (c <= Channel_Count) Name_Frame_Decode(grid, i, c, 0);
    if (i == last) continue;
    for (int n = 1; n <= 3; ++n)
      if (c + n <= Channel_Count) Name_Frame_Decode(grid, i, c + n, 16 * n);
  }
}

int Chann_Read_Progress(int block_no) { return int(Floor(block_no / double(Chann_Read_Count() + 1) * 100)); }

QString Chann_Read_Label(int block_no) {
  return Text_Reading.text() + QString::number(block_no) + Text_Data_Block.text();
}

int Chann_Write_Progress(int block_no) { return int(Floor(block_no / double(Chann_Write_Count()) * 100)); }

QString Chann_Write_Label(int block_no) {
  return Text_Writing.text() + QString::number(block_no - 1) + Text_Channel.text();
}
