#pragma once
// The tables every part of the program shares. One user-interface thread reads and
// writes them; nothing notifies a window when they change.

#include <array>
#include <string>

#include "image/radio_memory.h"

// File-name dialogs hand their choice on through these.
extern std::string File_Path;
extern int File_Open_Req, File_Save_Req, Sig_Open_Req, Sig_Save_Req;
