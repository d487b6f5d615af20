#pragma once
// The tuning file (.adj): the 32 rows of the tuning table as 32 text lines of 16 numbers,
// row 0 first; every number is a sign position (blank or "-"), its digits and one blank,
// and every line ends with CR LF. No header, no checksum.

#include <QString>
#include <string>
#include <string_view>

#include "image/number_file.h"
#include "image/radio_memory.h"
#include "link/link_texts.h"

inline constexpr int Adj_File_Rows = 32;
inline constexpr int Adj_File_Cols = 16;
inline constexpr int Adj_File_Numbers = Adj_File_Rows * Adj_File_Cols;

// The exact text of the file for a table (rows 0..31, columns 0..15).
std::string Adj_File_Text(const Adj_Table& table);

// Reads the numbers of a tuning file chunk by chunk (see Number_Reader), without regard to
// the lines: each item ends at a blank, a comma, CR or LF; a comma that follows an item
// (blanks and line ends may stand between) belongs to its end, another one ends an empty
// item. Every item must be a whole number 0..255 (each cell is one radio byte), optionally
// signed, of at most Max_Item characters. Number k goes to row k / 16, column k % 16 of
// `target`, so the caller passes a scratch table and keeps it only on Complete. After the
// 512th number the rest of the input is not read.
class Adj_Reader : public Number_Reader {
 public:
  static constexpr int Max_Item = 32;

  explicit Adj_Reader(Adj_Table& target);

 private:
  bool take(long index, std::string_view item) override;

  Adj_Table& target_;
};

// The whole text at once; true when 512 valid numbers were read. On false `target` may
// hold some of them.
bool Adj_File_Parse(std::string_view text, Adj_Table& target);

// Writes the table through a temporary file that replaces `path` only once complete, so a
// failed save leaves a file of that name as it was.
bool Adj_File_Write(const QString& path, const Adj_Table& table);

// Reads `path` into a scratch table and copies rows 0..31, columns 0..15 into `table` only
// when all 512 numbers are valid; on false `table` is unchanged. Anything but a regular
// file (a directory, a FIFO, a device) fails without being read.
bool Adj_File_Read(const QString& path, Adj_Table& table);

// What a load or a save of the tuning file came to, and the text the window reports it with.
struct Adj_File_Result {
  bool done;  // false: the table (load) or the file (save) is as it was
  Bilingual message;
};

// The editor's load: Adj_File_Read of `path` (the name a file-name dialog posted) into `table`.
Adj_File_Result Adj_File_Load(const std::string& path, Adj_Table& table);

// The editor's save: Adj_File_Write of `table` to `path`.
Adj_File_Result Adj_File_Save(const std::string& path, const Adj_Table& table);
