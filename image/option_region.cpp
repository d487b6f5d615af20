/*
 * Holds the option defaults and moves the 256 option bytes between Opt_Data and image rows
 * 224..239, with byte i at row 224 + i / 16. Opt_Default_Load sets Opt_Data and copies it into the
 * image only after all option writes are done. It then sets the four frequency-mode areas and the
 * power-on message directly in the image.
 */
#include "image/option_region.h"

#include <array>
#include <cstring>

#include "image/radio_memory.h"

namespace {

// Sorted by offset. A byte without a control still gets its default: offsets 1, 57, 132 and 133
// get nonzero values.
constexpr Opt_Item Opt_Items[] = {
    {0, "Combo_Tdr", 15, 0},        {1, nullptr, 0, 3},
    {2, "Combo_Sql", 10, 5},        {3, nullptr, 0, 0},
    {4, nullptr, 0, 0},             {5, "Combo_tot", 40, 3},
    {6, "Combo_Apo", 11, 0},        {7, nullptr, 0, 0},
    {8, "Combo_Abr", 51, 0},        {9, "Combo_Beep", 2, 1},
    {10, nullptr, 0, 0},            {11, nullptr, 0, 0},
    {12, nullptr, 0, 0},            {13, nullptr, 0, 0},
    {14, "Combo_Dtmfst", 4, 3},     {15, "Combo_Bcl", 2, 0},
    {16, "Combo_Sc_Add", 2, 1},     {17, "Combo_Sc_rev", 3, 0},
    {18, nullptr, 0, 0},            {19, nullptr, 0, 0},
    {20, "Combo_Ptt_id", 4, 0},     {21, "Combo_Ptt_lt", 31, 5},
    {22, nullptr, 0, 0},            {23, "Combo_Emc_Tp", 3, 2},
    {24, "Combo_Emc_Ch", 200, 0},   {25, "Combo_ring", 11, 3},
    {26, nullptr, 0, 0},            {27, "Combo_MDF_A", 3, 0},
    {28, "Combo_MDF_B", 3, 1},      {29, "Combo_MDF_C", 3, 2},
    {30, "Combo_MDF_D", 3, 0},      {31, "Combo_Language", 2, 0},
    {32, "Combo_Autolk", 2, 0},     {33, "Combo_Main_Fc", 9, 1},
    {34, "Combo_Main_Bc", 9, 3},    {35, "Combo_Menu_Fc", 9, 5},
    {36, "Combo_Menu_Bc", 9, 0},    {37, "Combo_stat1_Fc", 9, 1},
    {38, "Combo_Stat1_Bc", 9, 0},   {39, "Combo_Stat2_Fc", 9, 4},
    {40, "Combo_Stat2_Bc", 9, 0},   {41, "Combo_Rx_Fc", 9, 4},
    {42, "Combo_Tx_Fc", 9, 2},      {43, "Combo_Tx_Disp", 2, 0},
    {44, nullptr, 0, 0},            {45, nullptr, 0, 0},
    {46, nullptr, 0, 0},            {47, nullptr, 0, 0},
    {48, nullptr, 0, 0},            {49, "Combo_ANI_L", 3, 2},
    {50, "Combo_REP_S", 4, 2},      {51, "Combo_REP_M", 5, 0},
    {52, "Combo_TDR_AB", 51, 10},   {53, "Combo_STE", 2, 1},
    {54, "Combo_RP_STE", 11, 5},    {55, "Combo_RPT_DL", 11, 0},
    {56, "Combo_Dtmf_Gain", 61, 20}, {57, nullptr, 0, 1},
    {132, nullptr, 0, 31},          {133, nullptr, 0, 1},
};

// Frequency row of each area: eight frequency digits, six offset digits, two zeros.
constexpr int Area_Freq_Bytes[4][16] = {
    {1, 3, 6, 0, 2, 5, 0, 0, 0, 1, 0, 6, 5, 5, 0, 0},  // A: 136.02500, offset 10.655
    {2, 4, 5, 6, 2, 5, 0, 0, 0, 0, 1, 6, 2, 5, 0, 0},  // B: 245.62500, offset 1.625
    {3, 5, 0, 0, 2, 5, 0, 0, 0, 1, 0, 6, 5, 5, 0, 0},  // C: 350.02500, offset 10.655
    {4, 6, 0, 6, 2, 5, 0, 0, 0, 0, 1, 6, 2, 5, 0, 0},  // D: 460.62500, offset 1.625
};

// Writes the character codes of text from col onward until its terminating zero. The caller must
// keep the text within the row; here every text is eight characters at column 0 or 8.
void Store_Text(Image_Table& image, int row, int col, const char* text) {
  for (std::size_t k = 0; text[k]; ++k)
    image[row][col + static_cast<int>(k)] = static_cast<unsigned char>(text[k]);
}

}  // namespace

std::span<const Opt_Item> Opt_Table() { return Opt_Items; }

void Opt_Data_From_Image(Radio_Memory& m) {
  for (int i = 0; i < 256; ++i) m.Opt_Data[i] = m.Radio_Image[Opt_Row(i)][Opt_Col(i)];
}

void Opt_Data_To_Image(Radio_Memory& m) {
  for (int i = 0; i < 256; ++i) m.Radio_Image[Opt_Row(i)][Opt_Col(i)] = m.Opt_Data[i];
}

void Opt_Default_Load(Radio_Memory& m) {
  for (const auto& item : Opt_Items) m.Opt_Data[item.offset] = static_cast<Cell>(item.default_value);
  // Offsets 208..255 hold the ANI and PTT-ID codes, and 255 marks an unused digit. Only the first
  // five of each 16-byte row get digits below: begin becomes 1,2,3,4,5 at 224..228 and end becomes
  // 9,8,7,6,5 at 240..244.
  for (int i = 208; i <= 255; ++i) m.Opt_Data[i] = 255;
  const int ani[] = {8, 10, 8, 10, 8}, begin[] = {1, 2, 3, 4, 5}, end[] = {9, 8, 7, 6, 5};
  for (int k = 0; k < 5; ++k) {
    m.Opt_Data[Opt_Offset::ANI + k] = static_cast<Cell>(ani[k]);
    m.Opt_Data[Opt_Offset::PttId_Begin + k] = static_cast<Cell>(begin[k]);
    m.Opt_Data[Opt_Offset::PttId_End + k] = static_cast<Cell>(end[k]);
  }
  // Offsets the table does not name keep what Opt_Data held. Right after Radio_Memory_Reset that
  // value is 0, so those image bytes become 0.
  Opt_Data_To_Image(m);

  for (int a = 0; a < 4; ++a) {
    for (int c = 0; c < 16; ++c) m.Radio_Image[Area_Freq_Row(a)][c] = static_cast<Cell>(Area_Freq_Bytes[a][c]);
    // Bytes 12..15 of the settings row have no control and keep what they hold.
    for (int c = 0; c <= 11; ++c) m.Radio_Image[Area_Set_Row(a)][c] = 0;
  }
  m.Radio_Image[Area_Set_Row(1)][4] = 14;  // signal code 15 for B and D
  m.Radio_Image[Area_Set_Row(3)][4] = 14;

  // The whole message area becomes blanks first, so empty slots and a model text shorter than
  // eight characters show spaces.
  for (int r = 248; r <= 251; ++r) {
    for (int c = 0; c < 16; ++c) m.Radio_Image[r][c] = ' ';
  }
  Store_Text(m.Radio_Image, PowerOn_Row(2), PowerOn_Col(2), "WELCOME!");
  // Slot 7 is the model text of this build, eight characters.
  const char* model = m.Current_Model ? m.Current_Model->power_on_model : "";
  std::size_t n = std::strlen(model);
  for (std::size_t k = 0; k < 8 && k < n; ++k)
    m.Radio_Image[PowerOn_Row(7)][PowerOn_Col(7) + static_cast<int>(k)] =
        static_cast<unsigned char>(model[k]);
}
