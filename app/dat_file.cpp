/*
 * Writes and reads the whole-image .dat text. Dat_Text writes one line per row: the group k/16,
 * the place k%16, the row number, then the row's Image_Cols bytes. Dat_Reader counts items, skips
 * the first three of each row and stores the rest into its target. Dat_File_Load feeds file chunks
 * into a scratch copy and copies it into the image only on Complete, so a failed load leaves the
 * image unchanged.
 */
#include "app/dat_file.h"

#include <memory>

#include "platform/file_bytes.h"

namespace {

// With 16 columns a row has 19 items; Items_Needed is 19 times Image_Rows.
constexpr int Items_Per_Row = 3 + Image_Cols;
constexpr long Items_Needed = static_cast<long>(Items_Per_Row) * Image_Rows;

// Items end at blanks, line ends and commas; the comma rule holds.
constexpr Number_Syntax Dat_Syntax{.tab_separates = false, .comma_ends_empty_item = true, .max_item = Dat_Reader::Max_Item};

}  // namespace

std::string Dat_Text(const Image_Table& image) {
  std::string out;
  out.reserve(static_cast<std::size_t>(Image_Rows) * 96);
  for (int k = 0; k < Image_Rows; ++k) {
    // For row 37: group 2, place 5, row number 37.
    Put_Number(out, k / 16);
    Put_Number(out, k % 16);
    Put_Number(out, k);
    for (int c = 0; c < Image_Cols; ++c) Put_Number(out, image[k][c]);
    out += Number_Line_End;
  }
  return out;
}

Dat_Reader::Dat_Reader(Image_Table& target) : Number_Reader(Dat_Syntax, Items_Needed), target_(target) {}

// Index 40 gives 40 % 19 = 2, a row label that is skipped; index 41 gives 3, the first byte of row
// 2.
bool Dat_Reader::examined(long index) const { return index % Items_Per_Row >= 3; }

bool Dat_Reader::take(long index, std::string_view item) {
  const std::optional<int> value = Byte_Number(item);
  if (!value) return false;
  // Index 41 lands in row 41 / 19 = 2, column 3 - 3 = 0.
  target_[index / Items_Per_Row][index % Items_Per_Row - 3] = static_cast<Cell>(*value);
  return true;
}

bool Dat_Parse(std::string_view text, Image_Table& target) {
  Dat_Reader reader(target);
  reader.feed(text);
  return reader.finish() == Dat_Reader::State::Complete;
}

bool Dat_File_Save(const QString& path, const Image_Table& image) { return Save_File_Bytes(path, Dat_Text(image)); }

bool Dat_File_Save(const QString& path) { return Dat_File_Save(path, Memory.Radio_Image); }

bool Dat_File_Load(const QString& path, Image_Table& image) {
  // The scratch table starts as a copy of the image on the heap and takes every row as it is read.
  auto scratch = std::make_unique<Image_Table>(image);
  Dat_Reader reader(*scratch);
  const bool read = Read_Regular_File(path, [&](std::string_view chunk) {
    // Answers true only while the reader is still Reading, once Complete or failed it asks for no
    // more.
    return reader.feed(chunk) == Dat_Reader::State::Reading;
  });
  if (!read || reader.finish() != Dat_Reader::State::Complete) return false;

  // Copies the image columns cell by cell, only after a complete and valid read.
  for (int k = 0; k < Image_Rows; ++k)
    for (int c = 0; c < Image_Cols; ++c) image[k][c] = (*scratch)[k][c];
  return true;
}

bool Dat_File_Load(const QString& path) { return Dat_File_Load(path, Memory.Radio_Image); }
