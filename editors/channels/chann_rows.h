#pragma once
// The row procedures of the channel grid: each works on one grid row r (1 to 200, and 201,
// the spare row the window draws once) and on its records, image rows r - 1 and r + 255.
// Cells are written by index, so the grid's current cell never moves.

#include "link/link_replies.h"

class Grid;

// Cells 1 to 14 from the Channel_Record; a missing channel is deleted (Chann_Delete).
void Chann_Record_To_Row(Grid& grid, int r);

// The whole row from the image: the record, then the name cell from the Name_Record.
void Chann_Row_Refresh(Grid& grid, int r);

// The name cell of row r from the name line at offset o (0, 16, 32, 48) of the data of
// block k of Rx_Block2. The image is not touched.
void Name_Frame_Decode(Grid& grid, const Rx_Table& Rx_Block2, int k, int r, int o);

// The options and the empty name of a new channel, in the cells and in the records.
void Chann_Set_Default(Grid& grid, int r);

// Empties cell 1 and cells 4 to 15 and sets both records to 0xFF.
void Chann_Delete(Grid& grid, int r);

// Empties cells 2 to 15 and sets both records to 0xFF; the band cell stays.
void Chann_Clear_Keep_Band(Grid& grid, int r);
