#pragma once
// The tone list and the two-byte Tone_Code (CTCSS as tenths of a hertz, DCS as an index).

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "image/radio_memory.h"

inline constexpr int Tone_List_Count = 261;   // "OFF", 50 CTCSS, 105 DCS N, 105 DCS I
inline constexpr int Tone_Ctcss_Last = 50;    // entries 1..50 are CTCSS
inline constexpr int Tone_Dcs_Offset = 50;    // DCS value k is entry k + 50

// The 261 tone names, blank-padded as the lists expect them trimmed ("   OFF      ",
// "   67.0    ", "  D023N   ", " D754I   ").
extern const std::array<std::string, Tone_List_Count> Tone_List;

struct Tone_Bytes {
  int low;
  int high;
  friend bool operator==(const Tone_Bytes&, const Tone_Bytes&) = default;
};

// CTCSS split of a tone of v Hz: t = v x 10 rounded half to even, low = t mod 256,
// high = t div 256 (76.75 -> 0x00, 0x03). Nothing when t falls outside 0..65535.
std::optional<Tone_Bytes> Ctcss_Split(double v);

// "FF" exactly writes 255, 255; a leading number 0 < v < 255 writes its CTCSS split into
// image(row, col) and (row, col + 1); anything else (or a cell outside the image) writes
// nothing. Returns whether it wrote.
bool Tone_To_Image(Image_Table& image, const std::string& text, int row, int col);

// The code of list position p: 0 -> 0/0; 1..50 -> CTCSS split of the entry;
// 51..260 -> (p - 50, 0). Nothing for any other p.
std::optional<Tone_Bytes> Tone_Index_To_Code(int p);

// Typed tone text: a leading number 60 <= v <= 259.9 is a CTCSS tone (listed or not);
// otherwise the trimmed text must equal a trimmed Tone_List entry exactly, which is
// stored by its position. Nothing when neither applies.
std::optional<Tone_Bytes> Tone_Text_To_Code(std::string_view text);

// The decimal text of (256 x high + low) / 10 with ".0" appended when whole
// (670 -> "67.0", 693 -> "69.3").
std::string Ctcss_Code_Text(int low, int high);

// Display text of a stored code, total over all bytes: 0/0 and 255/255 -> "OFF"; a
// nonzero high byte -> Ctcss_Code_Text; high 0 with low 1..210 -> Tone_List entry
// low + 50 as stored (blank-padded); high 0 with low 211..255 -> "".
std::string Tone_Code_To_Text(int low, int high);

// List position of a stored code for a list that holds "OFF" and the 260 tones: 0 when
// either byte is 255 or both are 0; low + 50 for DCS 1..210; -1 otherwise (a CTCSS code,
// shown as Ctcss_Code_Text, or an unnamed DCS value, shown as nothing).
int Tone_Code_To_Position(int low, int high);
