/*
 * Turns a channel's 16-byte record in the radio image into the texts of its grid row, and turns
 * list picks, typed frequencies and typed names back into record bytes or padded cell texts. Every
 * function works only on what it is given, except Band_A_Reset_Text, which reads
 * Memory.Band_A_Low. Decoding and storing share one layout: bytes 0 to 3 hold the receive
 * frequency, 4 to 7 the transmit frequency, 8 to 11 the two tones, and 12 to 15 packed options.
 * Each mask in Chann_Pick_Store therefore matches the field that Chann_Record_Cells reads.
 */
#include "editors/channels/chann_codec.h"

#include "image/freq_codec.h"
#include "image/text_helpers.h"
#include "image/tone_codec.h"
#include "platform/text_trim.h"

namespace {

QString Text_Of(const std::string& text) { return QString::fromStdString(text); }

// The entry of `texts` for v, or empty past its end.
QString Entry_Or_Empty(std::initializer_list<const char*> texts, int v) {
  // The list is read by position. For {"OFF","DTMF","2TONE","5TONE"}, v = 2 gives "2TONE", and any
  // nibble from 4 to 15 gives an empty cell.
  return v < int(texts.size()) ? QString::fromLatin1(texts.begin()[v]) : QString();
}

// A tone cell: 0/0 and FF/FF are off; a high byte of 0x80 or more names nothing; a DCS code
// beyond the list names nothing.
QString Tone_Cell(int low, int high, bool trim_dcs) {
  // The checks run in order. Off comes first, then a high byte of 1 to 0x7F is read as CTCSS, so
  // only a zero high byte with low 1 to 210 reaches the DCS list. For example, low = 5 reads
  // Tone_List[5 + Tone_Dcs_Offset].
  if ((low == 0 && high == 0) || (low == 0xFF && high == 0xFF)) return QStringLiteral("OFF");
  if (high >= 0x01 && high <= 0x7F) return Text_Of(Ctcss_Code_Text(low, high));
  if (high != 0 || low > 210) return {};
  const std::string& entry = Tone_List[low + Tone_Dcs_Offset];
  // Only the transmit tone is trimmed; the receive cell keeps the list entry's blanks.
  return Text_Of(trim_dcs ? Trimmed(entry) : entry);
}

bool Is_Name_Char(QChar c) { return (c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'Z'); }

}  // namespace

Chann_Cells Chann_Record_Cells(const Image_Line& R) {
  Chann_Cells cell;
  // When byte 0 is 0xFF every cell stays empty, the band cell included.
  if (R[0] == 0xFF) return cell;
  cell[Col_Rx_Freq] = Text_Of(Bcd_To_Freq(R[0], R[1], R[2], R[3]));
  cell[Col_Rx_Tone] = Tone_Cell(R[8], R[9], false);
  // A transmit byte 4 of 0xFF leaves both transmit cells empty while the receive cells are still
  // filled.
  if (R[4] != 0xFF) {
    cell[Col_Tx_Freq] = Text_Of(Bcd_To_Freq(R[4], R[5], R[6], R[7]));
    cell[Col_Tx_Tone] = Tone_Cell(R[10], R[11], true);
  }
  cell[Col_Band] = Band_Text;
  const int sig = R[12] & 0x0F;
  // The nibble holds the list index, so 0 to 14 show "1" to "15", and 15 shows nothing.
  cell[Col_Sig_Code] = sig == 15 ? QString() : QString::number(sig + 1);
  cell[Col_Opt_Signal] = Entry_Or_Empty({"OFF", "DTMF", "2TONE", "5TONE"}, R[13] & 0x0F);
  cell[Col_Mute] = Entry_Or_Empty({"QT", "AND", "OR"}, (R[13] >> 4) & 0x0F);
  cell[Col_Scr] = Entry_Or_Empty({"OFF", "ON"}, (R[14] >> 4) & 0x0F);
  // Power reads the low three bits and only the value 1 shows LOW, so 0 and 2 to 7 all show HIGH.
  cell[Col_Power] = (R[14] & 0x07) == 1 ? QStringLiteral("LOW") : QStringLiteral("HIGH");
  cell[Col_Ptt_Id] = Entry_Or_Empty({"OFF", "BOT", "EOT", "BOTH"}, R[15] & 0x03);
  cell[Col_Scan_Add] = (R[15] & 0x04) ? QStringLiteral("ON") : QStringLiteral("OFF");
  cell[Col_Busy_Lock] = (R[15] & 0x08) ? QStringLiteral("ON") : QStringLiteral("OFF");
  cell[Col_Narrow] = (R[15] & 0x40) ? QStringLiteral("N") : QStringLiteral("W");
  return cell;
}

QString Name_Record_Text(const Image_Line& name) {
  QString text;
  if (name[0] == 0xFF) return text;
  for (int k = 0; k < 8; ++k) {
    // A byte outside 0-9 and A-Z is skipped, not replaced, so a record holding "AB-C" shows "ABC".
    const QChar c(char16_t(name[k] & 0xFF));
    if (Is_Name_Char(c)) text += c;
  }
  return text;
}

QString Name_Frame_Text(const std::array<Cell, 8>& bytes) {
  QString text;
  if (bytes[0] == 0xFF) return text;
  for (Cell c : bytes) {
    // Letters arrive as 17 to 37 and are shifted by 48, so 17 gives "A" and 37 gives "U". Bytes 10
    // to 16, 38 to 47, 252 and 254 to 255 add nothing.
    if (c >= 0 && c <= 9) text += QChar(u'0' + c);
    else if (c >= 17 && c <= 37) text += QChar(char16_t(c + 48));
    else if (c >= 48 && c <= 250) text += QChar(char16_t(c));  // the byte as a Latin-1 character
    else if (c == 251) text += u'+';
    else if (c == 253) text += u'-';
  }
  return text;
}

Chann_Cells Chann_Default_Cells() {
  Chann_Cells cell;
  // The twelve texts follow the enum from Col_Rx_Tone to Col_Name; cells 0 to 3 stay empty.
  const char* texts[] = {"OFF", "OFF", "HIGH", "W", "OFF", "OFF", "ON", "1", "OFF", "QT", "OFF", ""};
  for (int c = Col_Rx_Tone; c <= Col_Name; ++c) cell[c] = QString::fromLatin1(texts[c - Col_Rx_Tone]);
  return cell;
}

QStringList Chann_List_Entries(int col) {
  switch (col) {
    case Col_Band: return {"VHF/UHF"};
    case Col_Power: return {"HIGH", "LOW"};
    case Col_Narrow: return {"W", "N"};
    case Col_Ptt_Id: return {"OFF", "BOT", "EOT", "BOTH"};
    case Col_Busy_Lock:
    case Col_Scan_Add:
    case Col_Scr: return {"OFF", "ON"};
    case Col_Sig_Code: {
      QStringList codes;
      // Codes 1 to 15 sit at list index 0 to 14, which matches the +1 that Chann_Record_Cells adds
      // to the stored nibble.
      for (int i = 1; i <= 15; ++i) codes << QString::number(i);
      return codes;
    }
    case Col_Opt_Signal: return {"OFF", "DTMF", "2TONE", "5TONE"};
    case Col_Mute: return {"QT", "AND", "OR"};
    default: return {};
  }
}

QStringList Chann_Tone_Entries() {
  QStringList tones;
  // Tone_List's order is kept, so an index into this list is also an index into Tone_List.
  for (const std::string& entry : Tone_List) tones << QString::fromStdString(Trimmed(entry));
  return tones;
}

void Chann_Pick_Store(Image_Line& R, int col, int index) {
  // The bound is the column's own list, so Power accepts only 0 and 1 and Mute only 0 to 2. The
  // band column passes this check but stores nothing.
  if (index < 0 || index >= Chann_List_Entries(col).size()) return;
  switch (col) {
    // Power clears bits 0 and 1 and adds the index, so LOW stores 1, the value Chann_Record_Cells
    // reads as LOW.
    case Col_Power: R[14] = Cell((R[14] & 0xFC) + index); break;
    case Col_Narrow: R[15] = Cell(index ? (R[15] | 0x40) : (R[15] & ~0x40)); break;
    case Col_Ptt_Id: R[15] = Cell((R[15] & 0xFC) + index); break;
    case Col_Busy_Lock: R[15] = Cell((R[15] & 0xF7) + 8 * index); break;
    case Col_Scan_Add: R[15] = Cell(index > 0 ? (R[15] | 0x04) : (R[15] & ~0x04)); break;
    case Col_Sig_Code: R[12] = Cell((R[12] & 0xF0) + index); break;
    case Col_Opt_Signal: R[13] = Cell((R[13] & 0xF0) + index); break;
    // High-nibble fields are multiplied by 16. Mute "OR" (index 2) sets the high nibble of byte 13
    // to 2 and keeps the low nibble, which holds the optional signal.
    case Col_Mute: R[13] = Cell((R[13] & 0x0F) + 16 * index); break;
    case Col_Scr: R[14] = Cell((R[14] & 0x0F) + 16 * index); break;
    default: break;
  }
}

QString Band_A_Reset_Text() {
  QString text = Text_Of(Decimal_Text(Memory.Band_A_Low));
  // Only decimal texts of three or two characters are padded, as 136 -> "136.0" -> "136.00000". A
  // text of any other length comes back unchanged.
  if (text.size() == 3) {
    text += QStringLiteral(".0");
    while (text.size() < 9) text += u'0';
  } else if (text.size() == 2) {
    text += QStringLiteral(".0");
    while (text.size() < 8) text += u'0';
  }
  return text;
}

QString Freq_Enter_Text(const QString& typed) {
  QString text = typed.left(9);
  if (!text.contains(u'.')) text += QStringLiteral(".0");
  // The text is padded to 9 characters when the leading number is 100 or more, otherwise to 8. A
  // text already that long, after the cut to 9, gets no zeros.
  const int length = Leading_Number(text.toStdString()) >= 100 ? 9 : 8;
  while (text.size() < length) text += u'0';
  return text;
}

QString Name_Cell_Text(const QString& typed, bool band_set) {
  if (!band_set) return {};
  QString text = Trim_Blanks(typed).left(8);
  // Only ASCII letters are raised: a wider upper-casing could lengthen the name.
  for (QChar& c : text)
    if (c >= u'a' && c <= u'z') c = QChar(c.unicode() - 32);
  // The second trim is needed because left(8) can end on an inner blank: "ABCDEFG HI" is cut to
  // "ABCDEFG " and ends as "ABCDEFG".
  return Trim_Blanks(text);
}

void Name_To_Record(const QString& cell, Image_Line& name) {
  // All eight bytes start as 0xFF, so a short name or a character outside 0-9 and A-Z leaves 0xFF
  // at its position. Unlike Name_Record_Text, positions are not closed up: "A B" stores 'A', 0xFF,
  // 'B'.
  for (int k = 0; k < 8; ++k) name[k] = 0xFF;
  for (int k = 0; k < 8 && k < cell.size(); ++k)
    if (Is_Name_Char(cell[k])) name[k] = Cell(cell[k].unicode());
}
