/*
 * Holds the link's byte-level helpers as free functions. Only PassWord_Box_Change, which writes
 * Link_Setup.Input_PassWord, and Apply_Ident_Bands, which writes band limits into Memory, change
 * shared state. Frames are byte vectors, optionally led by 0x06. The identification record may
 * start at byte 0 or byte 1 of its reply. Password and block replies are searched for their 'X'
 * head before their data are taken.
 */
#include "link/protocol.h"

#include <algorithm>

#include "image/text_helpers.h"
#include "link/link_settings.h"
#include "platform/text_trim.h"

Frame Link_Head_Frame() {
  Frame f;
  for (int b : Link_Head) f.push_back(static_cast<uint8_t>(b));
  return f;
}

// The casts keep only the low 8 bits of each value. For example, Read_Request(0x3DF0, 0x10, false)
// gives 53 3D F0 10.
Frame Read_Request(int address, int length, bool leading_ack) {
  Frame f;
  if (leading_ack) f.push_back(Byte_Ack);
  f.insert(f.end(), {Byte_Read, static_cast<uint8_t>(address >> 8), static_cast<uint8_t>(address),
                     static_cast<uint8_t>(length)});
  return f;
}

Frame PassWord_Request() { return Read_Request(PassWord_Address, 0x10, false); }

Frame Write_Frame(int address, const Line16& data, bool leading_ack) {
  Frame f;
  if (leading_ack) f.push_back(Byte_Ack);
  f.insert(f.end(), {Byte_Write, static_cast<uint8_t>(address >> 8), static_cast<uint8_t>(address),
                     0x10});
  f.insert(f.end(), data.begin(), data.end());
  return f;
}

// Base 0x00,0x00 with n = 3 gives 64 × 2 = 0x80. The mask wraps any sum past 0xFFFF back into 16
// bits.
int Read_Block_Address(int base_high, int base_low, int n) {
  return ((base_high << 8) + base_low + 64 * (n - 1)) & 0xFFFF;
}

// Frame 24 from base 0 covers 16 × 24 = 0x180, with the same 16-bit wrap.
int Write_Frame_Address(int base_high, int base_low, int n) {
  return ((base_high << 8) + base_low + 16 * n) & 0xFFFF;
}

bool Ident_Accepted(const std::array<uint8_t, Ident_Reply_Length>& reply) {
  return (reply[0] == Byte_Ack && reply[49] == Byte_Ident_End) ||
         (reply[0] == 0x01 && reply[48] == Byte_Ident_End);
}

namespace {

// The three bytes are weighted 100, 10 and 1, so bytes 1, 3 and 6 give 136.
double Limit(const uint8_t* record, int at) {
  return 100.0 * record[at] + 10.0 * record[at + 1] + record[at + 2];
}

}  // namespace

QString Record_Text(const uint8_t* bytes, int count) {
  QString text;
  for (int i = 0; i < count && bytes[i] != 0; ++i) text.append(QChar(static_cast<char16_t>(bytes[i])));
  return text;
}

Ident_Record Parse_Ident(const std::array<uint8_t, Ident_Reply_Length>& reply) {
  // The offset follows the acceptance rule: a 0x06 at byte 0 shifts the record one byte later.
  const uint8_t* r = reply.data() + (reply[0] == Byte_Ack ? 1 : 0);
  // Every field lies within bytes 0..47 of the record, inside the 49 bytes left after a
  // leading 0x06.
  Ident_Record rec;
  rec.band_a_low = Limit(r, 0);
  rec.band_a_high = Limit(r, 3);
  rec.band_b_low = Limit(r, 16);
  rec.band_b_high = Limit(r, 19);
  rec.band_c_low = Limit(r, 32);
  rec.band_c_high = Limit(r, 35);
  rec.band_d_low = Limit(r, 40);
  rec.band_d_high = Limit(r, 43);
  rec.model = Record_Text(r + 10, 6);
  rec.version = Record_Text(r + 26, 6);
  rec.extra = Record_Text(r + 38, 10);
  return rec;
}

QString Band_Range_Text(double low, double high) {
  return QString::fromStdString(Decimal_Text(low, true) + "--" + Decimal_Text(high, true));
}

void Apply_Ident_Bands(const Ident_Record& rec, Ident_Form form) {
  Memory.Band_A_Low = rec.band_a_low;
  Memory.Band_A_High = rec.band_a_high;
  Memory.Band_B_Low = rec.band_b_low;
  Memory.Band_B_High = rec.band_b_high;
  Memory.Band_C_Low = rec.band_c_low;
  Memory.Band_C_High = rec.band_c_high;
  if (form == Ident_Form::Whole_Radio) {
    Memory.Band_D_Low = rec.band_d_low;
    Memory.Band_D_High = rec.band_d_high;
  }
}

// Panel 4 is always written: empty for the whole radio, or the extra text for the editor.
std::vector<std::pair<int, QString>> Ident_Panels(const Ident_Record& rec, Ident_Form form) {
  std::vector<std::pair<int, QString>> panels = {
      {8, Band_Range_Text(rec.band_a_low, rec.band_a_high)},
      {10, Band_Range_Text(rec.band_b_low, rec.band_b_high)},
      {12, Band_Range_Text(rec.band_c_low, rec.band_c_high)},
  };
  if (form == Ident_Form::Whole_Radio) {
    panels.push_back({14, Band_Range_Text(rec.band_d_low, rec.band_d_high)});
    panels.push_back({2, rec.model});
    panels.push_back({4, QString()});
  } else {
    panels.push_back({2, rec.model});
    panels.push_back({4, rec.extra});
  }
  panels.push_back({6, rec.version});
  return panels;
}

// Only indexes 0..9 are searched for 'X'. With 'X' at index 2 in a 20-byte reply, the block lies
// at bytes 6..21. Entries 14 and 15 fall past the reply and become PassWord_Missing.
bool Extract_PassWord_Block(const uint8_t* reply, int count, std::array<int, 16>* block) {
  int head = -1;
  for (int i = 0; i < std::min(count, 10); ++i) {
    if (reply[i] == Byte_Write) {
      head = i;
      break;
    }
  }
  if (head < 0) return false;
  for (int i = 0; i < 16; ++i) {
    const int at = head + 4 + i;
    (*block)[i] = at < count ? reply[at] : PassWord_Missing;
  }
  return true;
}

// Only typed entries 0..5 are compared. A missing entry fails the match even though no typed code
// equals -1. The blank and 0xFF tests look at bytes 0..5 only.
bool PassWord_Passes(const std::array<int, 16>& block, const std::array<int, 17>& typed) {
  auto all = [&](int value) {
    return std::all_of(block.begin(), block.begin() + 6, [&](int b) { return b == value; });
  };
  auto equal_at = [&](int from) {
    for (int i = 0; i < 6; ++i)
      if (block[from + i] == PassWord_Missing || block[from + i] != typed[i]) return false;
    return true;
  };
  return all(0x20) || all(0xFF) || equal_at(0) || equal_at(6);
}

int Char_Code(QChar c) { return c.unicode() <= 0xFF ? c.unicode() : No_Byte_Code; }

// Entries 0..5 are reset to blanks first, so a shorter text leaves blanks instead of old
// characters. Entries 6..16 keep what earlier edits wrote unless the new text reaches them. For
// example, "ab" gives 97, 98, 32, 32, 32, 32.
void PassWord_Box_Change(const QString& text) {
  std::fill(Link_Setup.Input_PassWord.begin(), Link_Setup.Input_PassWord.begin() + 6, 32);
  const QString t = Trim_Blanks_Through_Utf8(text);
  const qsizetype n = std::min<qsizetype>(t.size(), static_cast<qsizetype>(Link_Setup.Input_PassWord.size()));
  for (qsizetype i = 0; i < n; ++i) Link_Setup.Input_PassWord[i] = Char_Code(t[i]);
}

// An 'X' at index 1 gives a start of 5.
int Block_Data_Start(const Rx_Row& row) {
  for (int i = 0; i <= 5; ++i)
    if (row[i] == Byte_Write) return i + 4;
  return 4;
}

std::array<uint8_t, 64> Block_Data(const Rx_Row& row) {
  std::array<uint8_t, 64> data{};
  const int start = Block_Data_Start(row);
  for (int i = 0; i < 64; ++i) {
    const int at = start + i;
    // A row has 71 cells. With 'X' at index 5 the start is 9, so the data would reach cell 72;
    // cells 71 and 72 lie past the row and stay 0.
    data[i] = at < static_cast<int>(row.size()) ? static_cast<uint8_t>(row[at]) : 0;
  }
  return data;
}
