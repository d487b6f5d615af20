/*
 * Tests the channel codec: how a 16-byte image line becomes the channel grid's cell texts, how a
 * pick from a column's list is written back into its bits, how names are read from records and
 * from received bytes, and how typed frequencies and names are tidied. Records are built by Line
 * and Record, and the default channels are read from Memory.Radio_Image. TypedTexts also changes
 * Memory.Band_A_Low.
 */
#include <gtest/gtest.h>

#include "editors/channels/chann_codec.h"
#include "image/channel_region.h"
#include "image/radio_memory.h"
#include "image/tone_codec.h"
#include "tests/support/program_state_fixture.h"

namespace {

Image_Line Line(std::initializer_list<int> bytes) {
  // Bytes not given stay 0xFF, so Line({}) is a record filled entirely with 0xFF.
  Image_Line line{};
  line.fill(0xFF);
  int i = 0;
  for (int b : bytes) line[i++] = Cell(b);
  return line;
}

// A record with 145.125 MHz both ways and the given bytes 8 to 15.
Image_Line Record(int b8, int b9, int b10, int b11, int b12, int b13, int b14, int b15) {
  // The first four bytes are repeated in bytes 4 to 7, so receive and transmit carry the same
  // frequency.
  return Line({0x00, 0x25, 0x51, 0x14, 0x00, 0x25, 0x51, 0x14, b8, b9, b10, b11, b12, b13, b14, b15});
}

class ChannCodec : public Program_State_Fixture {};

TEST_F(ChannCodec, DefaultChannelsShowAsListed) {
  const Chann_Cells zero = Chann_Record_Cells(Memory.Radio_Image[0]);
  const QStringList expected = {"",    "VHF/UHF ", "155.02500", "155.02500", "67.0", "67.0", "HIGH", "W",
                                "OFF", "OFF",      "ON",        "1",         "OFF",  "QT",   "OFF",  ""};
  // The expected list has 16 entries, one per column, so this loop holds only while Chann_Cols is
  // at most 16.
  for (int c = 0; c < Chann_Cols; ++c) EXPECT_EQ(zero[c], expected[c]) << "column " << c;

  const Chann_Cells six = Chann_Record_Cells(Memory.Radio_Image[6]);
  EXPECT_EQ(six[Col_Rx_Tone].toStdString(), Tone_List[260]);  // blanks and all
  EXPECT_EQ(six[Col_Tx_Tone], "D754I");
  EXPECT_EQ(Chann_Record_Cells(Memory.Radio_Image[4])[Col_Rx_Tone], "OFF");  // FF FF
}

TEST_F(ChannCodec, RecordFieldsToCells) {
  // Each case sets one field and reads one column. Some bytes are shared between columns: byte 13
  // of 0x23 reads as 5TONE for the signal option and OR for mute. Byte 14 of 0x11 reads as LOW
  // power and scrambler ON. For byte 12, 0x0E shows 15 and 0xF0 shows 1, while 0x0F and 0xFF show
  // nothing. The first three cases put 0xFF at byte 4, which blanks the transmit frequency and
  // tone but leaves the receive tone at 67.0.
  const struct {
    const char* name;
    Image_Line record;
    int col;
    const char* text;
  } cases[] = {
      {"no transmit frequency", Line({0x00, 0x25, 0x51, 0x14, 0xFF, 0, 0, 0, 0x9E, 0x02, 0x9E, 0x02}), Col_Tx_Freq, ""},
      {"no transmit frequency, no tone", Line({0x00, 0x25, 0x51, 0x14, 0xFF, 0, 0, 0, 0x9E, 0x02, 0x9E, 0x02}), Col_Tx_Tone, ""},
      {"receive side stays", Line({0x00, 0x25, 0x51, 0x14, 0xFF, 0, 0, 0, 0x9E, 0x02, 0x9E, 0x02}), Col_Rx_Tone, "67.0"},
      {"tone 0 0", Record(0, 0, 0, 0, 0, 0, 0, 0), Col_Rx_Tone, "OFF"},
      {"tone 100.0", Record(0xE8, 0x03, 0, 0, 0, 0, 0, 0), Col_Rx_Tone, "100.0"},
      {"tone 127.3", Record(0xF9, 0x04, 0, 0, 0, 0, 0, 0), Col_Rx_Tone, "127.3"},
      {"tone high byte 0x80", Record(0x00, 0x80, 0, 0, 0, 0, 0, 0), Col_Rx_Tone, ""},
      {"tone FF 00", Record(0xFF, 0x00, 0xFF, 0x00, 0, 0, 0, 0), Col_Rx_Tone, ""},
      {"tone 00 FF", Record(0x00, 0xFF, 0x00, 0xFF, 0, 0, 0, 0), Col_Tx_Tone, ""},
      {"DCS 211", Record(211, 0, 211, 0, 0, 0, 0, 0), Col_Tx_Tone, ""},
      {"DCS 1 sent", Record(0, 0, 1, 0, 0, 0, 0, 0), Col_Tx_Tone, "D023N"},
      {"sig 0x0E", Record(0, 0, 0, 0, 0x0E, 0, 0, 0), Col_Sig_Code, "15"},
      {"sig 0x0F", Record(0, 0, 0, 0, 0x0F, 0, 0, 0), Col_Sig_Code, ""},
      {"sig 0xFF", Record(0, 0, 0, 0, 0xFF, 0, 0, 0), Col_Sig_Code, ""},
      {"sig 0xF0", Record(0, 0, 0, 0, 0xF0, 0, 0, 0), Col_Sig_Code, "1"},
      {"opt 3", Record(0, 0, 0, 0, 0, 0x23, 0, 0), Col_Opt_Signal, "5TONE"},
      {"opt 4", Record(0, 0, 0, 0, 0, 0x24, 0, 0), Col_Opt_Signal, ""},
      {"mute 2", Record(0, 0, 0, 0, 0, 0x23, 0, 0), Col_Mute, "OR"},
      {"mute 3", Record(0, 0, 0, 0, 0, 0x30, 0, 0), Col_Mute, ""},
      {"power 0x05", Record(0, 0, 0, 0, 0, 0, 0x05, 0), Col_Power, "HIGH"},
      {"power 0x11", Record(0, 0, 0, 0, 0, 0, 0x11, 0), Col_Power, "LOW"},
      {"scr 0x11", Record(0, 0, 0, 0, 0, 0, 0x11, 0), Col_Scr, "ON"},
      {"scr 0x21", Record(0, 0, 0, 0, 0, 0, 0x21, 0), Col_Scr, ""},
      {"flags 0x47 ptt", Record(0, 0, 0, 0, 0, 0, 0, 0x47), Col_Ptt_Id, "BOTH"},
      {"flags 0x47 scan", Record(0, 0, 0, 0, 0, 0, 0, 0x47), Col_Scan_Add, "ON"},
      {"flags 0x47 busy", Record(0, 0, 0, 0, 0, 0, 0, 0x47), Col_Busy_Lock, "OFF"},
      {"flags 0x47 narrow", Record(0, 0, 0, 0, 0, 0, 0, 0x47), Col_Narrow, "N"},
      {"flags 0x08 busy", Record(0, 0, 0, 0, 0, 0, 0, 0x08), Col_Busy_Lock, "ON"},
  };
  for (const auto& c : cases) EXPECT_EQ(Chann_Record_Cells(c.record)[c.col], c.text) << c.name;
}

TEST_F(ChannCodec, MissingChannelShowsNothing) {
  // Byte 0 of 0xFF blanks every column, even though the transmit frequency and byte 15 are set.
  const Chann_Cells cells = Chann_Record_Cells(Line({0xFF, 0x25, 0x51, 0x14, 0x00, 0x25, 0x51, 0x14, 0, 0, 0, 0, 0, 0, 0, 4}));
  for (int c = 0; c < Chann_Cols; ++c) EXPECT_EQ(cells[c], "") << c;
}

// Every value of an option byte: what the row shows, picked again, gives the same bits back
// (power excepted: only bits 0-2 = 1 read as LOW, and a pick writes bits 0-1).
TEST_F(ChannCodec, ShownOptionsPickedAgainKeepEveryByte) {
  const int cols[] = {Col_Narrow, Col_Ptt_Id, Col_Busy_Lock, Col_Scan_Add, Col_Sig_Code, Col_Opt_Signal, Col_Mute, Col_Scr};
  for (int col : cols) {
    for (int v = 0; v < 256; ++v) {
      Image_Line record = Record(0, 0, 0, 0, v, v, v, v);
      const QString shown = Chann_Record_Cells(record)[col];
      const int index = Chann_List_Entries(col).indexOf(shown);
      // A byte whose text is blank has no list entry, so it is not picked again.
      if (shown.isEmpty()) continue;
      ASSERT_GE(index, 0) << col << " " << v;
      // Storing the shown entry must leave the whole record unchanged, including the bits that
      // other columns read from the same byte.
      Chann_Pick_Store(record, col, index);
      EXPECT_EQ(record, Record(0, 0, 0, 0, v, v, v, v)) << "column " << col << " byte " << v;
    }
  }
}

TEST_F(ChannCodec, PicksChangeOnlyTheirBits) {
  const struct {
    const char* name;
    // Each case gives the record byte to watch, plus its value before and after. For example, AND
    // on 0x23 gives 0x13: mute's upper nibble moves from 2 to 1, while the low 3 that the signal
    // option reads stays. An index past the list leaves the byte as it was.
    int col, index, byte, before, after;
  } cases[] = {
      {"LOW on F0", Col_Power, 1, 14, 0xF0, 0xF1},      {"HIGH on 0x07", Col_Power, 0, 14, 0x07, 0x04},
      {"N", Col_Narrow, 1, 15, 0x04, 0x44},             {"W", Col_Narrow, 0, 15, 0xFF, 0xBF},
      {"BOT", Col_Ptt_Id, 1, 15, 0xF3, 0xF1},           {"busy ON", Col_Busy_Lock, 1, 15, 0x04, 0x0C},
      {"busy OFF", Col_Busy_Lock, 0, 15, 0xFF, 0xF7},   {"scan ON", Col_Scan_Add, 1, 15, 0x00, 0x04},
      {"scan OFF", Col_Scan_Add, 0, 15, 0xFF, 0xFB},    {"sig 15", Col_Sig_Code, 14, 12, 0xA0, 0xAE},
      {"DTMF", Col_Opt_Signal, 1, 13, 0x23, 0x21},      {"AND", Col_Mute, 1, 13, 0x23, 0x13},
      {"scr ON", Col_Scr, 1, 14, 0x0D, 0x1D},           {"index past the list", Col_Mute, 3, 13, 0x23, 0x23},
  };
  for (const auto& c : cases) {
    Image_Line record = Record(0, 0, 0, 0, 0, 0, 0, 0);
    record[c.byte] = Cell(c.before);
    Image_Line expected = record;
    expected[c.byte] = Cell(c.after);
    Chann_Pick_Store(record, c.col, c.index);
    EXPECT_EQ(record, expected) << c.name;
  }
}

TEST_F(ChannCodec, NamesFromRecordsAndFromReceivedLines) {
  // record_text comes from the image line and frame_text from the bytes the radio sends. In both,
  // 0xFF is a gap that closes up. A blank (0x20) is dropped in the record but reads as P in a
  // frame. Lower case and the radio's codes show nothing from a record.
  const struct {
    const char* name;
    std::array<Cell, 8> bytes;
    const char* record_text;
    const char* frame_text;
  } cases[] = {
      {"gap closes up", {65, 66, 0xFF, 67, 68, 0xFF, 0xFF, 0xFF}, "ABCD", "ABCD"},
      {"blank skipped; 32 reads as P from the radio", {65, 66, 0x20, 49, 0xFF, 0xFF, 0xFF, 0xFF}, "AB1", "ABP1"},
      {"lower case", {97, 98, 99, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}, "", "abc"},
      {"no name", {0xFF, 65, 66, 67, 68, 69, 70, 71}, "", ""},
      {"leading blank", {0x20, 65, 66, 67, 0xFF, 0xFF, 0xFF, 0xFF}, "ABC", "PABC"},
      {"radio codes", {0x01, 0x02, 0x11, 0x12, 0xFB, 0xFD, 0xFF, 0xFF}, "", "12AB+-"},
      {"codes between", {10, 16, 38, 47, 252, 254, 0x25, 0xFF}, "", "U"},
  };
  for (const auto& c : cases) {
    Image_Line line = Line({});
    // Only the first eight bytes hold the name; the rest stay 0xFF.
    for (int i = 0; i < 8; ++i) line[i] = c.bytes[i];
    EXPECT_EQ(Name_Record_Text(line), c.record_text) << c.name;
    EXPECT_EQ(Name_Frame_Text(c.bytes), c.frame_text) << c.name;
  }
}

TEST_F(ChannCodec, TypedTexts) {
  EXPECT_EQ(Band_A_Reset_Text(), "136.00000");
  Memory.Band_A_Low = 99;
  // The reset text follows Memory.Band_A_Low with five decimals: 99 gives 99.00000.
  EXPECT_EQ(Band_A_Reset_Text(), "99.00000");

  const struct {
    const char* typed;
    const char* text;
  } enter[] = {{"145", "145.00000"},     {"87.5", "87.50000"},  {"145.125", "145.12500"},
               {"99.123456", "99.123456"}, {"1234567890", "123456789.0"}};
  // Short entries are padded to five decimals, longer ones keep their digits, and ten bare digits
  // read as 123456789.0.
  for (const auto& c : enter) EXPECT_EQ(Freq_Enter_Text(c.typed), c.text) << c.typed;

  EXPECT_EQ(Name_Cell_Text("ab-12", true), "AB-12");
  // Names are trimmed, upper-cased and cut to eight characters; with false the text is empty.
  EXPECT_EQ(Name_Cell_Text("  abcdefghij  ", true), "ABCDEFGH");
  EXPECT_EQ(Name_Cell_Text("abc      xyz", true), "ABC");  // the blanks cut at 8 fall away
  EXPECT_EQ(Name_Cell_Text("ab", false), "");

  Image_Line name = Line({});
  name[9] = 0x12;
  // The hyphen is stored as a 0xFF gap, and byte 9 keeps its 0x12, so only the name bytes are
  // written.
  Name_To_Record("AB-12", name);
  Image_Line expected = Line({0x41, 0x42, 0xFF, 0x31, 0x32});
  expected[9] = 0x12;
  EXPECT_EQ(name, expected);
}

}  // namespace
