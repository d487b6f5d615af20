/*
 * Shows and edits the two-tone decode grid. Each of the 15 entries' image rows holds four decoders
 * of three bytes each (pair, response, alert), shown in grid row k, columns 3d+1..3d+3. A pick
 * list is opened over the edited cell with that field's choices. Its pick is written straight into
 * the image, and closing it puts the list's text into the grid cell.
 */
#include "editors/signalling/tone2_decode.h"

#include <algorithm>

#include "editors/signalling/sig_controls.h"
#include "image/radio_memory.h"
#include "image/signal_regions.h"
#include "link/link_texts.h"
#include "platform/grid.h"
#include "texts/shared_texts.h"

namespace {

constexpr int Entries = 15;

constexpr Bilingual Format_Decode{
    "^ Code|^Dec_1|^    Response   |^Alert|^Dec_2|^   Response   |^Alert|^Dec_3|^   Response   |^Alert"
    "|^Dec_4|^   Response   |^Alert",
    "^ 信息码|^解码1|^   响 应 方 式  |^提示|^解码2|^   响 应 方 式  |^提示|^解码3|^   响 应 方 式  |^提示"
    "|^解码4|^   响 应 方 式  |^提示"};

const char* const Pair_Texts[] = {"A-B", "A-C", "A-D", "B-A", "B-C", "B-D",
                                  "C-A", "C-B", "C-D", "D-A", "D-B", "D-C"};

enum class Decoder_Field { Pair, Response, Alert };
// Columns 1, 4, 7 and 10 are pairs, 2, 5, 8 and 11 responses, the rest alerts; for example, column
// 5 gives (5 - 1) % 3 = 1, Response.
Decoder_Field Field_Of(int col) { return static_cast<Decoder_Field>((col - 1) % 3); }

}  // namespace

// A byte outside 0..11, such as 255, shows a blank cell.
QString Pair_Name(int n) { return n >= 0 && n <= 11 ? QString::fromLatin1(Pair_Texts[n]) : QString(); }

QString Resp_Name(int n) {
  if (n == 255) return {};
  // A byte of 255 shows blank, while any other byte past 3 shows the first response.
  return n >= 0 && n <= 3 ? Resp_Text[n].text() : Resp_Text[0].text();
}

QString Alert_Name(int n) { return n >= 0 && n <= 16 ? QString::number(n) : QString(); }

void Set_Decode_Header(Grid* grid) {
  grid->set_format_string(Format_Decode.text());
  int widest = 0;
  // Only the response columns are widened to fit the widest response plus 12 pixels, and a wider
  // column is never narrowed.
  for (const QString& response : Texts_Of(Resp_Text)) widest = std::max(widest, grid->fontMetrics().horizontalAdvance(response));
  for (int col : {2, 5, 8, 11}) grid->set_col_width(col, std::max(grid->col_width(col), widest + 12));
}

void Show_Decode_Grid(Grid* grid) {
  for (int k = 1; k <= Entries; ++k) {
    // Grid row k shows entry k - 1; for example, decoder d = 2 takes bytes 6, 7 and 8 into columns
    // 7, 8 and 9.
    const int row = Tone2_Decode_Row(k - 1);
    for (int d = 0; d < 4; ++d) {
      grid->set_cell_text(k, 3 * d + 1, Pair_Name(Image_Byte(row, 3 * d)));
      grid->set_cell_text(k, 3 * d + 2, Resp_Name(Image_Byte(row, 3 * d + 1)));
      grid->set_cell_text(k, 3 * d + 3, Alert_Name(Image_Byte(row, 3 * d + 2)));
    }
  }
}

void Open_Decode_Pick(Grid* grid, Cell_List_Box* list, int r, int c) {
  const QRect cell = grid->cell_rect(r, c);
  list->setGeometry(cell.x(), cell.y(), cell.width(), list->height());
  list->show();
  list->setFocus(Qt::MouseFocusReason);
  // The list is filled after it is shown. Each set_list_index below also emits clicked(), so the
  // preset counts as a pick.
  list->clear_list();
  switch (Field_Of(c)) {
    case Decoder_Field::Pair:
      for (const char* pair : Pair_Texts) list->add_item(QString::fromLatin1(pair));
      list->set_list_index(0);
      break;
    case Decoder_Field::Response:
      for (const QString& response : Texts_Of(Resp_Text)) list->add_item(response);
      list->set_list_index(2);
      break;
    case Decoder_Field::Alert:
      for (int n = 1; n <= 16; ++n) list->add_item(QString::number(n));
      list->set_list_index(0);
      break;
  }
}

void Store_Decode_Pick(const Grid* grid, const Cell_List_Box* list) {
  const int r = grid->row(), c = grid->col(), index = list->list_index();
  // Nothing is stored for the code column, for rows outside 1..15, or when no entry is picked.
  if (r < 1 || r > Entries || c < 1 || c > 12 || index < 0) return;
  // Column c is byte c - 1. Alerts are listed from 1, so picking "5" (index 4) stores 5.
  Memory.Radio_Image[Tone2_Decode_Row(r - 1)][c - 1] = static_cast<Cell>(Field_Of(c) == Decoder_Field::Alert ? index + 1 : index);
}

void Close_Decode_Pick(Grid* grid, Cell_List_Box* list) {
  // The cell takes the list's text only while the list is visible over a data column, and the list
  // is hidden either way.
  if (grid->col() > 0 && list->isVisible()) grid->set_text(list->text());
  list->hide();
}
