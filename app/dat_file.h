#pragma once
// The whole-image file (.dat): 1025 text lines, one per image row, each holding the
// group, the place in the group, the row number and the row's 16 bytes, every number
// written as a sign position, its digits and one blank, every line ended by CR LF.

#include <QString>
#include <string>
#include <string_view>

#include "image/number_file.h"
#include "image/radio_memory.h"

// The exact text of the file for an image (columns 0..15 of every row).
std::string Dat_Text(const Image_Table& image);

// Reads the items of a .dat text chunk by chunk (see Number_Reader). Items end at blanks,
// CR, LF and commas; a comma that does not follow an item ends an empty one. No item may be
// longer than Max_Item characters, so that a file that is no .dat fails after a short read.
// Of every group of 19 items the first three are skipped unexamined; the other 16 must each
// be a whole number 0..255, optionally signed. Rows are written into `target` as they are
// read, so the caller passes a scratch table and copies it on Complete only. Complete comes
// as soon as the 16th byte of row 1024 is read; the rest of the chunk and any later chunk
// are ignored.
class Dat_Reader : public Number_Reader {
 public:
  static constexpr int Max_Item = 32;

  explicit Dat_Reader(Image_Table& target);

 private:
  bool examined(long index) const override;
  bool take(long index, std::string_view item) override;

  Image_Table& target_;
};

// The whole text at once; true when all 1025 rows were read and valid. On false
// `target` may hold some rows of the text.
bool Dat_Parse(std::string_view text, Image_Table& target);

// Writes the image through a temporary file in the same directory that replaces `path`
// only once it is complete, so a failed save leaves any previous file as it was.
bool Dat_File_Save(const QString& path, const Image_Table& image);
bool Dat_File_Save(const QString& path);  // Memory.Radio_Image

// Reads `path` into a scratch table and copies it into `image` only when all 1025 rows
// are valid; on failure every byte of `image` keeps its value. Anything but a regular
// file (a directory, a FIFO, a device) fails without being read.
bool Dat_File_Load(const QString& path, Image_Table& image);
bool Dat_File_Load(const QString& path);  // Memory.Radio_Image
