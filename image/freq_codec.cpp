#include "image/freq_codec.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <utility>

#include "image/image_map.h"
#include "image/radio_memory.h"
#include "image/text_helpers.h"

namespace {

// The codecs cover 0 <= f < 1000 MHz: three digits above the point.
bool In_Codec_Range(double mhz) { return mhz >= 0.0 && mhz < 1000.0; }

// A digit from the floor of a double, held to 0..9: a text within 1e-9 of the next
// whole unit would otherwise give a digit of 10 through the bias.
int Digit(double d) { return Checked_Int(std::clamp(Floor(d), 0.0, 9.0), 0, 9).value_or(0); }

// Whole-number texts get a point so that the zeros that follow read as decimals.
void Append_Point_If_Whole(std::string& text) {
  if (text.size() <= 3 && text.find('.') == std::string::npos) text += '.';
}

}  // namespace

std::optional<Freq_Snapped> Freq_Snap(std::string_view text) {
  double v = Leading_Number(text);
  if (!In_Codec_Range(v)) return std::nullopt;

  double k = v * 1000;  // kHz
  double q1 = Floor((k + 0.001) / 2.5);
  double r1 = Floor((k - 2.5 * q1) * 100) / 100;
  double q2 = Floor((k + 0.001) / 6.25);
  double r2 = Floor((k - 6.25 * q2) * 100) / 100;
  double f = (r2 < r1 ? 6.25 * q2 : 2.5 * q1) / 1000;
  if (!In_Codec_Range(f)) return std::nullopt;

  std::string normal = Trimmed(Decimal_Text(f));
  Append_Point_If_Whole(normal);
  if (normal.size() < 9) normal.append(9 - normal.size(), '0');

  std::optional<Freq_Bcd> bcd = Freq_To_Bcd(normal);
  if (!bcd) return std::nullopt;
  return Freq_Snapped{std::move(normal), *bcd};
}

bool Store_Freq_Bcd(Image_Table& image, int row, int col, const Freq_Bcd& bcd) {
  if (!Image_Cell_Valid(row, col) || !Image_Cell_Valid(row, col + 3)) return false;
  for (int k = 0; k < 4; ++k) image[row][col + k] = static_cast<Cell>(bcd.bytes[k]);
  return true;
}

std::optional<Freq_Bcd> Freq_To_Bcd(std::string_view text) {
  double a = Leading_Number(text);
  if (!In_Codec_Range(a)) return std::nullopt;
  int h = Digit(a / 100);
  int t = Digit((a - 100 * h) / 10);
  int u = Digit(a - 100 * h - 10 * t);
  // The 1e-9 bias keeps a representation error from lowering a digit.
  a = (a - Floor(a) + 0.000000001) * 1000;
  int d1 = Digit(a / 100);
  int d2 = Digit((a - 100 * d1) / 10);
  int d3 = Digit(a - 100 * d1 - 10 * d2);
  a = (a - Floor(a) + 0.000000001) * 1000;
  int d4 = Digit(a / 100);
  int d5 = Digit((a - 100 * d4) / 10);
  auto pack = [](int high, int low) { return static_cast<std::uint8_t>(16 * high + low); };
  return Freq_Bcd{{pack(d4, d5), pack(d2, d3), pack(u, d1), pack(h, t)}};
}

std::string Bcd_To_Freq(int b0, int b1, int b2, int b3) {
  // Nibbles by floor division, so that any stored number splits without fault.
  auto lo = [](int b) { return ((b % 16) + 16) % 16; };
  auto hi = [&](int b) { return (b - lo(b)) / 16; };
  double value = 100.0 * hi(b3);
  value += 10.0 * lo(b3);
  value += hi(b2);
  value += 0.1 * lo(b2);
  value += 0.01 * hi(b1);
  value += 0.001 * lo(b1);
  value += 0.0001 * hi(b0);
  value += 0.00001 * lo(b0);

  std::string text = Trimmed(Decimal_Text(value));
  if (text.size() < 9) {
    // Zero stays "00000000"; any other whole number needs its point, or 5 MHz would
    // read as "50000000".
    if (text != "0") Append_Point_If_Whole(text);
    std::size_t width = Leading_Number(text) >= 100 ? 9 : 8;
    if (text.size() < width) text.append(width - text.size(), '0');
  }
  return text;
}

std::string Freq_Text_Format(const std::string& text, int flag) {
  double x = Leading_Number(text);
  std::optional<int> w = Round_Half_Even_Int(x / 100 * 100, -32768, 32767);
  if (!w) return {};
  if (flag != 1) return std::to_string(*w) + ".00000";
  char buf[64];
  auto res = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::fixed, 5);
  return std::string(buf, res.ptr);
}

int Freq_In_Band(const Radio_Memory& m, double f) {
  const double bands[4][2] = {{m.Band_A_Low, m.Band_A_High},
                              {m.Band_B_Low, m.Band_B_High},
                              {m.Band_C_Low, m.Band_C_High},
                              {m.Band_D_Low, m.Band_D_High}};
  int result = 255;
  for (const auto& band : bands) {
    // An identification may report an unused band as 000 to 000; that is no band.
    if (band[0] == 0 && band[1] == 0) continue;
    if (f >= band[0] && band[1] + 1 > f) result = 0;
  }
  return result;
}

void Band_Limits_Startup(Radio_Memory& m) {
  const Band_Limits& b = Startup_Band_Limits;
  m.Band_A_Low = b.Band_A_Low, m.Band_A_High = b.Band_A_High;
  m.Band_B_Low = b.Band_B_Low, m.Band_B_High = b.Band_B_High;
  m.Band_C_Low = b.Band_C_Low, m.Band_C_High = b.Band_C_High;
  m.Band_D_Low = b.Band_D_Low, m.Band_D_High = b.Band_D_High;
}
