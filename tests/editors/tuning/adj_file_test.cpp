/*
 * Checks the tuning-table file format and the code that reads and writes it. Adj_File_Text writes
 * 32 CR LF lines of 16 numbers. Adj_File_Parse and the chunk-fed Adj_Reader take 512 numbers
 * whatever separates them, and Adj_File_Read and Adj_File_Write move a table to and from disk. A
 * refused or failed read must leave the target table as it was, and the Load and Save wrappers
 * must pair each outcome with its English and Chinese message.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <string>
#include <sys/stat.h>

#include "editors/tuning/adj_file.h"
#include "image/tuning_table.h"

namespace {

Adj_Table Default_Table() {
  Adj_Table t{};
  Adj_Default_Load(t);
  return t;
}

Adj_Table Pattern_Table() {
  Adj_Table t{};
  for (int r = 0; r < 32; ++r)
    for (int c = 0; c < 16; ++c) t[r][c] = static_cast<Cell>((r * 16 + c) * 7 % 256);
  return t;
}

// The numbers of a table, 512 of them, each followed by `separator`.
std::string Numbers(const Adj_Table& t, const std::string& separator) {
  std::string out;
  // Row-major order: k = 17 is t[1][1], and k = 511 is t[31][15].
  for (int k = 0; k < 512; ++k) out += std::to_string(t[k / 16][k % 16]) + separator;
  return out;
}

bool Same_Cells(const Adj_Table& a, const Adj_Table& b) {
  for (int r = 0; r < 32; ++r)
    for (int c = 0; c < 16; ++c)
      if (a[r][c] != b[r][c]) return false;
  return true;
}

bool Write_File(const QString& path, const std::string& text) {
  QFile f(path);
  // The write runs only if the open succeeded, and the result is true only when every byte of the
  // text was written.
  return f.open(QIODevice::WriteOnly) && f.write(text.data(), text.size()) == qint64(text.size());
}

}  // namespace

TEST(AdjFile, TextIs32LinesOf16SignedNumbers) {
  Adj_Table t = Default_Table();
  // Rows 20 to 22 are set to the widest number, the narrowest number and a negative number, so the
  // test can check each width the writer uses.
  for (int c = 0; c < 16; ++c) t[20][c] = 255;
  for (int c = 0; c < 16; ++c) t[21][c] = 0;
  t[22][3] = -5;
  const std::string text = Adj_File_Text(t);

  std::vector<std::string> lines;
  size_t at = 0;
  // Splits on CR LF only; any text after the last CR LF fails the assertion instead of being taken
  // as a line.
  while (at < text.size()) {
    const size_t end = text.find("\r\n", at);
    ASSERT_NE(end, std::string::npos) << "every line ends with CR LF";
    lines.push_back(text.substr(at, end - at));
    at = end + 2;
  }
  ASSERT_EQ(lines.size(), 32u);
  EXPECT_EQ(lines[0], " 60  60  60  60  60  60  60  60  60  60  60  60  60  60  60  60 ");
  EXPECT_EQ(lines[24], " 1  3  0  1  7  9  0  1  0  0  0  0  0  0  0  0 ");
  // Each number takes its digits plus a sign position in front and a blank after it. Sixteen " 255
  // " give 80 characters, and CR LF makes 82.
  EXPECT_EQ(lines[20].size() + 2, 82u) << "a row of sixteen 255";
  // Sixteen " 0 " of three characters each give 48.
  EXPECT_EQ(lines[21].size(), 48u) << "a row of sixteen 0";
  // A minus sign takes the sign position, so -5 is written as "-5 " where 5 alone would be " 5 ".
  EXPECT_EQ(lines[22].substr(0, 12), " 0  0  0 -5 ");
  EXPECT_EQ(text.find_first_not_of(" -0123456789\r\n"), std::string::npos);
}

TEST(AdjFile, ParseTakesNumbersRegardlessOfLines) {
  const Adj_Table pattern = Pattern_Table();
  struct Row {
    const char* name;
    std::string text;
  };
  // Each row must parse to exactly the pattern. Blanks, commas, CR LF and bare LF all work as
  // separators, and anything after the 512th number is ignored, even text that would be refused
  // earlier.
  const Row rows[] = {
      {"as written", Adj_File_Text(pattern)},
      {"all on one line", Numbers(pattern, " ")},
      {"one number a line", Numbers(pattern, "\r\n")},
      {"bare line feeds", Numbers(pattern, "\n")},
      {"commas", Numbers(pattern, ",")},
      {"blanks before commas", Numbers(pattern, " , ")},
      {"no separator after the last", Numbers(pattern, " ").substr(0, Numbers(pattern, " ").size() - 1)},
      {"numbers after the 512th are ignored", Numbers(pattern, " ") + "1 2 3"},
      {"so is anything else", Numbers(pattern, " ") + "junk,,\t-9999"},
      {"leading blanks and line ends", "\r\n\r\n   " + Numbers(pattern, " ")},
  };
  for (const Row& r : rows) {
    Adj_Table t{};
    EXPECT_TRUE(Adj_File_Parse(r.text, t)) << r.name;
    EXPECT_TRUE(Same_Cells(t, pattern)) << r.name;
  }

  // A sign is allowed; "-0" is 0.
  std::string signed_text = "-0 +7 ";
  for (int k = 0; k < 510; ++k) signed_text += "1 ";
  Adj_Table t{};
  EXPECT_TRUE(Adj_File_Parse(signed_text, t));
  EXPECT_EQ(t[0][0], 0);
  EXPECT_EQ(t[0][1], 7);
}

TEST(AdjFile, ParseRefusesAFileItCannotTakeWhole) {
  const std::string good = Numbers(Pattern_Table(), " ");
  struct Row {
    const char* name;
    std::string text;
  };
  // Each faulty item comes before the 512 good numbers, so the refusal cannot come from a
  // shortage. The tab row shows that a tab counts as a separator only after the 512th number. The
  // long row shows that an all-zero item is refused for its length alone.
  const Row rows[] = {
      {"511 numbers", good.substr(0, good.rfind(' ', good.size() - 2) + 1)},
      {"empty", ""},
      {"a number above a byte", "256 " + good},
      {"a negative number", "-1 " + good},
      {"a fraction", "1.5 " + good},
      {"a letter", "12a " + good},
      {"an empty item between commas", "1,,2 " + good},
      {"a leading comma", "," + good},
      {"a tab inside", "1\t2 " + good},
      {"a sign alone", "- " + good},
      {"a very long item", std::string(100, '0') + " " + good},
  };
  for (const Row& r : rows) {
    Adj_Table t{};
    EXPECT_FALSE(Adj_File_Parse(r.text, t)) << r.name;
  }
}

TEST(AdjFile, ReaderTakesTheFileInAnyChunks) {
  const Adj_Table pattern = Pattern_Table();
  const std::string text = Adj_File_Text(pattern);
  // A chunk of 1 or 3 splits numbers and CR LF pairs across feed calls, and 4096 delivers the
  // whole text in one feed.
  for (size_t chunk : {size_t(1), size_t(3), size_t(81), size_t(4096)}) {
    Adj_Table t{};
    Adj_Reader reader(t);
    for (size_t at = 0; at < text.size(); at += chunk) reader.feed(std::string_view(text).substr(at, chunk));
    EXPECT_EQ(reader.finish(), Adj_Reader::State::Complete) << chunk;
    EXPECT_TRUE(Same_Cells(t, pattern)) << chunk;
  }
}

TEST(AdjFile, SavedDefaultsLoadBackUnchanged) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString path = dir.filePath("defaults.adj");
  const Adj_Table defaults = Default_Table();
  ASSERT_TRUE(Adj_File_Write(path, defaults));
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll().toStdString(), Adj_File_Text(defaults));

  // Starting from the pattern rather than an empty table makes a read that left cells untouched
  // fail the comparison.
  Adj_Table loaded = Pattern_Table();
  ASSERT_TRUE(Adj_File_Read(path, loaded));
  EXPECT_TRUE(Same_Cells(loaded, defaults));

  // Saving again replaces the file.
  ASSERT_TRUE(Adj_File_Write(path, Pattern_Table()));
  ASSERT_TRUE(Adj_File_Read(path, loaded));
  EXPECT_TRUE(Same_Cells(loaded, Pattern_Table()));
}

TEST(AdjFile, AFailedReadLeavesTheTableAsItWas) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const std::string good = Numbers(Pattern_Table(), " ");
  // The pattern's last cell is 511 * 7 mod 256 = 249, so dropping the last four characters "249 "
  // leaves exactly 511 numbers.
  ASSERT_TRUE(Write_File(dir.filePath("short.adj"), good.substr(0, good.size() - 4)));
  ASSERT_TRUE(Write_File(dir.filePath("bad.adj"), "1 2 3 x " + good));
  // A named pipe, made with owner read and write permission, is a path that exists but is not a
  // regular file.
  ASSERT_EQ(::mkfifo(QFile::encodeName(dir.filePath("fifo.adj")).constData(), 0600), 0);
  ASSERT_TRUE(QDir(dir.path()).mkdir("folder.adj"));

  // An empty name stands for an empty QString path. Every case starts from the defaults and must
  // still hold them after the failed read.
  for (const char* name : {"short.adj", "bad.adj", "missing.adj", "fifo.adj", "folder.adj", ""}) {
    Adj_Table t = Default_Table();
    const QString path = *name ? dir.filePath(name) : QString();
    EXPECT_FALSE(Adj_File_Read(path, t)) << name;
    EXPECT_TRUE(Same_Cells(t, Default_Table())) << name;
  }
}

TEST(AdjFile, WriteFailsWhereNoFileCanBe) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  ASSERT_TRUE(QDir(dir.path()).mkdir("folder.adj"));
  EXPECT_FALSE(Adj_File_Write(dir.filePath("no/such/dir/x.adj"), Default_Table()));
  EXPECT_FALSE(Adj_File_Write(QString(), Default_Table()));
  // Writing to a path that names a directory must fail and leave the directory in place.
  EXPECT_FALSE(Adj_File_Write(dir.filePath("folder.adj"), Default_Table()));
  EXPECT_TRUE(QFileInfo(dir.filePath("folder.adj")).isDir());
}

// The editor's load and save: each outcome brings its own text, and only a complete load
// changes the table.
TEST(AdjFile, LoadAndSaveReportTheirOutcome) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const std::string good = dir.filePath("good.adj").toStdString();
  const std::string bad = dir.filePath("bad.adj").toStdString();
  ASSERT_TRUE(Adj_File_Write(QString::fromStdString(good), Pattern_Table()));
  ASSERT_TRUE(Write_File(QString::fromStdString(bad), "1 2 3"));
  const std::string not_loaded =
      "The tuning file was not loaded: it cannot be read or does not hold 512 numbers from 0 to 255. "
      "The tuning parameters are unchanged.";
  const std::string not_saved =
      "The tuning file was not saved: it cannot be written there. A file of that name that was there before is unchanged.";
  struct Row {
    const char* name;
    bool save;
    std::string path;
    bool done;
    std::string english, chinese;
  };
  const Row rows[] = {
      {"load", false, good, true, "Succeed fold the optional parameters from file.", "调整参数从文件调入成功 ！"},
      {"load invalid", false, bad, false, not_loaded, "调整参数文件调入失败：文件无法读取或数据无效，调整参数未改变 ！"},
      {"load missing", false, dir.filePath("none.adj").toStdString(), false, not_loaded,
       "调整参数文件调入失败：文件无法读取或数据无效，调整参数未改变 ！"},
      {"save", true, dir.filePath("new.adj").toStdString(), true, "Complete storing optional parameters.",
       "调整参数保存完毕 ！"},
      {"save nowhere", true, dir.filePath("no/such/dir/x.adj").toStdString(), false, not_saved,
       "调整参数文件保存失败：无法写入该文件，原有的同名文件未改变 ！"},
  };
  for (const Row& r : rows) {
    Adj_Table t = Default_Table();
    // Save writes t and leaves it as it is, while Load reads into t. Each row's expected table
    // follows from that.
    const Adj_File_Result result = r.save ? Adj_File_Save(r.path, t) : Adj_File_Load(r.path, t);
    EXPECT_EQ(result.done, r.done) << r.name;
    EXPECT_EQ(std::string(result.message.english), r.english) << r.name;
    EXPECT_EQ(std::string(result.message.chinese), r.chinese) << r.name;
    // Only a successful load swaps the defaults for the pattern held in good.adj.
    const bool loaded = !r.save && r.done;
    EXPECT_TRUE(Same_Cells(t, loaded ? Pattern_Table() : Default_Table())) << r.name;
  }
  // The "save" row wrote the default table to new.adj, so reading it back must give the defaults.
  Adj_Table back{};
  ASSERT_TRUE(Adj_File_Read(dir.filePath("new.adj"), back));
  EXPECT_TRUE(Same_Cells(back, Default_Table()));
}
