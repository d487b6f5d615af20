#include "editors/signalling/sig_file.h"

#include <QFileInfo>
#include <QString>
#include <algorithm>
#include <charconv>

#include "image/signal_regions.h"
#include "image/std5_tables.h"
#include "image/text_helpers.h"
#include "platform/file_bytes.h"

namespace {

constexpr int Std_Line = 64;       // lines 64..95: image rows 576..607
constexpr int Setting_Line = 95;   // image row 607
constexpr int Encode2_Line = 96;   // E2
constexpr int Decode_Line = 112;   // D1
constexpr int Decode2_Line = 128;  // D2
constexpr int Entries = 15;

// Tabs and commas are plain separators here, and an item may be of any length.
constexpr Number_Syntax Sig_Syntax{.tab_separates = true, .comma_ends_empty_item = false, .max_item = 0};

// Characters 1..5 of the trimmed text, blank-padded, through the digit rule.
void Code_To_Work(const std::string& cell, Tone5_Work_Table& work, int row, int first_col) {
  std::string code = Trimmed(cell);
  code.resize(5, ' ');
  for (int i = 0; i < 5; ++i) work[row][first_col + i] = Char_To_Digit(std::string_view(&code[i], 1));
}

// A call function's number from the first character of its text; 255 for an empty cell.
int Function_Number(const std::string& cell) {
  const std::string text = Trimmed(cell);
  if (text.empty()) return 255;
  return text[0] >= '0' && text[0] <= '9' ? text[0] - '0' : 0;
}

int Standard_Index(const std::string& cell) {
  std::string name = cell;
  return Std5_Name_To_Index(name);
}

// The entry a list that shows `byte` has chosen.
int List_Index(int byte, int last) { return byte <= last ? byte : -1; }

void Copy_Work(const Tone5_Work_Table& work, Sig_Table& data, int first_line) {
  for (int r = 0; r < 16; ++r) data[first_line + r] = work[r];
}

// A signal file is about 25 kB; anything far larger is not one.
constexpr qint64 Sig_File_Max_Bytes = 1 << 20;

// The numbers of a signal file, or nothing when it is missing, is no regular file, is
// too large or does not hold 4096 whole numbers.
std::optional<Sig_Table> Read_Sig_File(const QString& path) {
  Sig_Table data{};
  Sig_Reader reader(data);
  const bool read = Read_Regular_File(
      path, [&](std::string_view chunk) { return reader.feed(chunk) == Sig_Reader::State::Reading; },
      Sig_File_Max_Bytes);
  if (!read || reader.finish() != Sig_Reader::State::Complete) return std::nullopt;
  return data;
}

}  // namespace

std::string Sig_File_Text(const Sig_Table& data) {
  std::string text;
  text.reserve(Sig_Line_Count * Sig_Field_Count * 7);
  for (const auto& line : data) {
    for (int v : line) Put_Number(text, v);
    text += Number_Line_End;
  }
  return text;
}

Sig_Reader::Sig_Reader(Sig_Table& target)
    : Number_Reader(Sig_Syntax, long{Sig_Line_Count} * Sig_Field_Count), target_(target) {}

bool Sig_Reader::take(long index, std::string_view item) {
  if (!item.empty() && item.front() == '+') item.remove_prefix(1);
  int value = 0;
  const auto [end, error] = std::from_chars(item.data(), item.data() + item.size(), value);
  if (error != std::errc() || end != item.data() + item.size() || value < -32768 || value > 32767) return false;
  target_[index / Sig_Field_Count][index % Sig_Field_Count] = value;
  return true;
}

std::optional<Sig_Table> Sig_File_Parse(std::string_view text) {
  Sig_Table out{};
  Sig_Reader reader(out);
  reader.feed(text);
  if (reader.finish() != Sig_Reader::State::Complete) return std::nullopt;
  return out;
}

int Char_To_Digit(std::string_view text) {
  if (text >= "0" && text <= "9") return static_cast<int>(Truncate(Leading_Number(text)));
  if (text.size() == 1 && text[0] >= 'A' && text[0] <= 'F') return text[0] - 'A' + 10;
  return 255;
}

void Sig_Build_5tone(const Tone5_View& view, Sig_Table& data, Tone5_Work_Table& work) {
  const Std5_Table<int>* tables[] = {&Std5_Freq_Lo, &Std5_Freq_Hi, &Std5_Div_Lo, &Std5_Div_Hi};
  for (int t = 0; t < 4; ++t)
    for (int s = 0; s < 16; ++s)
      for (int d = 0; d < 16; ++d) data[16 * t + s][d] = (*tables[t])[s][d];

  // Lines 64..95 are the region byte for byte, so that a load gives every byte back; the
  // period, shown as 20 + 10 x byte ms, is written as ms / 10.
  const Tone5_Region& region = view.region;
  for (int r = 0; r < 32; ++r) data[Std_Line + r] = region[r];
  for (int j = 0; j < Entries; ++j) data[Std_Line + j][0] = region[j][0] + 2;

  // E1: the encode entries as they stand in lines 80..94.
  for (int j = 0; j < Entries; ++j) work[j] = region[16 + j];

  // E2: the name of each entry's standard, then the delays' list entries.
  for (int j = 0; j < Entries; ++j) Code_To_Work(Std5_Index_To_Name(region[16 + j][15]), work, j, 0);
  for (int i = 0; i < 4; ++i) work[15][i] = List_Index(region[31][i], Tone5_Delay_Last);
  Copy_Work(work, data, Encode2_Line);

  for (int j = 0; j < Entries; ++j) {
    for (int f = 0; f < 3; ++f) Code_To_Work(view.decode[j][2 + 2 * f], work, j, 5 * f);
    work[j][15] = Standard_Index(view.decode[j][1]);
  }
  Copy_Work(work, data, Decode_Line);

  for (int j = 0; j < Entries; ++j) {
    Code_To_Work(view.decode[j][8], work, j, 0);
    for (int f = 0; f < 3; ++f) work[j][5 + f] = Function_Number(view.decode[j][3 + 2 * f]);
    for (int a = 0; a < 6; ++a) work[j][8 + a] = view.actions[j][a];
  }
  work[15][0] = List_Index(view.region[31][11], Tone5_Reset_Last);
  work[15][1] = view.reply ? 1 : 0;
  work[15][2] = view.reply_on_idle ? 2 : 0;
  work[15][3] = view.reply_delay_index;
  Copy_Work(work, data, Decode2_Line);
}

std::optional<Tone5_Region> Sig_Region_Rows(const Sig_Table& data, const Tone5_Region& current) {
  const auto& settings = data[Setting_Line];
  const bool bytes = std::all_of(settings.begin(), settings.end(), [](int v) { return v >= 0 && v <= 255; });
  const bool zeros = std::all_of(settings.begin(), settings.end(), [](int v) { return v == 0; });
  const int last_line = bytes && !zeros ? Setting_Line : Setting_Line - 1;

  Tone5_Region rows = current;
  for (int r = 0; r <= last_line - Std_Line; ++r) {
    for (int f = 0; f < 16; ++f) {
      int v = data[Std_Line + r][f];
      if (r < Entries && f == 0) v -= 2;
      if (v < 0 || v > 255) return std::nullopt;
      rows[r][f] = v;
    }
  }
  return rows;
}

Tone5_Region Tone5_Region_Of(const Image_Table& image) {
  Tone5_Region rows{};
  for (int r = 0; r < 32; ++r)
    for (int c = 0; c < 16; ++c) rows[r][c] = image[Tone5_Std_Row(r)][c];
  return rows;
}

Sig_File_Result Sig_Load_5tone_File(const std::string& path, Sig_Table& data, Image_Table& image) {
  const std::optional<Sig_Table> file = Read_Sig_File(QString::fromStdString(path));
  const std::optional<Tone5_Region> rows = file ? Sig_Region_Rows(*file, Tone5_Region_Of(image)) : std::nullopt;
  if (!rows) return Sig_File_Result::Bad_File;
  data = *file;
  for (int r = 0; r < 32; ++r)
    for (int c = 0; c < 16; ++c) image[Tone5_Std_Row(r)][c] = static_cast<Cell>((*rows)[r][c]);
  return Sig_File_Result::Loaded;
}

Sig_File_Result Sig_Save_5tone_File(const std::string& path, const Tone5_View& view, Sig_Table& data,
                                    Tone5_Work_Table& work) {
  const QString file = QString::fromStdString(path);
  if (QFileInfo::exists(file)) {
    // Lines 144..255 come from the file being replaced.
    const std::optional<Sig_Table> existing = Read_Sig_File(file);
    if (!existing) return Sig_File_Result::Not_Kept;
    data = *existing;
  }
  Sig_Build_5tone(view, data, work);
  if (!Save_File_Bytes(file, Sig_File_Text(data))) return Sig_File_Result::Not_Saved;
  return Sig_File_Result::Saved;
}
