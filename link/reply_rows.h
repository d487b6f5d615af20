#pragma once
// The copy of a finished read into the image, one rule for every window that reads a region:
// each block reply gives its 64 data bytes to four consecutive image rows. Every reply is
// checked before any row is written, so a read either lands whole or not at all.

#include <initializer_list>

#include "image/radio_memory.h"
#include "link/link_replies.h"

// `count` replies from row `first_reply` of `replies`; reply first_reply + k fills image
// rows first_row + 4k to first_row + 4k + 3, columns 0..15.
struct Reply_Run {
  const Rx_Table& replies;
  int first_reply;
  int count;
  int first_row;
};

// Copies every run's data bytes (from Block_Data_Start, so a head at byte 2 or 3 ends the
// block with the row's unwritten zero entries). False, with nothing written, when a reply row
// lies outside its table, an image row outside the image, or a reply's data would run past its
// row: a head at byte 4 or 5, which the radio never sends.
bool Replies_To_Rows(Image_Table& image, std::initializer_list<Reply_Run> runs);
