/*
 * Tests the .dat text form of the image table: the exact layout Dat_Text writes, Dat_Reader fed in
 * chunks, Dat_Parse on tolerated forms, and Dat_File_Load and Dat_File_Save on real files in a
 * temporary directory. Helpers build images, either uniform (Filled) or varied (Patterned), and
 * split text at CR LF. Build and Replace_All rewrite the text with other separators, so each
 * tolerated or rejected form is one row of a case table. Every failing load compares the whole
 * table, unused column included, with a copy taken before the load. Failing saves are checked to
 * leave an existing file's bytes as they were.
 */
#include "app/dat_file.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <chrono>
#include <ctime>
#include <gtest/gtest.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Fills each row whole, columns past Image_Cols included, so comparisons with operator== see those
// columns too.
std::unique_ptr<Image_Table> Filled(Cell value) {
  auto image = std::make_unique<Image_Table>();
  for (auto& row : *image) row.fill(value);
  return image;
}

// Every byte value appears, in a different column on each row.
std::unique_ptr<Image_Table> Patterned() {
  // The cell at row k, column c is (k*7 + c*13) mod 256; for example, row 1000, column 0 holds
  // 7000 mod 256 = 88, the item the bad-content test replaces.
  auto image = std::make_unique<Image_Table>();
  for (int k = 0; k < Image_Rows; ++k)
    for (int c = 0; c < Image_Cols; ++c) (*image)[k][c] = static_cast<Cell>((k * 7 + c * 13) % 256);
  return image;
}

// Compares only the first Image_Cols columns of each row; tests that must also see the unused
// column compare tables with == instead.
bool Same_Bytes(const Image_Table& a, const Image_Table& b) {
  for (int k = 0; k < Image_Rows; ++k)
    for (int c = 0; c < Image_Cols; ++c)
      if (a[k][c] != b[k][c]) return false;
  return true;
}

// Splits at each CR LF and drops the separators; "a\r\nb\r\n" gives {"a", "b"}, while "a\r\nb"
// records a failed expectation and gives {"a"}.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2)
    lines.push_back(text.substr(start, end - start));
  EXPECT_EQ(start, text.size()) << "text after the last CR LF";
  return lines;
}

// Builds a text from the image with chosen separators and leading items, so that the
// tolerant forms of the reader can be written down as one row of a table each.
struct Text_Form {
  // Written after every leading item and after every data item of a row except the last.
  std::string between = "  ";
  // Written after the last data item of each row in place of between.
  std::string line_end = " \r\n";
  std::string leading = "";  // empty: the right leading numbers
};

// Each row is three leading items followed by Image_Cols data items; with the defaults, row 200
// starts "12  8  200  ", without the single blank that Dat_Text puts at the start of each line.
std::string Build(const Image_Table& image, const Text_Form& form) {
  std::string out;
  for (int k = 0; k < Image_Rows; ++k) {
    const std::string lead[3] = {std::to_string(k / 16), std::to_string(k % 16), std::to_string(k)};
    // A non-empty leading replaces all three leading items of every row with the same text.
    for (int i = 0; i < 3; ++i) out += (form.leading.empty() ? lead[i] : form.leading) + form.between;
    for (int c = 0; c < Image_Cols; ++c) {
      out += std::to_string(image[k][c]);
      out += c < Image_Cols - 1 ? form.between : form.line_end;
    }
  }
  return out;
}

// Scanning resumes after the inserted text, so inserted text is never scanned again, and a `to`
// that contains `from` cannot loop.
std::string Replace_All(std::string text, const std::string& from, const std::string& to) {
  for (std::size_t at = 0; (at = text.find(from, at)) != std::string::npos; at += to.size())
    text.replace(at, from.size(), to);
  return text;
}

class Dat_Files : public ::testing::Test {
 protected:
  // Writes the text byte for byte, truncating any earlier file of that name, and returns the path
  // for the load under test.
  QString Put(const std::string& text, const QString& name = "t.dat") {
    const QString path = dir.filePath(name);
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(text.data(), static_cast<qint64>(text.size()));
    return path;
  }
  // Reads the whole file back as bytes so it can be compared exactly.
  static std::string Get(const QString& path) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return file.readAll().toStdString();
  }
  QTemporaryDir dir;
};

TEST(Dat_Text_Form, LinesOfTheAllEmptyImage) {
  // One line per row, rows 0 through 1024, which gives 1025 lines.
  const std::vector<std::string> lines = Lines(Dat_Text(*Filled(255)));
  ASSERT_EQ(lines.size(), 1025u);

  std::string data;
  for (int c = 0; c < 16; ++c) data += "  255";
  EXPECT_EQ(lines[0], " 0  0  0" + data + " ");
  // Row 200 leads with 200/16 = 12 and 200%16 = 8. " 12  8  200" is 11 characters, the sixteen "
  // 255" add 80, and the closing blank adds 1, for 92.
  EXPECT_EQ(lines[200], " 12  8  200" + data + " ");
  EXPECT_EQ(lines[200].size(), 92u);
  EXPECT_EQ(lines[1024], " 64  0  1024" + data + " ");
  // For row 17, both 17/16 and 17%16 are 1.
  EXPECT_EQ(lines[17].substr(0, 10), " 1  1  17 ");
}

TEST(Dat_Text_Form, SmallValuesAndSignPosition) {
  auto image = Filled(0);
  (*image)[3][0] = 9;
  (*image)[3][1] = 10;
  (*image)[3][15] = 100;
  const std::vector<std::string> lines = Lines(Dat_Text(*image));
  // Numbers are not padded to a width: each data item follows exactly two blanks whatever its
  // digit count, and the line still ends in one blank.
  EXPECT_EQ(lines[3], " 0  3  3  9  10  0  0  0  0  0  0  0  0  0  0  0  0  0  100 ");
}

TEST(Dat_Reader_Stream, ChunksOfAnySizeReadTheSameAndStopAfterRow1024) {
  const auto source = Patterned();
  const std::string text = Dat_Text(*source) + "tail that is not a number";
  for (std::size_t chunk : {std::size_t{1}, std::size_t{7}, std::size_t{4096}, text.size()}) {
    auto target = Filled(1);
    Dat_Reader reader(*target);
    Dat_Reader::State state = Dat_Reader::State::Reading;
    // Chunk 1 splits every number across feeds. The loop stops once the reader leaves Reading;
    // with the single whole-text chunk, the tail arrives in the same feed as the last row and must
    // be ignored.
    for (std::size_t at = 0; at < text.size() && state == Dat_Reader::State::Reading; at += chunk)
      state = reader.feed(std::string_view(text).substr(at, chunk));
    EXPECT_EQ(state, Dat_Reader::State::Complete) << "chunk " << chunk;
    EXPECT_TRUE(Same_Bytes(*target, *source)) << "chunk " << chunk;
  }
}

TEST(Dat_Reader_Stream, LastItemWithoutSeparatorCountsAtTheEnd) {
  std::string text = Dat_Text(*Patterned());
  text.erase(text.size() - 3);  // " \r\n"
  auto target = Filled(1);
  Dat_Reader reader(*target);
  // The last number could still continue, so feed cannot count it yet; finish ends it and
  // completes the image.
  EXPECT_EQ(reader.feed(text), Dat_Reader::State::Reading);
  EXPECT_EQ(reader.finish(), Dat_Reader::State::Complete);
}

TEST(Dat_Reader_Stream, TolerantFormsReadTheSameImage) {
  const auto source = Patterned();
  const std::string written = Dat_Text(*source);
  struct Case {
    const char* name;
    std::string text;
  };
  // Each form must fill the same image as the written text. Blanks, commas and either kind of line
  // end separate numbers. Leading items are not read as numbers, up to 32 characters. "-0" and
  // "+007" read as 0 and 7, and anything after the last number is ignored.
  const Case cases[] = {
      {"all numbers on one line", Replace_All(written, "\r\n", "  ")},
      {"LF line ends", Replace_All(written, "\r\n", "\n")},
      {"commas between numbers", Build(*source, {",", "\r\n", ""})},
      {"comma and blanks between numbers", Build(*source, {" , ", ",\r\n", ""})},
      {"leading numbers all 0", Build(*source, {"  ", " \r\n", "0"})},
      {"leading items are words", Build(*source, {"  ", " \r\n", "row"})},
      {"leading items are 32-character words", Build(*source, {"  ", " \r\n", std::string(32, 'x')})},
      {"text after the last number", written + " 1 2 3 anything at all,,,\r\n"},
      {"no line end after the last number", written.substr(0, written.size() - 2)},
      {"signs and leading zeros", Replace_All(Replace_All(written, " 0 ", "-0 "), " 7 ", "+007 ")},
      {"32-character item", Replace_All(written, "  1  ", "  " + std::string(31, '0') + "1  ")},
  };
  for (const Case& c : cases) {
    // The target differs from the source, so a parse that writes nothing fails the comparison.
    auto target = Filled(1);
    EXPECT_TRUE(Dat_Parse(c.text, *target)) << c.name;
    EXPECT_TRUE(Same_Bytes(*target, *source)) << c.name;
  }
}

TEST_F(Dat_Files, SaveLoadSaveIsByteIdentical) {
  ASSERT_TRUE(dir.isValid());
  const auto source = Patterned();
  const QString first = dir.filePath("first.dat");
  const QString second = dir.filePath("second.dat");
  ASSERT_TRUE(Dat_File_Save(first, *source));

  auto loaded = Filled(1);
  ASSERT_TRUE(Dat_File_Load(first, *loaded));
  EXPECT_TRUE(Same_Bytes(*loaded, *source));
  ASSERT_TRUE(Dat_File_Save(second, *loaded));
  // Saving the loaded copy gives the same bytes as the first save, and both equal Dat_Text, so a
  // save writes exactly the Dat_Text form.
  EXPECT_EQ(Get(first), Get(second));
  EXPECT_EQ(Get(first), Dat_Text(*source));
}

TEST_F(Dat_Files, SaveReplacesAnExistingFile) {
  // The old content differs from the new text, so any byte left over from it would fail the
  // comparison.
  const QString path = Put("old content that is longer than nothing");
  ASSERT_TRUE(Dat_File_Save(path, *Filled(255)));
  EXPECT_EQ(Get(path), Dat_Text(*Filled(255)));
}

TEST_F(Dat_Files, BadContentFailsAndLeavesEveryByteUnchanged) {
  const auto source = Patterned();
  const std::string written = Dat_Text(*source);
  // Row 1000 of the written text, to place a fault after most rows were read.
  const std::size_t row_1000 = written.find("\r\n 62  8  1000 ") + 2;
  // 1000 = 62*16 + 8. The +2 above skips the CR LF, so `row` starts with the blank before 62.
  const std::string before = written.substr(0, row_1000);
  const std::string row = written.substr(row_1000);
  auto with_data_item = [&](const std::string& item) {
    // Replaces the first data item of row 1000.
    const std::size_t at = row.find("  1000  ") + 8;
    // The item runs from after "  1000  " up to the next blank; in Patterned it is 88, so for
    // example "256" takes the place of "88".
    const std::size_t end = row.find(' ', at);
    return before + row.substr(0, at) + item + row.substr(end);
  };
  struct Case {
    const char* name;
    std::string text;
  };
  // "one number short" cuts at the two blanks before the last item of row 1024 and puts the line
  // end back. A 33-character item is one over the longest accepted. A tab and an empty item
  // between commas are not accepted as separators.
  const Case cases[] = {
      {"empty file", ""},
      {"one number short", written.substr(0, written.rfind("  ", written.size() - 4)) + " \r\n"},
      {"ends after row 999", before + " 64  0  1024 \r\n"},
      {"256", with_data_item("256")},
      {"-1", with_data_item("-1")},
      {"a word", with_data_item("abc")},
      {"digits then a letter", with_data_item("12a")},
      {"a decimal point", with_data_item("1.0")},
      {"a lone sign", with_data_item("-")},
      {"33-character item", with_data_item(std::string(32, '0') + "1")},
      {"33-character leading item", before + Replace_All(row, " 62  8  1000 ", " 62  8  " + std::string(33, 'x') + " ")},
      {"a tab between numbers", with_data_item("1\t2")},
      {"an empty data item between commas", before + Replace_All(row, "  1000  ", "  1000,,")},
  };
  for (const Case& c : cases) {
    // A fresh table for each case, so a load that wrongly wrote cannot spoil the next case.
    auto image = Filled(42);
    (*image)[5][16] = 7;  // the unused column stays as well
    // A copy of the whole table, column 16 included; == below compares every column, unlike
    // Same_Bytes.
    const auto kept = std::make_unique<Image_Table>(*image);
    EXPECT_FALSE(Dat_File_Load(Put(c.text), *image)) << c.name;
    EXPECT_EQ(*image, *kept) << c.name;
  }
}

// Processor time of this thread, which a busy machine does not stretch.
double Cpu_Ms() {
  timespec t{};
  ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  // Joins seconds and nanoseconds into milliseconds.
  return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

TEST_F(Dat_Files, AHugeFileThatIsNoDatFailsAfterAShortRead) {
  const std::string written = Dat_Text(*Patterned());
  struct Case {
    const char* name;
    std::string start;  // the rest of the 2 GB is a hole, read as zero bytes
  };
  const Case cases[] = {
      {"nothing but a hole", ""},
      {"half a .dat, then a hole", written.substr(0, written.size() / 2)},
      {"the three leading items of row 0, then a hole", " 0  0  0 "},
  };
  for (const Case& c : cases) {
    const QString path = Put(c.start, "huge.dat");
    {
      QFile file(path);
      // qint64{2} << 30 is 2 GiB. Where the file cannot be grown to that size, the whole test is
      // skipped.
      if (!file.resize(qint64{2} << 30)) GTEST_SKIP() << "no sparse 2 GB file can be made here";
    }
    auto image = Filled(42);
    const auto started = std::chrono::steady_clock::now();
    // Processor time bounds the loader's own work, and 100 ms leaves no room for a pass over 2
    // GiB; wall time is only reported, since disk waits vary.
    const double cpu_started = Cpu_Ms();
    EXPECT_FALSE(Dat_File_Load(path, *image)) << c.name;
    const double cpu = Cpu_Ms() - cpu_started;
    const auto wall = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
    EXPECT_LT(cpu, 100) << c.name << ": " << cpu << " ms of processor time, " << wall << " ms in all";
    EXPECT_TRUE(Same_Bytes(*image, *Filled(42))) << c.name;
    // Frees the large file before the next case.
    QFile::remove(path);
  }
}

TEST_F(Dat_Files, PathsThatAreNotRegularFilesFailWithoutBeingRead) {
  const QString fifo = dir.filePath("pipe.dat");
  // A FIFO with no writer blocks a blocking open for reading, so a loader that opened it would
  // hang the test.
  ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
  const QString folder = dir.filePath("folder.dat");
  ASSERT_TRUE(QDir().mkdir(folder));
  const QString link_to_file = dir.filePath("link.dat");
  ASSERT_TRUE(Dat_File_Save(dir.filePath("real.dat"), *Filled(3)));
  // A symbolic link to a regular file, which must load like the file itself.
  ASSERT_TRUE(QFile::link(dir.filePath("real.dat"), link_to_file));

  // A named pipe, a directory, a device, a missing path and an empty path: each must fail and
  // leave the table as it was.
  for (const QString& path : {fifo, folder, QString("/dev/null"), dir.filePath("missing.dat"), QString()}) {
    auto image = Filled(42);
    EXPECT_FALSE(Dat_File_Load(path, *image)) << path.toStdString();
    EXPECT_TRUE(Same_Bytes(*image, *Filled(42))) << path.toStdString();
  }
  auto image = Filled(42);
  EXPECT_TRUE(Dat_File_Load(link_to_file, *image)) << "a link to a regular file is read";
  EXPECT_TRUE(Same_Bytes(*image, *Filled(3)));
}

TEST_F(Dat_Files, FailedSaveKeepsTheOldFile) {
  const std::string old_text = "the previous file\r\n";
  // The temporary file next to a name this long cannot be created, even for root.
  const QString long_name = QString(250, u'a') + ".dat";
  // 250 'a' plus ".dat" is a 254-character name, which the file system still accepts for the file
  // itself, as the assertion below confirms.
  const QString long_path = Put(old_text, long_name);
  ASSERT_EQ(Get(long_path), old_text);
  EXPECT_FALSE(Dat_File_Save(long_path, *Filled(0)));
  EXPECT_EQ(Get(long_path), old_text);

  EXPECT_FALSE(Dat_File_Save(dir.filePath("no such folder/x.dat"), *Filled(0)));
  EXPECT_FALSE(Dat_File_Save(dir.path(), *Filled(0))) << "a directory is no file";

  // Root is not stopped by mode bits, so the read-only directory case would not fail.
  if (::geteuid() == 0) GTEST_SKIP() << "root writes into read-only directories";
  const QString locked = dir.filePath("locked");
  ASSERT_TRUE(QDir().mkdir(locked));
  const QString path = locked + "/x.dat";
  {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(old_text.data(), static_cast<qint64>(old_text.size()));
  }
  // With mode 0500, entries in the directory can be read but none can be added or removed. x.dat
  // itself stays writable, so the save is expected to fail here and leave the old text in place.
  ASSERT_EQ(::chmod(QFile::encodeName(locked).constData(), 0500), 0);
  EXPECT_FALSE(Dat_File_Save(path, *Filled(0)));
  EXPECT_EQ(Get(path), old_text);
  ::chmod(QFile::encodeName(locked).constData(), 0700);
}

}  // namespace
