/*
 * Builds and runs the five-tone encode page, which edits the image directly. The grid shows
 * entries from image rows 592..606, where bytes 0..14 are three frames of five digits and byte 15
 * is the standard. The lists and check boxes below show single bytes of row 607. Two tables,
 * Setting_Lists and Check_Frames, describe each of those controls by member pointers, place and
 * column, so building, captions, filling, handlers and Show all loop over them. Fill_Lists must
 * run before Show, whose list selections index the entries it adds. Each edit stores as it
 * happens, with 255 marking an unused digit.
 */
#include "editors/signalling/tone5_encode.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>

#include "editors/signalling/sig_controls.h"
#include "editors/signalling/sig_file.h"
#include "editors/signalling/sig_texts.h"
#include "image/char_codes.h"
#include "image/radio_memory.h"
#include "image/std5_tables.h"
#include "platform/message_box.h"
#include "platform/screen_size.h"
#include "platform/text_trim.h"

namespace {

using Page = Tone5_Encode_Page;

constexpr int Entries = 15;
// Entry e lives in image row 591 + e: entry 1 in row 592 and entry 15 in row 606, matching grid
// row e.
constexpr int Encode_Base_Row = 591;  // entry e (1..15) at row 591 + e
constexpr int Setting_Row = 607;

constexpr Bilingual Text_Frame_encode{"5 Tone Encode", "5 TONE 编码"};
constexpr Bilingual Text_Check_Frame[] = {{"1 frame", "第 1 帧"}, {"2 frame", "第 2 帧"}, {"3 frame", "第 3 帧"}};
constexpr Bilingual Format_Encode{"^ Code |^ Frame 1 |^ Frame 2 |^ Frame 3 |^ Standard ",
                                  "^ 信息码 |^第 1 帧编码|^第 2 帧编码|^第 3 帧编码|^使用标准"};
constexpr Bilingual Text_Code_Length{"Encode Digit is 5 Bits.", "编码位数为 5 位 ！"};

// Delay entry k shows 10k and is stored as the byte k, so byte 25 means 250.
QString Delay_Entry(int k) { return QString::number(10 * k); }   // "0" .. "1000"
// Reset entry k shows 100(k + 1), so byte 0 means 100 and byte 4 means 500.
QString Reset_Entry(int k) { return QString::number(100 * (k + 1)); }  // "100" .. "20000"

// A list that shows and stores one byte of row 607, under its caption. Places in twips;
// the list stands 270 below its label, on the page or in Frame3.
struct Setting_List {
  // Member pointers let one table create and reach the fields of whichever page it is applied to.
  QLabel* Page::*label;
  Cell_List_Box* Page::*list;
  bool in_frame3;
  int left, top, label_width, list_width;
  Bilingual caption;
  // The byte of row 607 that the list's index is read from and stored to.
  int column;
  int last;  // the list's last entry
  // Gives the shown text of list entry k.
  QString (*entry)(int k);
};
// Columns 0..3 are the three send delays and the first-digit extension, 8 is the decode standard
// and 11 is the reset time; only the last two are built inside Frame3.
constexpr Setting_List Setting_Lists[] = {
    {&Page::Label_enc_ys1, &Page::Combo_enc_ys1, false, 7320, 360, 3600, 1095,
     {"Delay 1 (MS) ", "发送第1组码前的延迟时间（MS）"}, 0, Tone5_Delay_Last, Delay_Entry},
    {&Page::Label_enc_ys2, &Page::Combo_enc_ys2, false, 7320, 1020, 3600, 1095,
     {"Delay 2 (MS) ", "发送第2组码前的延迟时间（MS）"}, 1, Tone5_Delay_Last, Delay_Entry},
    {&Page::Label_enc_ys3, &Page::Combo_enc_ys3, false, 7320, 1680, 3600, 1095,
     {"Delay 3 (MS) ", "发送第3组码前的延迟时间（MS）"}, 2, Tone5_Delay_Last, Delay_Entry},
    {&Page::Label_enc_ys4, &Page::Combo_Enc_ys4, false, 7320, 2340, 3600, 1095,
     {"First Digit Extend Length (MS)", "各组码第1个音的拓展时长（MS）"}, 3, Tone5_Delay_Last, Delay_Entry},
    {&Page::Label_Decode_Std, &Page::Combo_Decode_Std, true, 120, 240, 3360, 1455,
     {"5 TONE Decode Standard ", "5 TONE 解码使用标准"}, 8, Std5_Count - 1, Std5_Name},
    {&Page::Label_Reset_time, &Page::Combo_Dec_Res_Time, true, 120, 960, 3360, 1455,
     {"Decode Reset Time(ms)", "解码复位时间（MS）"}, 11, Tone5_Reset_Last, Reset_Entry},
};

// A frame of three boxes for bits 0..2 of one byte of row 607. Places in twips.
struct Check_Frame {
  QGroupBox* Page::*frame;
  QLabel* Page::*label;
  std::array<QCheckBox*, 3> Page::*boxes;
  int left;
  Bilingual caption;
  int column;
};
// Bytes 9 (call) and 10 (display) of row 607 each carry one bit per frame: box i stands for bit i.
constexpr Check_Frame Check_Frames[] = {
    {&Page::Frame1, &Page::Label_Decode_HJ, &Page::Check_Decode_HJ, 120, {"5 TONE Decode Call", "5 TONE 解码呼叫帧"}, 9},
    {&Page::Frame2, &Page::Label_Decode_Disp, &Page::Check_Decode_Disp, 3720,
     {"5 TONE Decode Disp", "5 TONE 解码显示帧"}, 10},
};

// Selects entry k; a byte past the list shows nothing and stores nothing.
void Select_Or_Blank(Cell_List_Box* list, int k, int last) {
  // k comes straight from an image byte, so a byte such as 255 beyond last takes the blank branch.
  if (k >= 0 && k <= last) {
    list->set_list_index(k);
  } else {
    list->set_text({});
  }
}

bool Hex_Key(int key) {
  // Enter (13) passes along with the hex digits of either case.
  return (key >= '0' && key <= '9') || (key >= 'a' && key <= 'f') || (key >= 'A' && key <= 'F') || key == 13;
}

// The label takes the given place at height 255, and the list sits 270 twips lower at height 315.
void Build_Setting_List(Page& page, const Setting_List& row, QWidget* parent) {
  page.*row.label = new QLabel(parent);
  (page.*row.label)->setGeometry(Twips_Geometry(row.left, row.top, row.label_width, 255));
  page.*row.list = Make_Pick_List(parent);
  (page.*row.list)->setGeometry(Twips_Geometry(row.left, row.top + 270, row.list_width, 315));
}

}  // namespace

// For example, 12 gives "C"; the 255 that marks an unused digit gives a blank, so an unused frame
// shows as five blanks.
QString Digit_To_Char(int value) {
  if (value < 0) return {};
  if (value > 15) return QStringLiteral(" ");
  return QString(QChar(value < 10 ? '0' + value : 'A' + value - 10));
}

QString Std5_Name(int index) { return QString::fromStdString(Std5_Index_To_Name(index)); }

Tone5_Encode_Page::Tone5_Encode_Page(QWidget* parent) : QGroupBox(parent) {
  MSF_Encode = new Grid(this);
  MSF_Encode->setGeometry(Twips_Geometry(120, 360, 6900, 4400));
  MSF_Encode->set_rows(Entries + 1);
  Text_Encode = new Sig_Text_Box(this);
  Text_Encode->hide();
  Combo_Encode = Make_Pick_List(this);
  Combo_Encode->hide();
  // The order of building is the order of the focus chain.
  for (const Setting_List& row : Setting_Lists)
    if (!row.in_frame3) Build_Setting_List(*this, row, this);
  for (const Check_Frame& frame : Check_Frames) {
    this->*frame.frame = new QGroupBox(this);
    (this->*frame.frame)->setGeometry(Twips_Geometry(frame.left, 4860, 3480, 1080));
    this->*frame.label = new QLabel(this->*frame.frame);
    (this->*frame.label)->setGeometry(Twips_Geometry(120, 240, 3240, 255));
  }
  // Bits are the outer loop, so the focus chain runs bit 0 of both frames, then bit 1 of both,
  // then bit 2.
  for (int i = 0; i < 3; ++i) {
    for (const Check_Frame& frame : Check_Frames) {
      QCheckBox* box = (this->*frame.boxes)[i] = new QCheckBox(this->*frame.frame);
      box->setGeometry(Twips_Geometry(120 + 1080 * i, 600, 1035, 300));
    }
  }
  // Frame3 and its two lists are built after the check frames, so they come last in the focus
  // chain.
  Frame3 = new QGroupBox(this);
  Frame3->setGeometry(Twips_Geometry(7320, 3120, 3600, 1800));
  for (const Setting_List& row : Setting_Lists)
    if (row.in_frame3) Build_Setting_List(*this, row, Frame3);
}

void Tone5_Encode_Page::Set_Texts() {
  setTitle(Text_Frame_encode.text());
  for (const Setting_List& row : Setting_Lists) (this->*row.label)->setText(row.caption.text());
  for (const Check_Frame& frame : Check_Frames) {
    (this->*frame.label)->setText(frame.caption.text());
    for (int i = 0; i < 3; ++i) (this->*frame.boxes)[i]->setText(Text_Check_Frame[i].text());
  }
  MSF_Encode->set_format_string(Format_Encode.text());
}

void Tone5_Encode_Page::Fill_Lists() {
  // Each list is cleared first, so calling this again does not repeat entries.
  Combo_Encode->clear_list();
  for (int s = 0; s < Std5_Count; ++s) Combo_Encode->add_item(Std5_Name(s));
  for (const Setting_List& row : Setting_Lists) {
    Cell_List_Box* list = this->*row.list;
    list->clear_list();
    // Entries run 0..last in order, so list index k is the byte value k.
    for (int k = 0; k <= row.last; ++k) list->add_item(row.entry(k));
  }
  for (int j = 1; j <= Entries; ++j) MSF_Encode->set_cell_text(j, 0, QString::number(j));
}

void Tone5_Encode_Page::Connect_Handlers() {
  connect(MSF_Encode, &Grid::clicked, this, &Tone5_Encode_Page::Encode_Cell_Edit);
  connect(MSF_Encode, &Grid::leave_cell, this, &Tone5_Encode_Page::Encode_Leave_Cell);
  // Blanks the row on screen only; the next refresh shows the image again.
  On_Grid_Double_Click(MSF_Encode, [this] {
    const int r = MSF_Encode->row();
    if (MSF_Encode->col() == 0 && r >= 1 && r <= Entries)
      for (int c = 1; c <= 4; ++c) MSF_Encode->set_cell_text(r, c, {});
  });
  // Five hex digits at most; Backspace always passes.
  Text_Encode->set_key_filter([this](int key) {
    // Backspace (8) passes even when the box is full.
    if (key == 8) return key;
    // A refused key returns 0; once the trimmed text holds five characters, as in "1A2B3", every
    // further key is refused, Enter included.
    if (!Hex_Key(key) || Trim_Blanks_Through_Utf8(Text_Encode->text()).size() >= 5) return 0;
    return key;
  });
  connect(Text_Encode, &QLineEdit::textChanged, this, &Tone5_Encode_Page::Text_Encode_Change);
  connect(Combo_Encode, &Cell_List_Box::got_focus, this, [this] { saved_text_ = Combo_Encode->text(); });
  connect(Combo_Encode, &Cell_List_Box::clicked, this, [this] {
    const int r = MSF_Encode->row();
    // The pick stores only for an entry row with a real selection; grid row r goes to byte 15 of
    // image row 591 + r, so row 3 writes row 594.
    if (r >= 1 && r <= Entries && Combo_Encode->list_index() >= 0)
      Memory.Radio_Image[Encode_Base_Row + r][15] = static_cast<Cell>(Combo_Encode->list_index());
  });

  for (const Setting_List& row : Setting_Lists) {
    Cell_List_Box* list = this->*row.list;
    // Each list stores its index as is into its column of row 607.
    connect(list, &Cell_List_Box::clicked, this, [list, col = row.column] {
      Memory.Radio_Image[Setting_Row][col] = static_cast<Cell>(list->list_index());
    });
  }
  for (int i = 0; i < 3; ++i) {
    for (const Check_Frame& frame : Check_Frames) {
      connect((this->*frame.boxes)[i], &QCheckBox::toggled, this, [i, col = frame.column](bool on) {
        // For example, byte 9 = 5 with box 1 turned on gives 7, and box 0 turned off gives 4; bits
        // above the box's bit are kept.
        const int bit = 1 << i, v = Memory.Radio_Image[Setting_Row][col];
        Memory.Radio_Image[Setting_Row][col] = static_cast<Cell>(on ? (v | bit) : (v & (255 - bit)));
      });
    }
  }
}

void Tone5_Encode_Page::Show() {
  for (int j = 1; j <= Entries; ++j) {
    const int row = Encode_Base_Row + j;
    for (int f = 1; f <= 3; ++f) {
      QString frame;
      // Frame f reads bytes 5(f - 1) through 5(f - 1) + 4, so frame 2 reads bytes 5..9.
      for (int i = 0; i < 5; ++i) frame += Digit_To_Char(Image_Byte(row, 5 * (f - 1) + i));
      MSF_Encode->set_cell_text(j, f, frame);
    }
    MSF_Encode->set_cell_text(j, 4, Std5_Name(Image_Byte(row, 15)));
  }
  // Each setting list selects the stored index, or shows blank when the byte is past its last
  // entry.
  for (const Setting_List& row : Setting_Lists)
    Select_Or_Blank(this->*row.list, Image_Byte(Setting_Row, row.column), row.last);
  // Each box stores as it changes, so the bytes are read before the boxes are cleared.
  for (const Check_Frame& frame : Check_Frames) {
    const int remembered = Image_Byte(Setting_Row, frame.column);
    for (QCheckBox* box : this->*frame.boxes) box->setChecked(false);
    // Clearing the boxes clears bits 0..2 through their handlers, and re-checking from the saved
    // byte sets them again, so the byte ends as it started.
    for (int i = 0; i < 3; ++i)
      if (remembered & (1 << i)) (this->*frame.boxes)[i]->setChecked(true);
  }
}

void Tone5_Encode_Page::Hide_Editors() {
  Combo_Encode->hide();
  Text_Encode->hide();
}

void Tone5_Encode_Page::Encode_Cell_Edit() {
  const int r = MSF_Encode->row(), c = MSF_Encode->col();
  // A row outside 1..15 or column 0 opens nothing.
  if (r < 1 || r > Entries || c == 0) return;
  // The later frames and the standard open only once frame 1 holds something.
  if (c >= 2 && MSF_Encode->cell_text(r, 1).isEmpty()) return;
  const QRect cell = MSF_Encode->cell_rect(r, c);
  // For column 4, the standard, the list preselects the image's byte 15 rather than the cell text;
  // a byte outside 0..Std5_Count - 1 leaves it blank.
  if (c == 4) {
    Combo_Encode->setGeometry(cell.x(), cell.y(), cell.width(), Combo_Encode->height());
    Combo_Encode->show();
    Combo_Encode->setFocus(Qt::MouseFocusReason);
    const int standard = Image_Byte(Encode_Base_Row + r, 15);
    if (standard >= 0 && standard < Std5_Count) {
      Combo_Encode->set_list_index(standard);
    } else {
      Combo_Encode->set_text({});
    }
    return;
  }
  // Columns 1..3 are the frames; the box records which frame it covers so that later changes store
  // there.
  edit_row_ = r;
  edit_col_ = c;
  Text_Encode->setGeometry(cell);
  Text_Encode->show();
  Text_Encode->setFocus(Qt::MouseFocusReason);
  // Setting the text runs the store rule on the frame even when the text is the same.
  {
    const QSignalBlocker quiet(Text_Encode);
    Text_Encode->setText(MSF_Encode->cell_text(r, c));
  }
  // With the signal blocked, this call stores exactly once, writing the cell's trimmed text into
  // the frame's five bytes.
  Text_Encode_Change();
}

// The box stores into the frame it was opened over, even after the grid has moved on
// (a failed length check keeps it open there).
void Tone5_Encode_Page::Text_Encode_Change() {
  // With no frame cell recorded (edit_col_ still 0 before any frame was opened), nothing is
  // stored.
  const int r = edit_row_, c = edit_col_;
  if (r < 1 || r > Entries || c < 1 || c > 3) return;
  const int row = Encode_Base_Row + r, first = 5 * (c - 1);
  // All five digits go to 255 first, so a shorter code leaves its tail unused: "1A" in frame 2 of
  // entry 1 writes row 592 bytes 5 and 6 from '1' and 'A' and leaves bytes 7..9 at 255.
  for (int i = 0; i < 5; ++i) Memory.Radio_Image[row][first + i] = 255;
  const QString code = Trim_Blanks_Through_Utf8(Text_Encode->text());
  for (int i = 0; i < std::min<int>(int(code.size()), 5); ++i)
    Memory.Radio_Image[row][first + i] = static_cast<Cell>(Hex_To_Value(QString(code[i]).toStdString()));
}

void Tone5_Encode_Page::Encode_Leave_Cell() {
  const int r = MSF_Encode->row(), c = MSF_Encode->col();
  if (c == 4 && Combo_Encode->isVisible()) MSF_Encode->set_cell_text(r, c, Combo_Encode->text());
  if (Text_Encode->isVisible()) {
    // Only a trimmed length of 0 or 5 closes the box; by this point the image already holds what
    // was typed, because each change stored it.
    const int length = int(Trim_Blanks_Through_Utf8(Text_Encode->text()).size());
    if (length != 0 && length != 5) {
      // The box belongs to the window, not to the page.
      Warning_Box(Text_Code_Length, Title_Operate_Prompt_Quote, parentWidget());
      Text_Encode->setFocus(Qt::OtherFocusReason);
      return;
    }
    if (length == 5) MSF_Encode->set_cell_text(edit_row_, edit_col_, Text_Encode->text());
    Text_Encode->hide();
  }
  // Once frame 1 of the row being left is blank, the whole row is blanked, and c tells
  // Encode_Row_Clear which frame cell is being left.
  if (r >= 1 && r <= Entries && Trim_Blanks_Through_Utf8(MSF_Encode->cell_text(r, 1)).isEmpty()) Encode_Row_Clear(r, c);
  Combo_Encode->hide();
  Text_Encode->hide();
}

void Tone5_Encode_Page::Encode_Row_Clear(int row, int col) {
  for (int c = 1; c <= 4; ++c) MSF_Encode->set_cell_text(row, c, {});
  // This is checked before clearing, because the cleared text can no longer tell whether the box
  // held anything.
  const bool emptied = !Text_Encode->text().isEmpty();
  {
    // The blocker keeps Text_Encode_Change from storing the empty text; the loop below stores it
    // for col instead.
    const QSignalBlocker quiet(Text_Encode);
    Text_Encode->clear();
  }
  // Emptying the box stores an empty frame into the frame cell being left.
  if (emptied && col >= 1 && col <= 3)
    for (int i = 0; i < 5; ++i) Memory.Radio_Image[Encode_Base_Row + row][5 * (col - 1) + i] = 255;
  Combo_Encode->set_text({});
}
