#pragma once
// The option editor's conversions between the option region of Memory.Radio_Image and the texts
// its controls show: frequency-mode area frequencies and offsets, the ANI and PTT-ID code
// rows and the power-on slots. No widgets here; the window calls these from its handlers.

#include <QString>
#include <array>

// ---- Frequency-mode areas ----

inline constexpr int Offset_Items = 2000;  // 0 to 99.950 MHz in steps of 50 kHz

// "01.050MHZ": the text of offset item i (50 x i kHz).
QString Offset_Item_Text(int i);
// The six offset bytes (8 to 13 of a frequency row) of item i: 0, then the MHz tens, MHz
// units and the three kHz digits.
std::array<int, 6> Offset_Item_Digits(int i);
// The item that the stored offset bytes 8 to 13 of a frequency row come nearest to: their
// decimal texts joined and read as kHz, over 50, rounded half to even, at most the last item.
int Offset_Item_Of(int frequency_row);

// The frequency box text of a frequency row: bytes 0 to 2, ".", bytes 3 to 7, each byte
// below 10 as its digit, others left out (an empty area shows ".").
QString Area_Freq_Text(int frequency_row);

// A frequency in MHz on the 250 Hz grid: its box text ("145.00500", "87.50000") and its
// eight stored digits (100 MHz first, 10 Hz last). The nearest grid point, a half going to
// the even one; one that would need a fourth MHz digit is taken from below instead.
struct Area_Freq {
  QString text;
  std::array<int, 8> digits{};
};
Area_Freq Area_Freq_On_Grid(double mhz);
// The same for a frequency about to be stored: one that passes the band check is never
// carried out of its band by the rounding (174.9999 gives 174.99975, not 175.00000, which
// the band check refuses); the point on the other side is taken instead.
Area_Freq Area_Freq_On_Grid_In_Band(double mhz);

// ---- ANI and PTT-ID codes ----

inline constexpr int Id_Code_Length = 16;

// Code row k (0 ANI, 1 PTT-ID at press, 2 PTT-ID at release): its image row and its
// first Memory.Opt_Data offset.
constexpr int Id_Row(int k) { return 237 + k; }
constexpr int Id_Offset(int k) { return 208 + 16 * k; }

// The store of a code box's Change: the row and its Memory.Opt_Data entries := 255, then one
// Dtmf_Code per character of the trimmed text from byte 0 (255 for a character without a
// code). Characters past the sixteenth have no place and are dropped.
void Id_Store(int k, const QString& text);
// The text of code row k as Memory.Opt_Data holds it: the DTMF characters of its bytes in order;
// bytes without a character add nothing.
QString Id_Row_To_Text(int k);

enum class Ani_Verdict { Passed, Bad_Length, Bad_Range };
// The check when the ANI box is left: 3 to 5 characters, then between "00000" and "99999"
// as texts compared by character code.
Ani_Verdict Ani_Check(const QString& text);

// ---- Power-on message ----

// The store of a power-on box's Change: slot i := eight blanks, then the first eight
// characters of the trimmed text, centred (an odd blank goes to the right), each as its
// Display_Code.
void Pon_Store(int slot, const QString& text);
// The text of slot i: each byte's display character appended to the text trimmed so far,
// so it has no blank but perhaps one at its end; bytes without a character add nothing.
QString Pon_Slot_To_Text(int slot);
