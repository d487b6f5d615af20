#pragma once
// What the channel editor adds to the link engine for its own read and write: the counts,
// the copy of the received record and name blocks into the image and the grid, and the
// progress texts. The session itself is the engine's (Profile_frm_chann).

#include <QString>

#include "link/link_replies.h"

class Grid;

// Record blocks (and name blocks) a read asks for: one more than the channels fill.
int Chann_Read_Count();
// Record lines (and name lines) a write sends after line 0: lines 0 to Memory.Channel_Count.
int Chann_Write_Count();

// The received blocks into image rows 0 to 199 and 256 to 455, then every row redrawn.
// Record blocks are Rx_Block rows 1 to 50, name blocks Rx_Block2 rows 2 to 51. False, with
// the image and the grid untouched, when any of them does not fit (Replies_To_Rows).
bool Rx_To_Chann(Grid& grid, const Rx_Table& Rx_Block, const Rx_Table& Rx_Block2);

// The name cells from the received name blocks (Rx_Block2 rows 2 to Chann_Read_Count() + 1),
// placed by the address each reply carries; the walk stops at a reply whose address lies
// outside the name region.
void Name_Frames_To_Grid(Grid& grid, const Rx_Table& Rx_Block2);

// Progress after a read request (Block_No after it) and before a record line is written.
int Chann_Read_Progress(int block_no);
QString Chann_Read_Label(int block_no);
int Chann_Write_Progress(int block_no);
QString Chann_Write_Label(int block_no);
