/*
 * Converts tones between three forms: list text, the two-byte code stored in the image, and list
 * positions. A CTCSS code holds tenths of a hertz split into low and high bytes, and every listed
 * CTCSS tone (670 tenths or more) has a nonzero high byte. A DCS code holds its value 1..210 in
 * the low byte with high byte 0. That split is how Tone_Code_To_Text and Tone_Code_To_Position
 * tell the two kinds apart. Text lookups compare trimmed names, so the padding in Tone_List never
 * affects matching.
 */
#include "image/tone_codec.h"

#include "image/image_map.h"
#include "image/radio_memory.h"
#include "image/text_helpers.h"

namespace {

// CTCSS tones of entries 1..50 in tenths of a hertz.
constexpr std::array<int, 50> Ctcss_Tenths{
    670,  693,  719,  744,  770,  797,  825,  854,  885,  915,  948,  974,  1000,
    1035, 1072, 1109, 1148, 1188, 1230, 1273, 1318, 1365, 1413, 1462, 1514, 1567,
    1598, 1622, 1655, 1679, 1713, 1738, 1773, 1799, 1835, 1862, 1899, 1928, 1966,
    1995, 2035, 2065, 2107, 2181, 2257, 2291, 2336, 2418, 2503, 2541};

// DCS codes of values 1..105, in list order.
constexpr std::array<const char*, 105> Dcs_Codes{
    "023", "025", "026", "031", "032", "036", "043", "047", "051", "053", "054", "065",
    "071", "072", "073", "074", "114", "115", "116", "122", "125", "131", "132", "134",
    "143", "145", "152", "155", "156", "162", "165", "172", "174", "205", "212", "223",
    "225", "226", "243", "244", "245", "246", "251", "252", "255", "261", "263", "265",
    "266", "271", "274", "306", "311", "315", "325", "331", "332", "343", "346", "351",
    "356", "364", "365", "371", "411", "412", "413", "423", "431", "432", "445", "446",
    "452", "454", "455", "462", "464", "465", "466", "503", "506", "516", "523", "526",
    "532", "546", "565", "606", "612", "624", "627", "631", "632", "645", "654", "662",
    "664", "703", "712", "723", "731", "732", "734", "743", "754"};

std::string Ctcss_One_Decimal(int tenths) {
  // For example, 670 gives "67.0" and 1000 gives "100.0".
  return std::to_string(tenths / 10) + "." + std::to_string(tenths % 10);
}

// Entry i as the lists store it, blanks included.
std::string Tone_Name(int i) {
  if (i == 0) return "   OFF      ";
  if (i <= 9) return "   " + Ctcss_One_Decimal(Ctcss_Tenths[i - 1]) + "    ";
  if (i <= 12) return "  " + Ctcss_One_Decimal(Ctcss_Tenths[i - 1]) + "    ";
  if (i <= 50) return "  " + Ctcss_One_Decimal(Ctcss_Tenths[i - 1]) + "   ";
  if (i <= 99) return std::string("  D") + Dcs_Codes[i - 51] + "N   ";
  if (i <= 155) return std::string(" D") + Dcs_Codes[i - 51] + "N   ";
  return std::string(" D") + Dcs_Codes[i - 156] + "I   ";
}

// For example, 670 tenths gives low 158 and high 2, since 2 x 256 + 158 = 670.
Tone_Bytes Split_Tenths(int t) { return {t % 256, t / 256}; }

}  // namespace

const std::array<std::string, Tone_List_Count> Tone_List = [] {
  std::array<std::string, Tone_List_Count> list;
  for (int i = 0; i < Tone_List_Count; ++i) list[i] = Tone_Name(i);
  return list;
}();

std::optional<Tone_Bytes> Ctcss_Split(double v) {
  // Rounding the whole of v x 10 first keeps the low byte inside 0..255.
  std::optional<int> t = Round_Half_Even_Int(v * 10, 0, 65535);
  if (!t) return std::nullopt;
  return Split_Tenths(*t);
}

bool Tone_To_Image(Image_Table& image, const std::string& text, int row, int col) {
  if (!Image_Cell_Valid(row, col) || !Image_Cell_Valid(row, col + 1)) return false;
  Tone_Bytes code{255, 255};
  if (text != "FF") {
    double v = Leading_Number(text);
    // Text without leading digits reads as 0 and is rejected here. Below 255, v x 10 stays under
    // 2550, so Ctcss_Split always has a value. For example, "88.5" gives 885, which is low 117 and
    // high 3.
    if (!(v > 0 && v < 255)) return false;
    code = *Ctcss_Split(v);
  }
  image[row][col] = static_cast<Cell>(code.low);
  image[row][col + 1] = static_cast<Cell>(code.high);
  return true;
}

std::optional<Tone_Bytes> Tone_Index_To_Code(int p) {
  if (p == 0) return Tone_Bytes{0, 0};
  if (p >= 1 && p <= Tone_Ctcss_Last) return Split_Tenths(Ctcss_Tenths[p - 1]);
  // DCS positions store only p - 50 in the low byte: position 51 gives 1 and position 260 gives
  // 210.
  if (p > Tone_Ctcss_Last && p < Tone_List_Count) return Tone_Bytes{p - Tone_Dcs_Offset, 0};
  return std::nullopt;
}

std::optional<Tone_Bytes> Tone_Text_To_Code(std::string_view text) {
  double v = Leading_Number(text);
  // The numeric test runs first, so a listed name such as "67.0" is converted as a number, not by
  // its position. Text such as "D023N" reads as 0, falls through to the name search and matches
  // position 51, giving low 1 and high 0.
  if (v >= 60 && v <= 259.9) return Ctcss_Split(v);
  std::string wanted = Trimmed(text);
  for (int i = 0; i < Tone_List_Count; ++i) {
    if (Trimmed(Tone_Name(i)) == wanted) return Tone_Index_To_Code(i);
  }
  return std::nullopt;
}

std::string Ctcss_Code_Text(int low, int high) {
  double x = (256.0 * high + low) / 10;
  std::string text = Decimal_Text(x);
  // Decimal_Text drops the point for whole values, so 67 becomes "67" and needs ".0". A value like
  // 69.3 already has its decimal.
  if (x == Floor(x)) text += ".0";
  return text;
}

std::string Tone_Code_To_Text(int low, int high) {
  if ((low == 0 && high == 0) || (low == 255 && high == 255)) return "OFF";
  if (high != 0) return Ctcss_Code_Text(low, high);
  // Low 1..210 maps back to positions 51..260. For example, high 0 with low 1 gives the padded "
  // D023N   ".
  if (low >= 1 && low <= 210) return Tone_Name(low + Tone_Dcs_Offset);
  return {};
}

int Tone_Code_To_Position(int low, int high) {
  if (low == 255 || high == 255 || (low == 0 && high == 0)) return 0;
  if (high == 0 && low >= 1 && low <= 210) return low + Tone_Dcs_Offset;
  // CTCSS codes have no list position here, even for listed tones such as 670 tenths.
  return -1;
}
