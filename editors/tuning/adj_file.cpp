#include "editors/tuning/adj_file.h"

#include "platform/file_bytes.h"

namespace {

// Items end at blanks, line ends and commas; the comma rule holds.
constexpr Number_Syntax Adj_Syntax{.tab_separates = false, .comma_ends_empty_item = true, .max_item = Adj_Reader::Max_Item};

}  // namespace

std::string Adj_File_Text(const Adj_Table& table) {
  std::string out;
  out.reserve(Adj_File_Rows * 82);
  for (int r = 0; r < Adj_File_Rows; ++r) {
    for (int c = 0; c < Adj_File_Cols; ++c) Put_Number(out, table[r][c]);
    out += Number_Line_End;
  }
  return out;
}

Adj_Reader::Adj_Reader(Adj_Table& target) : Number_Reader(Adj_Syntax, Adj_File_Numbers), target_(target) {}

bool Adj_Reader::take(long index, std::string_view item) {
  const std::optional<int> value = Byte_Number(item);
  if (!value) return false;
  target_[index / Adj_File_Cols][index % Adj_File_Cols] = static_cast<Cell>(*value);
  return true;
}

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
    return reader.feed(chunk) == Adj_Reader::State::Reading;
  });
  if (!read || reader.finish() != Adj_Reader::State::Complete) return false;

  for (int r = 0; r < Adj_File_Rows; ++r)
    for (int c = 0; c < Adj_File_Cols; ++c) table[r][c] = scratch[r][c];
  return true;
}
