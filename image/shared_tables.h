#pragma once
// The tables every part of the program shares. One user-interface thread reads and
// writes them; nothing notifies a window when they change.

#include <array>
#include <string>

#include "image/radio_memory.h"

