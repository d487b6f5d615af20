#pragma once
// The signal file (.sig, .menu): 256 lines of 16 numbers holding the five-tone standard
// tables, the five-tone editor's grids and settings, and lines this program does not
// produce but carries over from the file it replaces. Pure functions over plain data; the
// five-tone editor gathers what it shows into a Tone5_View and does the file I/O.
//
// Lines written:  0..63 standard tables; 64..78 the standards (period as ms / 10, group and
// repeat tone) with the rest of image rows 576..590; 79 image row 591; 80..94 encode
// entries; 95 image row 607 (the encode settings); 96..111, 112..127 and 128..143 the
// work rows of the later steps; 144..255 kept from the file being replaced.

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "image/number_file.h"

inline constexpr int Sig_Line_Count = 256;
inline constexpr int Sig_Field_Count = 16;
using Sig_Table = std::array<std::array<int, Sig_Field_Count>, Sig_Line_Count>;
using Tone5_Work_Table = std::array<std::array<int, 16>, 16>;
using Tone5_Region = std::array<std::array<int, 16>, 32>;  // image rows 576..607

// The numbers of the signal file read or written last in this run; zeros before the first.
extern Sig_Table Sig_File_Data;
// The writer's work rows; each step changes only its own cells, the rest carry over from
// the step before, and from the save before.
extern Tone5_Work_Table Tone5_Work;

// Every number as a sign place (blank or "-"), its digits and one blank; CR LF after each line.
std::string Sig_File_Text(const Sig_Table& data);

// Reads the first 4096 numbers of a signal file chunk by chunk (see Number_Reader), in order,
// however the lines are broken. Items end at blanks, tabs, line ends and commas, and may be
// of any length; each must be a whole number from -32768 to 32767. Number k goes to line
// k / 16, field k % 16 of `target`, so the caller passes a scratch table and keeps it only on
// Complete. After the 4096th number the rest of the input is not read.
class Sig_Reader : public Number_Reader {
 public:
  explicit Sig_Reader(Sig_Table& target);

 private:
  bool take(long index, std::string_view item) override;

  Sig_Table& target_;
};

// The first 4096 numbers of a whole text, as Sig_Reader reads them. Nothing when fewer than
// 4096 items come, or when an item is not a number it takes.
std::optional<Sig_Table> Sig_File_Parse(std::string_view text);

// "0".."9" (and texts that sort between them) give their value; exactly "A".."F" give
// 10..15; anything else 255.
int Char_To_Digit(std::string_view text);

// What the writer reads of the five-tone editor: cell texts as shown, list indexes (-1 for
// none), check boxes, the decode page's actions, and the image rows of its region.
struct Tone5_View {
  std::array<std::array<std::string, 4>, 15> standards{};  // standards grid rows 1..15, cols 0..3
  std::array<std::array<std::string, 5>, 15> encode{};     // encode grid rows 1..15, cols 0..4
  std::array<int, 4> delay_index{};                        // the four delay lists
  std::array<std::array<std::string, 9>, 15> decode{};     // decode grid rows 1..15, cols 0..8
  std::array<std::array<int, 6>, 15> actions{};            // words 0..5 of each decode entry
  int reset_index = -1;
  bool reply = false;        // reply after all frames decoded
  bool reply_on_idle = false;
  int reply_delay_index = -1;
  Tone5_Region region{};
};

// Lines 0..143 of `data` from the standard tables and the view; `work` carries over.
void Sig_Build_5tone(const Tone5_View& view, Sig_Table& data, Tone5_Work_Table& work);

// Lines 64..95 as image rows 576..607, the tone period of lines 64..78 turned back from
// ms / 10 into the image's (ms - 20) / 10. Line 95 is the settings row only when it holds
// bytes and not all of them 0: writers that keep the file's older layout put their work row
// there instead, all zeros on the first save of a run and a -1 on every later one, and then
// row 607 keeps what `current` holds. Nothing when any other byte would fall outside 0..255.
std::optional<Tone5_Region> Sig_Region_Rows(const Sig_Table& data, const Tone5_Region& current);
