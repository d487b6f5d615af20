/*
 * Converts the tuning table to and from a text of numbers and reads or writes that text as a file.
 * Writing puts each table row on its own line. Reading feeds the text through an Adj_Reader, which
 * stores each item by its running index and fails on any item that is not a byte value.
 * Adj_File_Read fills a copy, so the caller's table changes only when the whole file is complete.
 * Adj_File_Load and Adj_File_Save add the message for each outcome.
 */
#include "editors/tuning/adj_file.h"

#include "platform/file_bytes.h"

namespace {

// Items end at blanks, line ends and commas; the comma rule holds.
constexpr Number_Syntax Adj_Syntax{.tab_separates = false, .comma_ends_empty_item = true, .max_item = Adj_Reader::Max_Item};

const Bilingual Text_File_Saved{"Complete storing optional parameters.", "调整参数保存完毕 ！"};
const Bilingual Text_File_Loaded{"Succeed fold the optional parameters from file.", "调整参数从文件调入成功 ！"};
const Bilingual Text_File_Not_Saved{
    "The tuning file was not saved: it cannot be written there. "
    "A file of that name that was there before is unchanged.",
    "调整参数文件保存失败：无法写入该文件，原有的同名文件未改变 ！"};
const Bilingual Text_File_Not_Loaded{
    "The tuning file was not loaded: it cannot be read or does not hold 512 numbers from 0 to 255. "
    "The tuning parameters are unchanged.",
    "调整参数文件调入失败：文件无法读取或数据无效，调整参数未改变 ！"};

}  // namespace

std::string Adj_File_Text(const Adj_Table& table) {
  std::string out;
  // The reserve is only a capacity hint; a longer text still grows.
  out.reserve(Adj_File_Rows * 82);
  for (int r = 0; r < Adj_File_Rows; ++r) {
    for (int c = 0; c < Adj_File_Cols; ++c) Put_Number(out, table[r][c]);
    out += Number_Line_End;
  }
  return out;
}

Adj_Reader::Adj_Reader(Adj_Table& target) : Number_Reader(Adj_Syntax, Adj_File_Numbers), target_(target) {}

// Item n goes to row n / Adj_File_Cols and column n % Adj_File_Cols; an item that Byte_Number
// refuses returns false.
bool Adj_Reader::take(long index, std::string_view item) {
  const std::optional<int> value = Byte_Number(item);
  if (!value) return false;
  target_[index / Adj_File_Cols][index % Adj_File_Cols] = static_cast<Cell>(*value);
  return true;
}

// This stores straight into target, so a failed parse can leave it partly overwritten.
bool Adj_File_Parse(std::string_view text, Adj_Table& target) {
  Adj_Reader reader(target);
  reader.feed(text);
  return reader.finish() == Adj_Reader::State::Complete;
}

bool Adj_File_Write(const QString& path, const Adj_Table& table) { return Save_File_Bytes(path, Adj_File_Text(table)); }

bool Adj_File_Read(const QString& path, Adj_Table& table) {
  Adj_Table scratch = table;
  Adj_Reader reader(scratch);
  const bool read = Read_Regular_File(path, [&](std::string_view chunk) {
    // Returning false once the reader leaves Reading stops reading the rest of the file.
    return reader.feed(chunk) == Adj_Reader::State::Reading;
  });
  // A read error or a text that is not Complete leaves the table untouched, since only scratch was
  // written.
  if (!read || reader.finish() != Adj_Reader::State::Complete) return false;

  for (int r = 0; r < Adj_File_Rows; ++r)
    for (int c = 0; c < Adj_File_Cols; ++c) table[r][c] = scratch[r][c];
  return true;
}

Adj_File_Result Adj_File_Load(const std::string& path, Adj_Table& table) {
  if (!Adj_File_Read(QString::fromStdString(path), table)) return {false, Text_File_Not_Loaded};
  return {true, Text_File_Loaded};
}

Adj_File_Result Adj_File_Save(const std::string& path, const Adj_Table& table) {
  if (!Adj_File_Write(QString::fromStdString(path), table)) return {false, Text_File_Not_Saved};
  return {true, Text_File_Saved};
}
