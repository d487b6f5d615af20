/*
 * Moves channel data between grid row r and its two image records: the channel record in image row
 * r - 1 and the name record in image row r + 255. Each procedure returns at once for a row
 * Row_Valid rejects. The decoders only fill cells, while default, delete and clear write the
 * records too.
 */
#include "editors/channels/chann_rows.h"

#include "editors/channels/chann_codec.h"
#include "platform/grid.h"

namespace {

Image_Line& Record_Of(int r) { return Memory.Radio_Image[r - 1]; }
Image_Line& Name_Of(int r) { return Memory.Radio_Image[r + 255]; }

void Fill(Image_Line& line, Cell value) {
  for (int c = 0; c < Image_Cols; ++c) line[c] = value;
}

// Rows 1 to Memory.Channel_Count and the spare row after them.
bool Row_Valid(int r) { return r >= 1 && r <= Memory.Channel_Count + 1 && r + 255 < Image_Rows; }

}  // namespace

void Chann_Record_To_Row(Grid& grid, int r) {
  if (!Row_Valid(r)) return;
  // A first byte of 0xFF marks an empty channel; the two frequency cells are emptied here because
  // Chann_Delete leaves them as they are.
  if (Record_Of(r)[0] == 0xFF) {
    grid.set_cell_text(r, Col_Rx_Freq, {});
    grid.set_cell_text(r, Col_Tx_Freq, {});
    Chann_Delete(grid, r);
    return;
  }
  const Chann_Cells cells = Chann_Record_Cells(Record_Of(r));
  for (int c = Col_Band; c <= Col_Scr; ++c) grid.set_cell_text(r, c, cells[c]);
}

void Chann_Row_Refresh(Grid& grid, int r) {
  if (!Row_Valid(r)) return;
  Chann_Record_To_Row(grid, r);
  grid.set_cell_text(r, Col_Name, Name_Record_Text(Name_Of(r)));
}

void Name_Frame_Decode(Grid& grid, const Rx_Table& Rx_Block2, int k, int r, int o) {
  // The eight name bytes are reply bytes o + 5 to o + 12, past the five leading bytes of the
  // reply.
  if (k < 0 || k >= int(Rx_Block2.size()) || o < 0 || o > 48) return;
  std::array<Cell, 8> bytes;
  for (int i = 0; i < 8; ++i) bytes[i] = Rx_Block2[k][o + 5 + i];
  grid.set_cell_text(r, Col_Name, Name_Frame_Text(bytes));
}

void Chann_Set_Default(Grid& grid, int r) {
  if (!Row_Valid(r)) return;
  const Chann_Cells cells = Chann_Default_Cells();
  for (int c = Col_Rx_Tone; c <= Col_Name; ++c) grid.set_cell_text(r, c, cells[c]);
  Image_Line& record = Record_Of(r);
  // Bytes 0 to 7 of the record keep their values; only bytes 8 to 15 get those of a new channel.
  for (int b = 8; b <= 14; ++b) record[b] = 0x00;
  record[15] = 0x04;
  Fill(Name_Of(r), 0xFF);
}

void Chann_Delete(Grid& grid, int r) {
  if (!Row_Valid(r)) return;
  grid.set_cell_text(r, Col_Band, {});
  for (int c = Col_Rx_Tone; c <= Col_Name; ++c) grid.set_cell_text(r, c, {});
  Fill(Record_Of(r), 0xFF);
  Fill(Name_Of(r), 0xFF);
}

void Chann_Clear_Keep_Band(Grid& grid, int r) {
  if (!Row_Valid(r)) return;
  for (int c = Col_Rx_Freq; c <= Col_Name; ++c) grid.set_cell_text(r, c, {});
  Fill(Record_Of(r), 0xFF);
  Fill(Name_Of(r), 0xFF);
}
