/*
 * Holds the region map as one constant table, handed out as a span over the whole array, and the
 * fill that gives every image cell the empty byte 255 before any region loads its defaults.
 */
#include "image/image_map.h"

namespace {

constexpr Image_Region Region_Map[] = {
    {0, 199, "channel records", true},
    {200, 223, "nothing", false},
    {224, 239, "option bytes, ANI and PTT-ID codes", true},
    {240, 247, "frequency-mode areas A to D", true},
    {248, 251, "power-on message", true},
    {252, 255, "nothing", false},
    {256, 455, "channel names", false},
    {456, 511, "nothing", false},
    {512, 526, "five-tone frequency, low bytes", true},
    {527, 527, "nothing", false},
    {528, 542, "five-tone frequency, high bytes", true},
    {543, 543, "nothing", false},
    {544, 558, "five-tone divisor, low bytes", true},
    {559, 559, "nothing", false},
    {560, 574, "five-tone divisor, high bytes", true},
    {575, 575, "nothing", false},
    {576, 607, "five-tone standards, encode entries and settings", true},
    {608, 655, "nothing", false},
    {656, 687, "DTMF codes, IDs and settings", true},
    {688, 719, "nothing", false},
    {720, 767, "two-tone encode, decode and tone sets", true},
    {768, 783, "FM presets", true},
    {784, 787, "nothing (read, never written)", false},
    {788, 959, "nothing", false},
    {960, 991, "never used: the tuning table lives in Adj_Data", false},
    {992, 1024, "nothing", false},
};

}  // namespace

std::span<const Image_Region> Image_Region_Map() { return Region_Map; }

void Image_Fill_Empty(Image_Table& image) {
  for (auto& row : image) {
    for (int c = 0; c < Image_Cols; ++c) row[c] = Image_Empty;
  }
}
