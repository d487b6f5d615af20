/*
 * Edits the channel grid in place. A click lays a floating text box over the frequency and name
 * cells, or a list box over the band, tone and option cells. Accepted values go both into the
 * grid's cells and into Memory.Radio_Image, where grid row r is channel record r - 1 and its name
 * record is r + 255. Cur_Row and Cur_Col are re-read from the grid at each entry point, and every
 * cell helper acts on that row. Chann_Cell_Edit marks the opened cell with its text. List picks
 * store their bytes at once, and Enter in the text box fills cells and moves on. Leaving the cell
 * commits only when the editor's text differs from the marked text.
 */
#include "editors/channels/chann_edit.h"

#include "editors/channels/chann_codec.h"
#include "editors/channels/chann_rows.h"
#include "image/freq_codec.h"
#include "image/text_helpers.h"
#include "image/tone_codec.h"
#include "link/link_texts.h"
#include "platform/grid.h"
#include "platform/message_box.h"
#include "platform/text_trim.h"

namespace {

// The editors' key filters compare key codes with the carriage return to detect Enter.
constexpr int Key_Enter = 13;

constexpr Bilingual Text_Rx_Over_Range{"Over the range of receive frequency .", "接收频率超出范围 ！"};
constexpr Bilingual Text_Rx_First{"Please input the receive frequency in advance.", "请先输入接收频率 ！"};
constexpr Bilingual Text_Tx_Over_Range{"Over the range of transmit frequency .", "发射频率超出范围 ！"};
constexpr Bilingual Text_Name_Max{"A channel name has at most 8 characters.", "信道名称的字符个数最大为 8 位 ！"};

double Number_Of(const QString& text) { return Leading_Number(text.toStdString()); }

// A band lookup result of 255 counts as outside every band.
bool Out_Of_Band(const QString& text) { return Freq_In_Band(Memory, Number_Of(text)) == 255; }

void Store_Freq(const QString& text, int row, int col) {
  // If Freq_Snap cannot read the text, the record is left as it was.
  if (std::optional<Freq_Snapped> f = Freq_Snap(text.toStdString()))
    Store_Freq_Bcd(Memory.Radio_Image, row, col, f->bcd);
}

}  // namespace

Chann_Cell_Editor::Chann_Cell_Editor(Grid* grid, Cell_Text_Box* text_edit, Cell_List_Box* combo_edit,
                                     QWidget* box_parent)
    : QObject(grid), MSF_Chann(grid), Text_Edit(text_edit), Combo_edit(combo_edit), box_parent_(box_parent) {
  connect(MSF_Chann, &Grid::clicked, this, &Chann_Cell_Editor::Chann_Cell_Edit);
  connect(MSF_Chann, &Grid::leave_cell, this, &Chann_Cell_Editor::On_Leave_Cell);
  connect(MSF_Chann, &Grid::scrolled, this, &Chann_Cell_Editor::On_Scroll);
  connect(Combo_edit, &Cell_List_Box::changed, this, &Chann_Cell_Editor::On_List_Change);
  connect(Combo_edit, &Cell_List_Box::clicked, this, &Chann_Cell_Editor::On_List_Click);
  // The list text at the moment of focus is what On_List_Change restores when typing is undone.
  connect(Combo_edit, &Cell_List_Box::got_focus, this, [this] { Saved_Text = Combo_edit->text(); });
  // A key filter returns the code to let through, possibly changed, or 0 to swallow the key.
  Combo_edit->set_key_filter([this](int code) { return On_List_Key(code); });
  Text_Edit->set_key_filter([this](int code) { return On_Text_Key(code); });
}

void Chann_Cell_Editor::Chann_Cell_Edit() {
  Cur_Row = MSF_Chann->row();
  Cur_Col = MSF_Chann->col();
  Saved_Text = MSF_Chann->text();
  // This is cleared first, so a click that opens no editor (the early returns below) leaves
  // nothing for On_Leave_Cell to commit.
  open_.active = false;

  // The band list opens on any row, while the other list columns open only once the band cell
  // holds text.
  if (Cur_Col == Col_Band) {
    Text_Edit->hide();
    Place_List();
    Combo_edit->set_text(MSF_Chann->text());
    Combo_edit->setFocus();
    Combo_edit->clear_list();
    Combo_edit->add_item(Chann_List_Entries(Col_Band).front());
    Combo_edit->set_text(MSF_Chann->text());
    Mark_Open(Combo_edit->text());
    return;
  }
  // The text boxes open without the band check, so a frequency can be typed on a row without a
  // channel.
  if (Cur_Col == Col_Rx_Freq || Cur_Col == Col_Tx_Freq || Cur_Col == Col_Name) {
    Combo_edit->hide();
    Text_Edit->setGeometry(Cell_In_View());
    Text_Edit->show();
    Text_Edit->raise();
    Text_Edit->setText(MSF_Chann->text());
    Text_Edit->selectAll();  // typing replaces the value shown
    Text_Edit->setFocus();
    Mark_Open(Text_Edit->text());
    return;
  }
  // Only columns Col_Rx_Tone to Col_Scr of a row with a band get a list. The number column, and
  // every list column of a row without a band, open nothing.
  if (!Band_Set(Cur_Row) || Cur_Col < Col_Rx_Tone || Cur_Col > Col_Scr) return;

  Text_Edit->hide();
  Place_List();
  Combo_edit->set_text(MSF_Chann->text());
  Combo_edit->setFocus();
  Combo_edit->clear_list();
  // Without a receive frequency the transmit tone opens nothing. Mark_Open is not reached, so
  // leaving the cell commits nothing.
  if (Cur_Col == Col_Tx_Tone && !Rx_Set(Cur_Row)) {
    Text_Edit->hide();
    Combo_edit->hide();
    return;
  }
  if (Cur_Col == Col_Rx_Tone || Cur_Col == Col_Tx_Tone) {
    for (const QString& entry : Chann_Tone_Entries()) Combo_edit->add_item(entry);
  } else {
    for (const QString& entry : Chann_List_Entries(Cur_Col)) Combo_edit->add_item(entry);
    Combo_edit->set_text(MSF_Chann->text());
  }
  Mark_Open(MSF_Chann->text());
}

void Chann_Cell_Editor::On_Leave_Cell() {
  Cur_Row = MSF_Chann->row();
  Cur_Col = MSF_Chann->col();
  Text_Edit->hide();
  // A commit needs the grid's current cell to be the marked cell, so an editor opened on another
  // cell commits nothing here.
  const bool pending = open_.active && open_.row == Cur_Row && open_.col == Cur_Col;
  open_.active = false;
  if (pending) {
    const bool text_box = Cur_Col == Col_Rx_Freq || Cur_Col == Col_Tx_Freq || Cur_Col == Col_Name;
    const QString now = text_box ? Text_Edit->text() : Combo_edit->text();
    // The comparison is on the raw texts, so retyping exactly the shown value counts as no change.
    if (now != open_.text) {
      Commit(Cur_Col);
    } else if (Cur_Col == Col_Rx_Freq || Cur_Col == Col_Tx_Freq) {
      // Nothing is stored, so what Enter filled into the row (the transmit cell, the
      // transmit tone) must not stay on show: the row shows the image again.
      Chann_Row_Refresh(*MSF_Chann, Cur_Row);
    }
  }
  Close_Editors();
}

// Only the text box is hidden on scroll; an open list stays where it was placed.
void Chann_Cell_Editor::On_Scroll() { Text_Edit->hide(); }

void Chann_Cell_Editor::On_List_Change() {
  Cur_Row = MSF_Chann->row();
  Cur_Col = MSF_Chann->col();
  // Tone lists keep what is typed, within the keys On_List_Key lets through. A hidden list ignores
  // the change.
  if (Combo_edit->isHidden() || Cur_Col == Col_Rx_Tone || Cur_Col == Col_Tx_Tone) return;
  // Every other list is pick-only: typing is undone at once.
  Combo_edit->setFocus();
  Combo_edit->set_text(Saved_Text);
}

int Chann_Cell_Editor::On_List_Key(int code) {
  if (code == Key_Enter) {
    // Enter in a list column moves one column right and opens that cell, so Enter on Col_Scr opens
    // the name's text box. In the band column Enter is swallowed and nothing moves.
    if (Cur_Col >= Col_Rx_Tone && Cur_Col <= Col_Scr) {
      MSF_Chann->set_col(MSF_Chann->col() + 1);
      Chann_Cell_Edit();
    }
    return 0;
  }
  if (Cur_Col != Col_Rx_Tone && Cur_Col != Col_Tx_Tone) return code;
  // A tone list lets through only digits, the point and the letters D, N and I. Lower-case d, n
  // and i are raised by 32 to capitals, and any other key is dropped.
  if ((code >= '0' && code <= '9') || code == '.' || code == 'D' || code == 'N' || code == 'I') return code;
  if (code == 'd' || code == 'n' || code == 'i') return code - 32;
  return 0;
}

int Chann_Cell_Editor::On_Text_Key(int code) {
  if (code != Key_Enter) return code;
  Text_Enter();
  return 0;
}

void Chann_Cell_Editor::On_List_Click() {
  Saved_Text = Combo_edit->text();
  Cur_Row = MSF_Chann->row();
  Cur_Col = MSF_Chann->col();
  // The pick is stored at once, before the cell is left; the later commit only sets the cell's
  // text.
  const int index = Combo_edit->list_index();
  Image_Line& record = Memory.Radio_Image[Cur_Row - 1];
  switch (Cur_Col) {
    case Col_Band:
      if (Trim_Blanks(Text_At(Col_Band)) != Trim_Blanks(Combo_edit->text())) Chann_Clear_Keep_Band(*MSF_Chann, Cur_Row);
      Set_Text_At(Col_Band, Combo_edit->text());
      break;
    case Col_Rx_Tone:
      // A receive tone is copied into the transmit tone bytes as well, and the row is redrawn so
      // the transmit tone cell shows it. An index with no code stores nothing.
      if (const auto code = Tone_Index_To_Code(index)) {
        record[8] = record[10] = Cell(code->low);
        record[9] = record[11] = Cell(code->high);
        Chann_Row_Refresh(*MSF_Chann, Cur_Row);
      }
      break;
    case Col_Tx_Tone:
      if (const auto code = Tone_Index_To_Code(index)) {
        record[10] = Cell(code->low);
        record[11] = Cell(code->high);
      }
      break;
    default:
      // Columns 6 to 14 go through Chann_Pick_Store, which ignores an index outside the column's
      // list.
      if (Cur_Col > Col_Tx_Tone && Cur_Col <= Col_Scr) Chann_Pick_Store(record, Cur_Col, index);
      break;
  }
}

void Chann_Cell_Editor::Text_Enter() {
  Cur_Row = MSF_Chann->row();
  Cur_Col = MSF_Chann->col();
  // Text_Enter writes no frequency bytes itself; it fills cells, moves the cursor and reopens, and
  // storing the frequency is left to Commit.
  Text_Edit->hide();
  const QString T = Text_Edit->text();
  const bool empty = Trim_Blanks(T).isEmpty();
  // Out-of-band text splits on emptiness: a non-empty text is reset to the band A low frequency
  // with a warning, while an empty one clears the row.
  const bool out = Out_Of_Band(T);

  if (Cur_Col == Col_Rx_Freq) {
    if (out && !empty) {
      Warning_Box(Text_Rx_Over_Range, Title_Operate_prompt_lower_p, box_parent_);
      Set_Text_At(Col_Rx_Freq, Band_A_Reset_Text());
      Text_Edit->setText(Band_A_Reset_Text());
      // Only a row without channel becomes a new one; an existing channel keeps its options
      // and its name, as when the cell is left.
      if (Memory.Radio_Image[Cur_Row - 1][0] == 0xFF) Chann_Set_Default(*MSF_Chann, Cur_Row);
      Set_Text_At(Col_Tx_Tone, {});
    } else if (out) {
      Set_Text_At(Col_Rx_Freq, {});
      Set_Text_At(Col_Tx_Freq, {});
      Chann_Delete(*MSF_Chann, Cur_Row);
    } else {
      if (!Rx_Set(Cur_Row)) {
        Chann_Set_Default(*MSF_Chann, Cur_Row);
        Set_Text_At(Col_Tx_Tone, {});
      }
      Set_Text_At(Col_Rx_Freq, Freq_Enter_Text(T));
    }
    Text_Edit->setText(Text_At(Col_Rx_Freq));
    // An empty transmit cell takes the receive text, so a channel with equal frequencies needs
    // only one entry.
    if (Text_At(Col_Tx_Freq).isEmpty()) Set_Text_At(Col_Tx_Freq, Text_At(Col_Rx_Freq));
    MSF_Chann->set_col(Col_Tx_Freq);
    Chann_Cell_Edit();
    return;
  }

  if (Cur_Col == Col_Tx_Freq) {
    // The receive check comes first. A transmit frequency on a row without a receive frequency is
    // refused, and the cell keeps its old text.
    if (!empty && !Rx_Set(Cur_Row)) {
      Warning_Box(Text_Rx_First, Title_Operate_prompt_lower_p, box_parent_);
      Text_Edit->setText({});
    } else if (out && !empty) {
      Warning_Box(Text_Tx_Over_Range, Title_Operate_prompt_lower_p, box_parent_);
      Set_Text_At(Col_Tx_Freq, Band_A_Reset_Text());
      Set_Text_At(Col_Tx_Tone, QStringLiteral("OFF"));
      // 0xFF in both tone bytes reads back as OFF through Tone_Cell.
      Memory.Radio_Image[Cur_Row - 1][10] = Memory.Radio_Image[Cur_Row - 1][11] = 0xFF;
    } else if (out) {
      Set_Text_At(Col_Tx_Freq, {});
      Set_Text_At(Col_Tx_Tone, {});
    } else {
      Set_Text_At(Col_Tx_Freq, Freq_Enter_Text(T));
    }
    Text_Edit->setText(Text_At(Col_Tx_Freq));
    const int row = Cur_Row;
    // A row left with no frequency skips its options: the cursor goes to the band column of the
    // next row, so row 5 moves to row 6. On the row equal to Memory.Channel_Count it stays on that
    // row.
    if (!Rx_Set(row) && Trim_Blanks(Text_At(Col_Tx_Freq)).isEmpty()) {
      MSF_Chann->set_col(Col_Band);
      if (row != Memory.Channel_Count) MSF_Chann->set_row(row + 1);
    } else {
      MSF_Chann->set_col(Col_Rx_Tone);
    }
    Chann_Cell_Edit();
  }
  // The name waits, with the typed text, until its cell is left.
}

void Chann_Cell_Editor::Commit(int col) {
  switch (col) {
    case Col_Band:
      if (Trim_Blanks(Text_At(Col_Band)) != Trim_Blanks(Combo_edit->text())) Chann_Clear_Keep_Band(*MSF_Chann, Cur_Row);
      Set_Text_At(Col_Band, Combo_edit->text());
      break;
    case Col_Rx_Freq: Commit_Rx_Freq(); break;
    case Col_Tx_Freq: Commit_Tx_Freq(); break;
    case Col_Rx_Tone:
    case Col_Tx_Tone: Commit_Tone(); break;
    case Col_Name: Commit_Name(); break;
    default:
      if (col > Col_Tx_Tone && col <= Col_Scr) Set_Text_At(col, Combo_edit->text());  // the pick stored it
      break;
  }
}

void Chann_Cell_Editor::Commit_Rx_Freq() {
  const QString T = Text_Edit->text();
  const int row = Cur_Row - 1;
  // A non-empty text outside every band becomes the band A low frequency. On a record without a
  // channel (byte 0 is 0xFF), defaults are set and the same frequency is stored as the transmit
  // frequency too.
  if (Out_Of_Band(T) && !Trim_Blanks(T).isEmpty()) {
    Warning_Box(Text_Rx_Over_Range, Title_Operate_prompt_lower_p, box_parent_);
    const QString reset = Band_A_Reset_Text();
    Set_Text_At(Col_Rx_Freq, reset);
    Text_Edit->setText(reset);
    if (Memory.Radio_Image[row][0] == 0xFF) {
      Chann_Set_Default(*MSF_Chann, Cur_Row);
      Store_Freq(reset, row, 4);
    }
    Store_Freq(reset, row, 0);
  } else if (Out_Of_Band(T)) {
    Set_Text_At(Col_Rx_Freq, {});
    Set_Text_At(Col_Tx_Freq, {});
    Chann_Delete(*MSF_Chann, Cur_Row);  // the name goes with the channel
  } else {
    // Rx_Set reads the grid cell, not byte 0 of the record.
    if (!Rx_Set(Cur_Row)) {
      Chann_Set_Default(*MSF_Chann, Cur_Row);
      Store_Freq(T, row, 4);
    }
    // The cell takes T unpadded; the refresh at the end redraws it from the stored bytes.
    Set_Text_At(Col_Rx_Freq, T);
    Store_Freq(T, row, 4);  // a new receive frequency is the transmit frequency too
    if (Text_At(Col_Tx_Freq).isEmpty()) {
      Set_Text_At(Col_Tx_Freq, Text_At(Col_Rx_Freq));
      MSF_Chann->setFocus();
    }
    Store_Freq(Text_At(Col_Rx_Freq), row, 0);
  }
  Chann_Row_Refresh(*MSF_Chann, Cur_Row);
}

void Chann_Cell_Editor::Commit_Tx_Freq() {
  const QString T = Text_Edit->text();
  const bool empty = Trim_Blanks(T).isEmpty();
  Image_Line& record = Memory.Radio_Image[Cur_Row - 1];
  // The refusal comes before anything is stored and skips the redraw, so the record keeps its old
  // transmit frequency.
  if (!empty && !Rx_Set(Cur_Row)) {
    Warning_Box(Text_Rx_First, Title_Operate_prompt_lower_p, box_parent_);
    Text_Edit->setText({});
    return;
  }
  if (Out_Of_Band(T) && !empty) {
    Warning_Box(Text_Tx_Over_Range, Title_Operate_prompt_lower_p, box_parent_);
    const QString reset = Band_A_Reset_Text();
    Set_Text_At(Col_Tx_Freq, reset);
    Text_Edit->setText(reset);
    Set_Text_At(Col_Tx_Tone, QStringLiteral("OFF"));
    Store_Freq(reset, Cur_Row - 1, 4);
    record[10] = record[11] = 0xFF;
  } else if (Out_Of_Band(T)) {
    Set_Text_At(Col_Tx_Freq, {});
    Set_Text_At(Col_Tx_Tone, {});
    // 0xFF in byte 4 makes Chann_Record_Cells leave both transmit cells empty, and 0xFF in bytes
    // 10 and 11 reads back as OFF.
    for (int b = 4; b <= 7; ++b) record[b] = 0xFF;
    record[10] = record[11] = 0xFF;
  } else {
    Set_Text_At(Col_Tx_Freq, T);
    Store_Freq(Text_At(Col_Tx_Freq), Cur_Row - 1, 4);
  }
  Chann_Row_Refresh(*MSF_Chann, Cur_Row);
}

void Chann_Cell_Editor::Commit_Tone() {
  const QString S = Trim_Blanks(Combo_edit->text());
  const double v = Number_Of(S);
  // A typed number from 60 to 259.9 is taken as a CTCSS frequency, and ".0" is appended only to a
  // whole number, as 100 -> "100.0". Any other text must match a trimmed Tone_List entry.
  if (v >= 60 && v <= 259.9) {
    const auto code = Ctcss_Split(v);
    QString text = QString::fromStdString(Decimal_Text(v));
    if (v == Floor(v)) text += QStringLiteral(".0");
    Set_Text_At(Cur_Col, text);
    Image_Line& record = Memory.Radio_Image[Cur_Row - 1];
    const int low = Cur_Col == Col_Rx_Tone ? 8 : 10;
    record[low] = Cell(code->low);
    record[low + 1] = Cell(code->high);
    // The receive tone is copied into the transmit tone bytes, as a list pick does.
    if (Cur_Col == Col_Rx_Tone) {
      record[10] = record[8];
      record[11] = record[9];
    }
    Chann_Row_Refresh(*MSF_Chann, Cur_Row);
    return;
  }
  // List and Tone_List are matched by index, since Chann_Tone_Entries keeps the order. Text that
  // matches no entry changes neither the cell nor the record.
  for (int i = 0; i < Combo_edit->list_count() && i < int(Tone_List.size()); ++i) {
    if (QString::fromStdString(Trimmed(Tone_List[i])) == S) {
      Combo_edit->set_list_index(i);  // stored by the pick
      Set_Text_At(Cur_Col, Combo_edit->text());
      return;
    }
  }
}

void Chann_Cell_Editor::Commit_Name() {
  const QString T = Text_Edit->text();
  // The warning does not stop the commit: the name is cut to 8 characters and stored.
  if (Trim_Blanks(T).size() > 8)
    Warning_Box(Text_Name_Max, Title_Operate_Prompt_Capital_P, box_parent_);
  const QString cell = Name_Cell_Text(T, Band_Set(Cur_Row));
  Set_Text_At(Col_Name, cell);
  // Name records follow the channels 256 image rows later: grid row 1 (channel 0) stores its name
  // in Radio_Image[256]. A row without a band stores eight 0xFF bytes.
  Name_To_Record(cell, Memory.Radio_Image[Cur_Row + 255]);
  // No refresh: the cell shows what was typed until the row is next drawn.
}

void Chann_Cell_Editor::Close_Editors() {
  // Focus goes back to the grid only when an editor held it, so focus that has already moved
  // elsewhere is not taken back.
  const bool had_focus = Text_Edit->hasFocus() || Combo_edit->hasFocus();
  Text_Edit->hide();
  Combo_edit->hide();
  Text_Edit->setText({});
  Combo_edit->set_text({});
  if (had_focus) MSF_Chann->setFocus();
}

void Chann_Cell_Editor::Place_List() {
  const QRect cell = Cell_In_View();
  Combo_edit->move(cell.topLeft());
  // The list takes the cell's width but its own preferred height.
  Combo_edit->resize(cell.width(), Combo_edit->sizeHint().height());
  Combo_edit->show();
  Combo_edit->raise();
}

// Enter opens the next cell, which may stand beyond the grid's edge; an editor laid there
// would be cut off or fall outside the window.
QRect Chann_Cell_Editor::Cell_In_View() {
  // The scroll comes before the rectangle is read, so the rectangle is the cell's place once it is
  // in view.
  MSF_Chann->ensure_visible(Cur_Row, Cur_Col);
  return MSF_Chann->cell_rect(Cur_Row, Cur_Col);
}

// On_Leave_Cell compares the editor's text with this text to decide whether to commit.
void Chann_Cell_Editor::Mark_Open(const QString& text) { open_ = {true, Cur_Row, Cur_Col, text}; }

// Both helpers act on Cur_Row, so each entry point must re-read Cur_Row from the grid before using
// them.
QString Chann_Cell_Editor::Text_At(int col) const { return MSF_Chann->cell_text(Cur_Row, col); }

void Chann_Cell_Editor::Set_Text_At(int col, const QString& text) { MSF_Chann->set_cell_text(Cur_Row, col, text); }

// Band_Set and Rx_Set judge by the grid's text, not by the record's bytes, and a cell of blanks
// alone counts as unset.
bool Chann_Cell_Editor::Band_Set(int row) const { return !Trim_Blanks(MSF_Chann->cell_text(row, Col_Band)).isEmpty(); }

bool Chann_Cell_Editor::Rx_Set(int row) const { return !Trim_Blanks(MSF_Chann->cell_text(row, Col_Rx_Freq)).isEmpty(); }
