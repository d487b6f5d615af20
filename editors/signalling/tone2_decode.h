#pragma once
// The two-tone editor's decode grid: a row per decode entry 1..15, and per decoder 1..4 of
// the entry three columns: the pair of the entry's tones it listens for (1, 4, 7, 10), its
// response (2, 5, 8, 11) and its alert (3, 6, 9, 12). A cell is edited through a pick list
// opened over it; a pick stores at once.

#include <QString>

class Cell_List_Box;
class Grid;

// The display rules of the decoder cells; a value a rule maps to "" stays as it is.
QString Pair_Name(int n);   // 0..11: "A-B" .. "D-C"
QString Resp_Name(int n);   // Resp_Text; 255 ""; 4..254 as response 0
QString Alert_Name(int n);  // 0..16 as the number, else ""

// The header in the language of the moment; the response columns take the longest response.
void Set_Decode_Header(Grid* grid);
// Fills rows 1..15 from the image.
void Show_Decode_Grid(Grid* grid);
// Opens the list over cell (r, c), c 1..12, with that column's choices; picking its preset
// entry stores it.
void Open_Decode_Pick(Grid* grid, Cell_List_Box* list, int r, int c);
// Stores the list's entry into the byte under the grid's current cell; alerts count from 1.
void Store_Decode_Pick(const Grid* grid, const Cell_List_Box* list);
// Leaving a cell: the open list's text shows in it, and the list closes.
void Close_Decode_Pick(Grid* grid, Cell_List_Box* list);
