#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <unistd.h>

#include "editors/signalling/sig_file.h"
#include "image/radio_memory.h"
#include "image/std5_tables.h"
#include "tests/support/program_state_fixture.h"

namespace {

TEST(Sig_File, NumbersAreWrittenWithASignPlaceAndABlank) {
  Sig_Table data{};
  // The fields cover 255, zero, negatives and both 16-bit extremes.
  data[0] = {255, 0, 12, -1, 32767, -32768, 7, 0, 0, 0, 0, 0, 0, 0, 0, 1};
  const std::string text = Sig_File_Text(data);
  // A nonnegative number gets a leading blank in place of a sign, and every number is followed by
  // a blank. So -1 reads "-1 " and 12 reads " 12 ".
  EXPECT_EQ(text.substr(0, text.find("\r\n") + 2),
            " 255  0  12 -1  32767 -32768  7  0  0  0  0  0  0  0  0  1 \r\n");
  // An all-zero line is 16 × 3 characters plus CRLF, 50 in all, so the last 50 characters are the
  // whole last line.
  EXPECT_EQ(text.substr(text.size() - 50), std::string(" 0  0  0  0  0  0  0  0  0  0  0  0  0  0  0  0 \r\n").substr(0, 50));
  size_t lines = 0;
  for (size_t at = text.find("\r\n"); at != std::string::npos; at = text.find("\r\n", at + 2)) ++lines;
  // 256 CRLFs, one per line, carry the 4096 numbers.
  EXPECT_EQ(lines, 256u);
}

TEST(Sig_File, ReadsTheNumbersAsOneStream) {
  Sig_Table data{};
  for (int l = 0; l < 256; ++l)
    for (int f = 0; f < 16; ++f) data[l][f] = (l * 16 + f) % 600 - 100;
  const std::string text = Sig_File_Text(data);
  EXPECT_EQ(Sig_File_Parse(text), data);

  // Other line breaks, commas, tabs and a plus sign read the same; items past 4096 are ignored.
  std::string loose;
  for (int k = 0; k < 4096; ++k) {
    const int v = data[k / 16][k % 16];
    // Every 7th nonnegative item gets a '+'. Every 5th item is followed by ",\t", other multiples
    // of 3 by a newline, and the rest by a blank.
    loose += (v >= 0 && k % 7 == 0 ? "+" : "") + std::to_string(v) + (k % 5 == 0 ? ",\t" : k % 3 == 0 ? "\n" : " ");
  }
  EXPECT_EQ(Sig_File_Parse(loose + " 99 100"), data);
}

TEST(Sig_File, RefusesTextsThatAreNotSignalFiles) {
  const std::string good = Sig_File_Text(Sig_Table{});
  struct {
    const char* name;
    std::string text;
  } cases[] = {
      {"empty", ""},
      {"one number short", good.substr(0, good.rfind(" 0 "))},
      {"a word", "abc " + good},
      {"a fraction", "1.5 " + good},
      {"past 16 bits", "32768 " + good},
      {"below 16 bits", "-32769 " + good},
      {"a lone sign", "- " + good},
  };
  for (const auto& c : cases) EXPECT_FALSE(Sig_File_Parse(c.text)) << c.name;
}

TEST(Sig_File, DigitRule) {
  struct {
    const char* text;
    int digit;
  } cases[] = {{"0", 0}, {"9", 9}, {"A", 10}, {"F", 15}, {"a", 255}, {"G", 255}, {" ", 255}, {"", 255}, {"AB", 255}};
  for (const auto& c : cases) EXPECT_EQ(Char_To_Digit(c.text), c.digit) << c.text;
}

class Sig_Build : public Program_State_Fixture {
 protected:
  void SetUp() override {
    // The region starts as a copy of image rows 576..607, and single fields are then set over it.
    Tone5_Region& region = view.region;
    for (int r = 0; r < 32; ++r)
      for (int c = 0; c < 16; ++c) region[r][c] = Memory.Radio_Image[576 + r][c];
    region[0][0] = 8;  // 100 ms
    region[0][1] = 10;
    region[0][2] = 14;
    region[1][2] = 255;
    region[16] = {1, 2, 3, 4, 5, 1, 10, 2, 11, 3, 255, 255, 255, 255, 255, 0};      // entry 1, CCIR1
    region[17] = {1, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255};
    region[31][0] = 20;
    region[31][1] = 21;
    region[31][2] = 22;
    region[31][3] = 0;
    region[31][11] = 59;
    view.decode[0] = {"", "ZVEI1", "54321", "3.Monitor", "", "", "", "", "ABCDE"};
    view.actions[0] = {1, 2, 3, 4, 5, 6};
    view.reply = true;
  }
  Tone5_View view;
  Sig_Table data{};
  // Carried from one build to the next, as a second save reuses it.
  Tone5_Work_Table work{};
};

TEST_F(Sig_Build, LinesFromTheTablesAndTheView) {
  Sig_Build_5tone(view, data, work);
  EXPECT_EQ(data[0][0], Std5_Freq_Lo[0][0]);
  EXPECT_EQ(data[16][0], Std5_Freq_Hi[0][0]);
  EXPECT_EQ(data[32][0], 0x8B);
  EXPECT_EQ(data[48][0], 0x04);
  EXPECT_EQ(data[63], (std::array<int, 16>{}));
  // The period code becomes milliseconds / 10, while other bytes of the row, and 255, pass through
  // unchanged.
  EXPECT_EQ(data[64][0], 10) << "100 ms as ms / 10";
  EXPECT_EQ(data[64][1], 10);
  EXPECT_EQ(data[64][2], 14);
  EXPECT_EQ(data[65][2], 255);
  EXPECT_EQ(data[64][3], Memory.Radio_Image[576][3]);
  EXPECT_EQ(data[79][0], Memory.Radio_Image[591][0]);
  EXPECT_EQ(data[80], (std::array<int, 16>{1, 2, 3, 4, 5, 1, 10, 2, 11, 3, 255, 255, 255, 255, 255, 0}));
  EXPECT_EQ(data[81][0], 1);
  EXPECT_EQ(data[81][15], 255);
  EXPECT_EQ(data[95], view.region[31]) << "line 95 is the settings row";
  EXPECT_EQ(data[96][0], 12) << "the standard's name through the digit rule";
  for (int c = 5; c < 16; ++c) EXPECT_EQ(data[96][c], data[80][c]) << "carried over";
  EXPECT_EQ(data[111], (std::array<int, 16>{20, 21, 22, 0}));
  // The digits "54321" in order, then 255s.
  EXPECT_EQ(data[112], (std::array<int, 16>{5, 4, 3, 2, 1, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 3}));
  // "ABCDE" through the digit rule gives 10..14, and actions 1..6 fill fields 8..13.
  EXPECT_EQ(data[128], (std::array<int, 16>{10, 11, 12, 13, 14, 3, 255, 255, 1, 2, 3, 4, 5, 6, 255, 3}));
  // 59 comes from byte 11 of the settings row.
  EXPECT_EQ(data[143], (std::array<int, 16>{59, 1, 0, -1}));
}

TEST_F(Sig_Build, ASecondSaveGivesTheSameLines) {
  Sig_Build_5tone(view, data, work);
  Sig_Table again = data;
  // Building again with the work table the first build left behind must give identical lines, so
  // nothing accumulates across saves.
  Sig_Build_5tone(view, again, work);
  EXPECT_EQ(again, data);
}

// Bytes no list or digit shows (from a radio or a .dat file) are written as they are, and
// a load gives every byte of the region back.
TEST_F(Sig_Build, EveryByteOfTheRegionComesBack) {
  Tone5_Region& region = view.region;
  for (int r = 0; r < 32; ++r)
    for (int c = 0; c < 16; ++c) region[r][c] = (r * 37 + c * 11) % 256;
  region[16] = {255, 1, 2, 3, 4, 200, 16, 15, 0, 9, 255, 255, 255, 255, 255, 99};  // a blank first digit
  region[31][1] = 101;   // past the delay list
  region[31][11] = 200;  // past the reset list
  Sig_Build_5tone(view, data, work);
  EXPECT_EQ(data[80], region[16]);
  // A list byte past its entries is written as -1, and loading it still restores the original
  // byte.
  EXPECT_EQ(data[111][1], -1) << "a delay list showing no entry";
  EXPECT_EQ(data[143][0], -1) << "a reset list showing no entry";

  // An all-zero fallback, so equality with the region shows every row came from the file.
  Tone5_Region other{};
  const std::optional<Tone5_Region> rows = Sig_Region_Rows(data, other);
  ASSERT_TRUE(rows);
  EXPECT_EQ(*rows, region);
}

TEST_F(Sig_Build, RegionRowsGiveBackWhatWasBuilt) {
  Sig_Build_5tone(view, data, work);
  Tone5_Region current{};
  // Filled with 7, so any row taken from the fallback stands out.
  for (auto& row : current) row.fill(7);
  const std::optional<Tone5_Region> rows = Sig_Region_Rows(data, current);
  ASSERT_TRUE(rows);
  EXPECT_EQ((*rows)[0][0], 8) << "100 ms is period code 8";
  EXPECT_EQ((*rows)[1][0], 5);
  EXPECT_EQ((*rows)[31], view.region[31]);

  for (auto [line, field, value] : {std::tuple{64, 0, 1}, std::tuple{64, 0, 258}, std::tuple{70, 5, 256},
                                    std::tuple{79, 0, -1}, std::tuple{94, 15, 256}}) {
    Sig_Table bad = data;
    bad[line][field] = value;
    EXPECT_FALSE(Sig_Region_Rows(bad, current)) << line << ":" << field << " = " << value;
  }
  Sig_Table edge = data;
  edge[64][0] = 257;
  // 255 is accepted in the settings line.
  edge[95][15] = 255;
  edge[96][0] = -5;  // past the lines a load applies
  EXPECT_TRUE(Sig_Region_Rows(edge, current));
}

// Writers of the older layout put their work row into line 95: all zeros on the first save
// of a run, and on every later one the previous save's decode settings, with -1 for the
// empty list. Lines 64..94 still load; row 607 keeps what the image holds.
TEST_F(Sig_Build, ALine95ThatIsNoSettingsRowKeepsRow607) {
  Sig_Build_5tone(view, data, work);
  Tone5_Region current{};
  for (auto& row : current) row.fill(7);
  struct {
    const char* name;
    std::array<int, 16> line;
    bool kept;
  } cases[] = {
      {"a later save in the older layout", {59, 1, 0, -1}, true},
      {"the first save in the older layout", {}, true},
      {"a byte past 255", {20, 20, 20, 0, 255, 255, 255, 255, 0, 1, 6, 300, 255, 255, 255, 255}, true},
      {"a settings row", {20, 20, 20, 0, 255, 255, 255, 255, 0, 1, 6, 59, 255, 255, 255, 255}, false},
      {"a settings row of one 1 and zeros", {0, 0, 0, 0, 0, 0, 0, 0, 0, 1}, false},
  };
  for (const auto& c : cases) {
    Sig_Table file = data;
    file[95] = c.line;
    const std::optional<Tone5_Region> rows = Sig_Region_Rows(file, current);
    ASSERT_TRUE(rows) << c.name;
    EXPECT_EQ((*rows)[31], c.kept ? current[31] : c.line) << c.name;
    for (int r = 0; r < 31; ++r) EXPECT_EQ((*rows)[r][1], file[64 + r][1]) << c.name << ", row " << 576 + r;
  }
}

// ---- Loading and saving ----

class Sig_File_Io : public ::testing::Test {
 protected:
  void SetUp() override {
    // A directory per process and per test, removed first so that leftovers from an earlier run
    // cannot affect the cases.
    dir = std::filesystem::temp_directory_path() /
          ("sig_file_io_" + std::to_string(::getpid()) + "_" +
           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
  }
  void TearDown() override { std::filesystem::remove_all(dir); }
  std::string Path(const std::string& name) const { return (dir / name).string(); }
  // Binary mode keeps the CRLF line ends byte for byte on every platform.
  static void Write(const std::string& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }
  static std::string Read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }
  // A signal file whose line 64 gives period code 8 and whose line 200 is its own.
  static Sig_Table Good_File() {
    Sig_Table file{};
    for (int line = 64; line < 79; ++line) file[line][0] = 2;  // period code 0
    // 10 loads as period code 8.
    file[64][0] = 10;
    file[64][1] = 7;
    file[95][9] = 3;
    // A line beyond 143 that a save over this file must keep.
    file[200][4] = -9;
    return file;
  }
  std::filesystem::path dir;
};

TEST_F(Sig_File_Io, LoadTakesOnlyASignalFileWhoseRegionFits) {
  Sig_Table out_of_range = Good_File();
  out_of_range[70][5] = 256;
  struct {
    const char* name;
    std::optional<std::string> text;  // nothing: no file at the path
    Sig_File_Result result;
  } cases[] = {
      {"a signal file", Sig_File_Text(Good_File()), Sig_File_Result::Loaded},
      {"no file", std::nullopt, Sig_File_Result::Bad_File},
      {"not numbers", "hello", Sig_File_Result::Bad_File},
      {"a region byte past 255", Sig_File_Text(out_of_range), Sig_File_Result::Bad_File},
      {"far too large", Sig_File_Text(Good_File()) + std::string(2 << 20, ' '), Sig_File_Result::Bad_File},
  };
  for (const auto& c : cases) {
    const std::string path = Path(c.name);
    if (c.text) Write(path, *c.text);
    Sig_Table data{};
    // Sentinels in data and image show that a failed load writes nothing at all.
    data[0][0] = 42;
    auto image = std::make_unique<Image_Table>();
    for (auto& row : *image) row.fill(5);
    const Image_Table before = *image;

    ASSERT_EQ(Sig_Load_5tone_File(path, data, *image), c.result) << c.name;
    if (c.result != Sig_File_Result::Loaded) {
      EXPECT_EQ(data[0][0], 42) << c.name;
      EXPECT_TRUE(*image == before) << c.name;
      continue;
    }
    EXPECT_TRUE(data == Good_File()) << c.name;
    EXPECT_EQ((*image)[576][0], 8) << "ms / 10 back to the period code";
    EXPECT_EQ((*image)[576][1], 7);
    EXPECT_EQ((*image)[607][9], 3) << "line 95 is a settings row";
    EXPECT_EQ((*image)[600][0], 0);
    for (int r : {575, 608})
      for (int col = 0; col < 17; ++col) EXPECT_EQ((*image)[r][col], 5) << "outside the region " << r << ":" << col;
  }
}

TEST_F(Sig_File_Io, SaveKeepsTheLinesOfTheFileItReplaces) {
  struct {
    const char* name;
    std::optional<std::string> existing;  // what stands at the path before
    bool in_missing_folder;
    Sig_File_Result result;
    int line_200;  // field 4 of line 200 in `data` afterwards
  } cases[] = {
      {"a new file", std::nullopt, false, Sig_File_Result::Saved, 77},
      {"over a signal file", Sig_File_Text(Good_File()), false, Sig_File_Result::Saved, -9},
      {"over another file", "not a signal file", false, Sig_File_Result::Not_Kept, 77},
      {"into a missing folder", std::nullopt, true, Sig_File_Result::Not_Saved, 77},
  };
  for (const auto& c : cases) {
    // The subfolder is never created, so the save cannot open its path.
    const std::string path = c.in_missing_folder ? Path("missing/a.sig") : Path(c.name);
    if (c.existing) Write(path, *c.existing);
    Tone5_View view;
    view.region[0][0] = 8;
    Sig_Table data{};
    data[200][4] = 77;
    Tone5_Work_Table work{};
    // Filled with 9, so a build that writes the work rows shows up.
    for (auto& row : work) row.fill(9);

    ASSERT_EQ(Sig_Save_5tone_File(path, view, data, work), c.result) << c.name;
    EXPECT_EQ(data[200][4], c.line_200) << c.name;
    // Not_Kept builds nothing and leaves data and work as they were, while Not_Saved has still
    // built both.
    const bool built = c.result != Sig_File_Result::Not_Kept;
    EXPECT_EQ(data[64][0], built ? 10 : 0) << c.name << ": lines 0..143 built";
    EXPECT_EQ(work[15][1], built ? 0 : 9) << c.name << ": the reply flag of the work rows";
    if (c.result == Sig_File_Result::Saved) {
      // The written file parses back to exactly the table held in memory.
      EXPECT_EQ(Sig_File_Parse(Read(path)), data) << c.name;
    }
    if (c.result == Sig_File_Result::Not_Kept) {
      EXPECT_EQ(Read(path), *c.existing) << c.name << ": left as it was";
    }
  }
}

}  // namespace
