#pragma once
// What the tuning editor shows of the tuning table and how it stores an edit back: the
// band limits as three digit cells, the two six-cell codes of the password row, the number
// check of the hidden pages' boxes, and where a read's block replies land. Pure functions
// of their arguments; the window calls them with Memory.Adj_Data.

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "image/radio_memory.h"
#include "link/link_replies.h"

inline constexpr int Adj_Band_Count = 4;   // VHF, UHF0, UHF1, UHF2, in this order everywhere
inline constexpr int Adj_Tx_Col = 7;       // transmit allowed, in rows 24..27
inline constexpr int Adj_User_Code_Col = 0;
inline constexpr int Adj_Super_Code_Col = 6;
inline constexpr int Adj_Code_Length = 6;

// The limit in MHz of band 0..3: 100 x hundreds + 10 x tens + units, from columns 0..2
// (lower) or 3..5 (upper) of row 24 + band. Cells of 255 give 28305.
int Band_Limit_Value(const Adj_Table& table, int band, bool upper);

// The three decimal digits of a limit typed as v MHz, rounded to whole MHz first (a half to
// the even neighbour): 139.6 gives 1, 4, 0. The write sends the cells as they are, so none
// may hold anything but a digit: nothing for a value that rounds below 0 or above 999
// (a blank radio's 28305, infinity).
std::optional<std::array<int, 3>> Band_Limit_Digits(double v);

// Stores v into the lower or upper cells of band 0..3; false, cells untouched, when
// Band_Limit_Digits gives nothing.
bool Store_Band_Limit(Adj_Table& table, int band, bool upper, double v);

// The code in the six cells from first_col of row 31, as its box shows it: each cell's
// display character appended to the text so far trimmed, so blanks drop out except one in
// the last cell, and a cell holding no display code shows nothing.
std::string Code_Text(const Adj_Table& table, int first_col);

// A box text (UTF-8) into the six cells from first_col of row 31: six blanks, then the
// trimmed text's first six characters centred (the odd blank on the right), each as its
// Display_Code; a blank inside the text is stored as 11.
void Store_Code(Adj_Table& table, int first_col, std::string_view text);

// A hidden page's box text as the value it stores: the trimmed text must be digits only
// (empty gives 0) and at most max. Nothing when the box refuses it.
std::optional<int> Adj_Box_Value(std::string_view text, int max);

// The read's copy: bytes 5..68 of Rx_Block rows 2..9, in order, fill rows 0..31 of the table.
inline constexpr int Adj_First_Block = 2, Adj_Last_Block = 9, Adj_Data_Byte = 5;
void Rx_To_Adj_Table(const Rx_Table& rx, Adj_Table& table);
