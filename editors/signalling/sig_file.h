#pragma once
// The signal file (.sig, .menu): 256 lines of 16 numbers holding the five-tone standard
// tables, the five-tone region of the image, the decode page's settings, and lines this
// program does not produce but carries over from the file it replaces. Functions over plain
// data, and the load and save that the five-tone editor runs: it gathers its decode page
// into a Tone5_View, passes the tables in and shows the box that goes with the result.
//
// Lines written:  0..63 standard tables; 64..95 image rows 576..607, the tone period of the
// standards (lines 64..78 field 0) as ms / 10; 96..111, 112..127 and 128..143 the work rows
// of the later steps; 144..255 kept from the file being replaced. Everything that stands in
// the image comes from the image, never from what a window shows of it, so a save after a
// .dat load or a whole-radio read writes what the image holds.

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "image/number_file.h"
#include "image/radio_memory.h"

inline constexpr int Sig_Line_Count = 256;
inline constexpr int Sig_Field_Count = 16;
using Sig_Table = std::array<std::array<int, Sig_Field_Count>, Sig_Line_Count>;
using Tone5_Work_Table = std::array<std::array<int, 16>, 16>;
using Tone5_Region = std::array<std::array<int, 16>, 32>;  // image rows 576..607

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

// The last entries of the lists that show row 607: the delays, 0..1000 ms in steps of 10,
// and the decode reset time, 100..20000 ms in steps of 100. A byte past its list shows no
// entry, whose index is -1.
inline constexpr int Tone5_Delay_Last = 100;
inline constexpr int Tone5_Reset_Last = 199;

// What the writer reads: the image rows of the five-tone region, and the decode page, which
// nothing in the image holds: its cell texts as shown, list index (-1 for none), check boxes
// and actions.
struct Tone5_View {
  Tone5_Region region{};                                   // image rows 576..607
  std::array<std::array<std::string, 9>, 15> decode{};     // decode grid rows 1..15, cols 0..8
  std::array<std::array<int, 6>, 15> actions{};            // words 0..5 of each decode entry
  bool reply = false;        // reply after all frames decoded
  bool reply_on_idle = false;
  int reply_delay_index = -1;
};

// Lines 0..143 of `data` from the standard tables and the view; `work` carries over.
void Sig_Build_5tone(const Tone5_View& view, Sig_Table& data, Tone5_Work_Table& work);

// Lines 64..95 as image rows 576..607, the tone period of lines 64..78 turned back from
// ms / 10 into the image's (ms - 20) / 10. Line 95 is the settings row only when it holds
// bytes and not all of them 0: writers that keep the file's older layout put their work row
// there instead, all zeros on the first save of a run and a -1 on every later one, and then
// row 607 keeps what `current` holds. Nothing when any other byte would fall outside 0..255.
std::optional<Tone5_Region> Sig_Region_Rows(const Sig_Table& data, const Tone5_Region& current);

// Image rows 576..607 as they stand in `image`.
Tone5_Region Tone5_Region_Of(const Image_Table& image);

// What a load or a save of the signal file came to.
enum class Sig_File_Result {
  Loaded,
  Bad_File,   // the file to load is not a signal file (missing, not regular, too large, not numbers)
  Saved,
  Not_Kept,   // the file to be replaced is not a signal file
  Not_Saved,  // the write failed
};

// Reads the signal file at `path`. When it holds the numbers of one and they give image rows
// 576..607 (Sig_Region_Rows), `data` becomes its numbers and `image` those rows: Loaded.
// Otherwise neither changes: Bad_File.
Sig_File_Result Sig_Load_5tone_File(const std::string& path, Sig_Table& data, Image_Table& image);

// Saves the signal file at `path`. A file already there gives lines 144..255 (it replaces
// `data`); one that is not a signal file stops the save with nothing changed (Not_Kept).
// Then Sig_Build_5tone changes `data` and `work`, and does so even when the write fails.
Sig_File_Result Sig_Save_5tone_File(const std::string& path, const Tone5_View& view, Sig_Table& data,
                                    Tone5_Work_Table& work);
