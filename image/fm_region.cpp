/*
 * Writes FM broadcast presets into image rows 768 to 783. A frequency becomes eight decimal
 * digits, a name fills up to eight bytes, and the default load blanks all sixteen presets before
 * filling nine of them.
 */
#include "image/fm_region.h"

#include "image/radio_memory.h"
#include "image/text_helpers.h"

bool FM_Freq_To_Image(Image_Table& image, double f, int n) {
  if (n < 0 || n >= FM_Preset_Count) return false;
  // Digits from whole 10 Hz units: repeated double subtraction would turn 101.1 into
  // 101.09999.
  std::optional<int> units = Round_Half_Even_Int(f * 100000, 0, 99999999);
  if (!units) return false;
  int u = *units;
  for (int k = 7; k >= 0; --k) {
    image[FM_Row(n)][k] = static_cast<Cell>(u % 10);
    u /= 10;
  }
  return true;
}

bool FM_Name_To_Image(Image_Table& image, std::string& name, int n) {
  if (n < 0 || n >= FM_Preset_Count) return false;
  name = Trimmed(name);
  // The row has eight name bytes; a longer name is cut there.
  for (std::size_t k = 0; k < name.size() && k < 8; ++k)
    image[FM_Row(n)][8 + static_cast<int>(k)] = static_cast<unsigned char>(name[k]);
  return true;
}

void FM_Default_Load(Image_Table& image) {
  for (int p = 0; p < FM_Preset_Count; ++p) {
    for (int c = 0; c <= 7; ++c) image[FM_Row(p)][c] = 0;
    for (int c = 8; c <= 15; ++c) image[FM_Row(p)][c] = 255;
  }
  struct Preset { int n; double mhz; const char* name; };
  for (const Preset& p : {Preset{0, 88.9, "RVNEW"}, Preset{1, 90.4, "CCTV1"},
                          Preset{3, 92.3, "JTZS2"}, Preset{5, 95.5, "RVBBC"},
                          Preset{7, 96.9, "CCTV4"}, Preset{9, 98.3, "WSQX"},
                          Preset{11, 103.9, "CCTV6"}, Preset{13, 100.7, "DNZS3"},
                          Preset{15, 105.9, "CCTV9"}}) {
    // Every default has n in 0..15 and a frequency below 1000 MHz, so each write succeeds.
    FM_Freq_To_Image(image, p.mhz, p.n);
    std::string name = p.name;
    FM_Name_To_Image(image, name, p.n);
  }
}
