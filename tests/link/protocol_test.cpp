/*
 * Checks the link protocol helpers against fixed bytes: the frames sent, the addresses of read
 * blocks and write frames, which identification replies are accepted and how they are parsed into
 * bands, texts and status panels, how password blocks are cut from a reply and checked against
 * what was typed, and where a reply row's data begins. Plain TEST suites call pure functions only.
 * The LinkIdent and LinkPassWord suites run under Program_State_Fixture because they read or write
 * Memory or Link_Setup. Record_136_174 builds one identification record, and With_Ack shifts it
 * into the form that starts with 0x06.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "image/radio_memory.h"
#include "link/link_settings.h"
#include "link/protocol.h"
#include "tests/support/program_state_fixture.h"

namespace {

// Builds a 50-byte identification record with one digit per byte. Bytes 0..5 hold band A (136,
// 174), 16..21 band B (200, 270), 32..37 band C (400, 520) and 40..45 band D (340, 400). The model
// text is at 10..15, the version text at 26..31, 'A' and 'B' at 38 and 39, and the 0x55 end mark
// at 48. Byte 49 stays 0.
std::array<uint8_t, 50> Record_136_174() {
  std::array<uint8_t, 50> r{};
  const uint8_t digits[] = {1, 3, 6, 1, 7, 4};
  std::copy(std::begin(digits), std::end(digits), r.begin());
  const char* model = "RM5120";
  for (int i = 0; i < 6; ++i) r[10 + i] = model[i];
  const uint8_t b[] = {2, 0, 0, 2, 7, 0};
  std::copy(std::begin(b), std::end(b), r.begin() + 16);
  const char* version = "V1.02 ";
  for (int i = 0; i < 6; ++i) r[26 + i] = version[i];
  const uint8_t c[] = {4, 0, 0, 5, 2, 0};
  std::copy(std::begin(c), std::end(c), r.begin() + 32);
  r[38] = 'A';
  r[39] = 'B';
  const uint8_t d[] = {3, 4, 0, 4, 0, 0};
  std::copy(std::begin(d), std::end(d), r.begin() + 40);
  r[46] = 'Y';
  r[47] = 'Z';
  r[48] = 0x55;
  return r;
}

// The 0x06 form: 0x06, then record bytes 0..48.
std::array<uint8_t, 50> With_Ack(const std::array<uint8_t, 50>& record) {
  // Every record byte moves up one place, so the end mark goes from 48 to 49. Record byte 49 is
  // dropped, and the reply stays 50 bytes.
  std::array<uint8_t, 50> reply{};
  reply[0] = 0x06;
  std::copy(record.begin(), record.begin() + 49, reply.begin() + 1);
  return reply;
}

// The suites that read or write the program's memory or link settings.
using LinkIdent = Program_State_Fixture;
using LinkPassWord = Program_State_Fixture;

}  // namespace

TEST(LinkFrames, LinkHeadIsTheOpeningFrame) {
  const std::array<int, 8> expected{0x55, 0x20, 0x16, 0x08, 0x01, 0xFF, 0xDC, 0x02};
  EXPECT_EQ(Link_Head, expected);
}

// Read requests are 0x53, the address high and low, then the length. Write frames are 0x58, the
// address, 0x10 and sixteen data bytes, 20 in all. When the flag is true, a 0x06 goes in front,
// which makes 21.
TEST(LinkFrames, BytesOfEveryFrame) {
  EXPECT_EQ(Link_Head_Frame(), (Frame{0x55, 0x20, 0x16, 0x08, 0x01, 0xFF, 0xDC, 0x02}));
  EXPECT_EQ(PassWord_Request(), (Frame{0x53, 0x3D, 0xF0, 0x10}));
  EXPECT_EQ(Read_Request(0x31C0, 0x40, false), (Frame{0x53, 0x31, 0xC0, 0x40}));
  EXPECT_EQ(Read_Request(0x3C00, 0x40, true), (Frame{0x06, 0x53, 0x3C, 0x00, 0x40}));
  Line16 data{};
  for (int i = 0; i < 16; ++i) data[i] = static_cast<uint8_t>(0xA0 + i);
  const Frame first = Write_Frame(0x0000, data, false);
  ASSERT_EQ(first.size(), 20u);
  EXPECT_EQ(Frame(first.begin(), first.begin() + 4), (Frame{0x58, 0x00, 0x00, 0x10}));
  EXPECT_EQ(first.back(), 0xAF);
  const Frame later = Write_Frame(0x30F0, data, true);
  ASSERT_EQ(later.size(), 21u);
  EXPECT_EQ(Frame(later.begin(), later.begin() + 5), (Frame{0x06, 0x58, 0x30, 0xF0, 0x10}));
}

TEST(LinkFrames, BlockAddressesFromTheBase) {
  // Read block n covers base + 64 (n - 1); write frame n covers base + 16 n.
  EXPECT_EQ(Read_Block_Address(0, 0, 1), 0x0000);
  // The first argument is the base's high byte. Block 200 from base 0 is 64 × 199 = 12736 =
  // 0x31C0. Base 0x3C with block 8 is 0x3C00 + 448 = 0x3DC0, and write frame 783 is 16 × 783 =
  // 0x30F0.
  EXPECT_EQ(Read_Block_Address(0, 0, 200), 0x31C0);
  EXPECT_EQ(Read_Block_Address(0x3C, 0, 8), 0x3DC0);
  EXPECT_EQ(Write_Frame_Address(0, 0, 783), 0x30F0);
  EXPECT_EQ(Write_Frame_Address(0x3C, 0, 24), 0x3D80);
  EXPECT_EQ(Write_Frame_Address(0x0E, 0, 31), 0x0FF0);
}

TEST_F(LinkIdent, AcceptanceOfTheTwoFormsOnly) {
  const auto record = Record_136_174();
  std::array<uint8_t, 50> without_ack = record;
  struct Row {
    const char* name;
    std::array<uint8_t, 50> reply;
    bool accepted;
  };
  // Without the 0x06, byte 0 is band A's hundreds digit and the end mark sits at 48.
  std::vector<Row> rows = {
      {"0x06 first, 0x55 at 49", With_Ack(record), true},
      {"0x01 first, 0x55 at 48", without_ack, true},
  };
  auto bad_end = With_Ack(record);
  bad_end[49] = 0x54;
  rows.push_back({"0x06 first, bad end mark", bad_end, false});
  // A hundreds digit of 2 in byte 0 makes the reply look like neither form, so it is refused.
  auto band_a_2xx = without_ack;
  band_a_2xx[0] = 2;
  rows.push_back({"no 0x06 and band A not 1xx", band_a_2xx, false});
  // In the 0x06 form the mark must be at 49. A mark at 48, where the other form keeps it, does not
  // count.
  auto ack_with_mark_at_48 = With_Ack(record);
  ack_with_mark_at_48[48] = 0x55;
  ack_with_mark_at_48[49] = 0;
  rows.push_back({"0x06 first, 0x55 at 48 only", ack_with_mark_at_48, false});
  for (const Row& r : rows) EXPECT_EQ(Ident_Accepted(r.reply), r.accepted) << r.name;
}

TEST_F(LinkIdent, ParseGivesBandsTextsAndPanels) {
  for (const auto& reply : {With_Ack(Record_136_174()), Record_136_174()}) {
    const Ident_Record rec = Parse_Ident(reply);
    EXPECT_EQ(rec.band_a_low, 136);
    EXPECT_EQ(rec.band_a_high, 174);
    EXPECT_EQ(rec.band_d_low, 340);
    EXPECT_EQ(rec.band_d_high, 400);
    EXPECT_EQ(rec.model, "RM5120");
    EXPECT_EQ(rec.version, "V1.02 ");
    // The extra text starts at byte 38 and runs on into band D's digits 3 and 4. It stops at the 0
    // in byte 42.
    EXPECT_EQ(rec.extra, QString::fromLatin1("AB\x03\x04", 4)) << "cut at band D's 0 digit";

    // Whole_Radio gives seven (panel, text) pairs, with panel 4 left empty. Channel_Editor gives
    // six pairs, with the model fourth and the extra text on panel 4.
    const auto whole = Ident_Panels(rec, Ident_Form::Whole_Radio);
    const std::vector<std::pair<int, QString>> expected = {
        {8, " 136-- 174"}, {10, " 200-- 270"}, {12, " 400-- 520"}, {14, " 340-- 400"},
        {2, "RM5120"},     {4, ""},            {6, "V1.02 "}};
    EXPECT_EQ(whole, expected);
    const auto channel = Ident_Panels(rec, Ident_Form::Channel_Editor);
    ASSERT_EQ(channel.size(), 6u);
    EXPECT_EQ(channel[3], (std::pair<int, QString>{2, "RM5120"}));
    EXPECT_EQ(channel[4].first, 4);
    EXPECT_EQ(channel[4].second, rec.extra);
  }
  // Each bound here is a blank and three digits, with "--" between the two bounds: " 136-- 174" is
  // 10 characters.
  EXPECT_EQ(Band_Range_Text(136, 174).size(), 10);
}

TEST_F(LinkIdent, ChannelFormLeavesBandDAlone) {
  Ident_Record rec = Parse_Ident(Record_136_174());
  rec.band_d_low = 1;
  rec.band_d_high = 2;
  // The channel form copies band A into Memory but not band D, which keeps the 340 and 400 that
  // Memory already held.
  Apply_Ident_Bands(rec, Ident_Form::Channel_Editor);
  EXPECT_EQ(Memory.Band_A_Low, 136);
  EXPECT_EQ(Memory.Band_D_Low, 340);
  EXPECT_EQ(Memory.Band_D_High, 400);
  Apply_Ident_Bands(rec, Ident_Form::Whole_Radio);
  EXPECT_EQ(Memory.Band_D_Low, 1);
  EXPECT_EQ(Memory.Band_D_High, 2);
}

TEST_F(LinkIdent, RecordTextIsLatin1CutAtNulAndTakesAnyByte) {
  const uint8_t odd[] = {'R', 0x0A, 0x1B, 0xE9, 0xFF, 0x7F};
  // Each byte becomes the Latin-1 character of the same code, control bytes included.
  EXPECT_EQ(Record_Text(odd, 6), QString::fromUtf8("R\n\x1B" "\u00E9\u00FF\x7F"));
  const uint8_t cut[] = {'V', '1', 0x00, 'X', 'Y', 'Z'};
  EXPECT_EQ(Record_Text(cut, 6), "V1");
  // Any digit byte, even one far above 9, gives a plain number.
  std::array<uint8_t, 50> wild = Record_136_174();
  wild[0] = 0xFF;
  wild[1] = 0xFF;
  wild[2] = 0xFF;
  // Each digit byte is weighted 100, 10 and 1 without a range check: 25500 + 2550 + 255 = 28305.
  EXPECT_EQ(Parse_Ident(wild).band_a_low, 100 * 255 + 10 * 255 + 255);
}

TEST_F(LinkPassWord, ReplyHeadAndShiftedReplies) {
  struct Row {
    int shift;  // junk bytes before the 'X'
    bool taken;
    int missing;  // block bytes the 20 bytes read do not hold
  };
  // The 16 data bytes begin four bytes after the 'X'. With only 20 bytes read, a shift of 4 leaves
  // bytes 8..19 (twelve) and marks the last four PassWord_Missing. A shift of 10 is refused.
  const Row rows[] = {{0, true, 0}, {1, true, 1}, {4, true, 4}, {5, true, 5}, {9, true, 9}, {10, false, 0}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.shift);
    std::vector<uint8_t> reply(r.shift, 0x00);
    reply.insert(reply.end(), {0x58, 0x3D, 0xF0, 0x10});
    for (int i = 0; i < 16; ++i) reply.push_back(static_cast<uint8_t>('a' + i));
    std::array<int, 16> block;
    block.fill(7);
    ASSERT_EQ(Extract_PassWord_Block(reply.data(), 20, &block), r.taken);
    if (!r.taken) {
      EXPECT_EQ(block[0], 7) << "untouched";
      continue;
    }
    for (int i = 0; i < 16; ++i)
      EXPECT_EQ(block[i], i < 16 - r.missing ? 'a' + i : PassWord_Missing) << i;
  }
}

TEST_F(LinkPassWord, CheckTable) {
  // Block entries 0..5 hold the first password and 6..11 the second.
  auto block_of = [](const std::string& first, const std::string& second) {
    std::array<int, 16> b{};
    for (int i = 0; i < 6; ++i) b[i] = static_cast<uint8_t>(first[i]);
    for (int i = 0; i < 6; ++i) b[6 + i] = static_cast<uint8_t>(second[i]);
    return b;
  };
  auto typed_of = [](const std::string& text) {
    std::array<int, 17> t{};
    for (size_t i = 0; i < text.size(); ++i) t[i] = static_cast<uint8_t>(text[i]);
    return t;
  };
  const std::string ff(6, '\xFF');
  std::array<int, 16> shifted = block_of("123456", "654321");
  shifted[5] = PassWord_Missing;
  struct Row {
    const char* name;
    std::array<int, 16> block;
    std::array<int, 17> typed;
    bool passes;
  };
  // The rows cover four cases: six blanks or six 0xFF mean no password is set and anything passes;
  // otherwise the typed entries must match one of the two passwords; an all-zero typed table
  // fails; a PassWord_Missing entry matches nothing.
  const Row rows[] = {
      {"six blanks: no password", block_of("      ", "999999"), typed_of("anything"), true},
      {"six 0xFF: no password", block_of(ff, "999999"), typed_of(""), true},
      {"first password typed", block_of("123456", "654321"), typed_of("123456"), true},
      {"second password typed", block_of("123456", "654321"), typed_of("654321"), true},
      {"wrong password", block_of("123456", "654321"), typed_of("123457"), false},
      {"nothing typed since start-up (zeros)", block_of("123456", "654321"), std::array<int, 17>{}, false},
      {"short password padded with blanks", block_of("12    ", "654321"), typed_of("12    "), true},
      {"five blanks and a missing byte", [] {
         // Five blanks and a missing byte are not six blanks, so a password counts as set and six
         // typed blanks cannot match it.
         std::array<int, 16> b{};
         b.fill('9');
         for (int i = 0; i < 5; ++i) b[i] = 0x20;
         b[5] = PassWord_Missing;
         return b;
       }(),
       typed_of("      "), false},
      {"a missing byte never matches", shifted, typed_of("123456"), false},
  };
  for (const Row& r : rows) EXPECT_EQ(PassWord_Passes(r.block, r.typed), r.passes) << r.name;
}

TEST_F(LinkPassWord, BoxRuleWritesAtMost17EntriesAndNonLatinNeverMatches) {
  // The text is trimmed, and each character's code goes into one entry. Texts shorter than six are
  // padded with 32 up to entry 5.
  PassWord_Box_Change("  ab  ");
  EXPECT_EQ(Link_Setup.Input_PassWord[0], 'a');
  EXPECT_EQ(Link_Setup.Input_PassWord[1], 'b');
  for (int i = 2; i < 6; ++i) EXPECT_EQ(Link_Setup.Input_PassWord[i], 32) << i;

  PassWord_Box_Change("");
  for (int i = 0; i < 6; ++i) EXPECT_EQ(Link_Setup.Input_PassWord[i], 32);

  // A 40-character paste: 17 entries written, nothing past the table.
  const QString paste = QString(40, QLatin1Char('7'));
  PassWord_Box_Change(paste);
  for (int i = 0; i < 17; ++i) EXPECT_EQ(Link_Setup.Input_PassWord[i], '7') << i;

  // Entries 6 on keep what a longer text left; a blank inside is a code like any other.
  PassWord_Box_Change("1 2");
  // "1 2" writes '1', 32 and '2', then pads entries 3..5. Entry 6 still holds the '7' from the
  // paste.
  EXPECT_EQ(Link_Setup.Input_PassWord[1], 32);
  EXPECT_EQ(Link_Setup.Input_PassWord[6], '7');

  // Characters outside Latin-1 become No_Byte_Code, and 'é' becomes 0xE9.
  PassWord_Box_Change(QString::fromUtf8("密码é"));
  EXPECT_EQ(Link_Setup.Input_PassWord[0], No_Byte_Code);
  EXPECT_EQ(Link_Setup.Input_PassWord[1], No_Byte_Code);
  EXPECT_EQ(Link_Setup.Input_PassWord[2], 0xE9);
  std::array<int, 16> block{};
  // For each fill byte, the fill also sets both stored passwords. Apart from the two no-password
  // fills, no block can match the No_Byte_Code entries typed in front.
  for (int b = 0; b < 256; ++b) {
    block.fill(b);
    block[2] = 0xE9;
    if (b == 0x20 || b == 0xFF) continue;  // no password set
    EXPECT_FALSE(PassWord_Passes(block, Link_Setup.Input_PassWord)) << b;
  }
}

// The box trims through UTF-8: a byte-order mark that the blanks leave in front goes too,
// so the radio sees the same password with or without it.
TEST_F(LinkPassWord, BoxDropsAByteOrderMarkLeftInFront) {
  PassWord_Box_Change(QString(u' ') + QChar(0xFEFF) + "123456");
  for (int i = 0; i < 6; ++i) EXPECT_EQ(Link_Setup.Input_PassWord[i], '1' + i) << i;
  // Had the mark taken an entry, '6' would land in entry 6. Instead entry 6 keeps its 0.
  EXPECT_EQ(Link_Setup.Input_PassWord[6], 0);
}

TEST(LinkBlocks, DataStartAndRowEnd) {
  struct Row {
    int head;  // index of the 'X', -1 for none
    int start;
  };
  // An 'X' at 0..5 puts the data four entries after it. An 'X' at 6, or no 'X', leaves the start
  // at 4.
  const Row rows[] = {{0, 4}, {1, 5}, {2, 6}, {3, 7}, {4, 8}, {5, 9}, {6, 4}, {-1, 4}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.head);
    Rx_Row row{};
    for (int i = 0; i < 69; ++i) row[i] = static_cast<Cell>(100 + i);
    // Zeroing 0..6 leaves the 'X' set below as the only head in the searched entries.
    for (int i = 0; i <= 6; ++i) row[i] = 0;
    if (r.head >= 0) row[r.head] = 0x58;
    EXPECT_EQ(Block_Data_Start(row), r.start);
    const auto data = Block_Data(row);
    for (int i = 0; i < 64; ++i) {
      const int at = r.start + i;
      // Block_Data reads entries past 70 as 0, so with a start of 8, data[63] would be entry 71.
      const int expected = at > 70 ? 0 : row[at];
      ASSERT_EQ(data[i], expected) << "byte " << i;
    }
    if (r.start >= 8) {
      EXPECT_EQ(data[63], 0) << "past the row's 71 entries";
    }
  }
}
