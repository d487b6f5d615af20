/*
 * Builds the default channel table. Rows 0 to 199 are first set to 255, then each of the eight
 * default rows gets zero fields and a flag byte. Next come a snapped frequency for both directions
 * and, where given, a tone from text, with a DCS code written by hand for channel 6.
 */
#include "image/channel_region.h"

#include <optional>
#include <string>

#include "image/freq_codec.h"
#include "image/radio_memory.h"
#include "image/text_helpers.h"
#include "image/tone_codec.h"

namespace {

struct Default_Channel {
  int channel;
  double mhz;
  const char* tone;  // nullptr: no tone from text
};

// A nullptr tone leaves both tone fields at 255 unless set later, as channel 6's are.
constexpr Default_Channel Default_Channels[] = {
    {0, 155.025, "67.0"}, {1, 136.1, "100.0"},  {2, 173.95, "127.3"}, {3, 400.025, "203.5"},
    {4, 479.95, nullptr}, {5, 436.5, "250.3"},  {6, 155.5, nullptr},  {199, 480.625, nullptr},
};

}  // namespace

void Chann_Default_Load(Image_Table& image) {
  for (int r = 0; r <= 199; ++r) {
    for (int c = 0; c < Image_Cols; ++c) image[r][c] = 255;
  }
  for (const auto& d : Default_Channels) {
    auto& row = image[Channel_Row(d.channel)];
    for (int c = 0; c <= 7; ++c) row[c] = 0;
    for (int c = 8; c <= 11; ++c) row[c] = 255;
    for (int c = 12; c <= 14; ++c) row[c] = 0;
    // 4 sets only bit 2 of Chan_Flags, the scan-add bit.
    row[15] = 4;
  }
  for (const auto& d : Default_Channels) {
    // Every default lies on the raster and inside the codec range.
    std::optional<Freq_Snapped> f = Freq_Snap(Decimal_Text(d.mhz, true));
    // If snapping fails, that row's frequency bytes stay at the zeros written above.
    if (!f) continue;
    Store_Freq_Bcd(image, Channel_Row(d.channel), Chan_Rx_Freq, f->bcd);
    Store_Freq_Bcd(image, Channel_Row(d.channel), Chan_Tx_Freq, f->bcd);
  }
  for (const auto& d : Default_Channels) {
    if (!d.tone) continue;
    Tone_To_Image(image, d.tone, Channel_Row(d.channel), Chan_Rx_Tone);
    Tone_To_Image(image, d.tone, Channel_Row(d.channel), Chan_Tx_Tone);
  }
  // Channel 6 carries DCS code 210 (D754I) both ways.
  auto& six = image[Channel_Row(6)];
  six[8] = 210, six[9] = 0, six[10] = 210, six[11] = 0;
}
