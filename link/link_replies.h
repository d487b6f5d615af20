#pragma once
// The raw block replies of a read, as the link engine keeps them. Each engine owns its own
// pair of tables; a window sees them, read-only, in its read_done callback.

#include <array>

#include "image/radio_memory.h"

// One 69-byte reply as received (the two cells past it stay 0).
using Rx_Row = std::array<Cell, 71>;
// One reply per row, row = Block_No of the transfer; rows past 256 are never stored.
using Rx_Table = std::array<Rx_Row, 257>;

struct Link_Replies {
  Rx_Table Rx_Block{};
  Rx_Table Rx_Block2{};  // the channel editor's name blocks
};
