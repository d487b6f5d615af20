#include "image/tuning_table.h"

#include <initializer_list>

namespace {

void Store_Row(Adj_Table& table, int row, std::initializer_list<int> values) {
  int c = 0;
  for (int v : values) table[row][c++] = static_cast<Cell>(v);
}

void Store_Same(Adj_Table& table, int row, int value) {
  for (int c = 0; c < 16; ++c) table[row][c] = static_cast<Cell>(value);
}

}  // namespace

void Adj_Default_Load(Adj_Table& defaults) {
  const int power[8] = {60, 50, 40, 63, 30, 20, 10, 15};
  for (int r = 0; r < 8; ++r) Store_Same(defaults, r, power[r]);

  Store_Row(defaults, 8, {38, 35, 36, 37, 38, 39, 41, 43, 45, 48, 48, 48, 48, 48, 48, 48});
  Store_Row(defaults, 9, {8, 8, 8, 5, 5, 5, 2, 2, 0, 0, 0, 0, 0, 0, 0, 0});
  for (int r : {10, 12, 14})
    Store_Row(defaults, r, {38, 31, 32, 33, 34, 35, 36, 37, 39, 41, 41, 41, 41, 41, 41, 41});
  for (int r : {11, 13, 15}) Store_Row(defaults, r, {1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});

  Store_Row(defaults, Adj_Level_Row, {60, 21, 16, 9, 15, 15, 15, 12, 12, 2, 2, 2, 3, 50, 0, 0});

  // Band limits as hundreds, tens, units of the lower and upper MHz, then transmit allowed.
  const int bands[4][6] = {{1, 3, 0, 1, 7, 9}, {2, 0, 0, 2, 7, 0}, {4, 0, 0, 4, 8, 0}, {3, 5, 0, 3, 9, 0}};
  for (int b = 0; b < 4; ++b) {
    for (int c = 0; c < 6; ++c) defaults[Adj_Band_Row + b][c] = static_cast<Cell>(bands[b][c]);
    defaults[Adj_Band_Row + b][7] = 1;
  }
  defaults[Adj_Band_Row + 3][6] = 0;

  // The two codes default to blanks, which the radio takes as no password: a default
  // written to a radio must not lock it with a code everyone knows.
  for (int c = 0; c < 12; ++c) defaults[Adj_Code_Row][c] = ' ';
}
