#pragma once
// The link settings every window that talks to the radio shares. The program has one,
// Link_Setup; the start-up puts it back to these values before the port probe.

#include <array>

struct Link_Settings {
  int Comm_Port = 1;                  // 1..12
  int Port_Error = 0;                 // -1 after a failed open, 0 after a good one
  std::array<int, 2> Base_Addr{};     // high, low
  // Zero until a password box is edited: a radio with a password then refuses. Codes
  // outside 0..255 never match a radio byte.
  std::array<int, 17> Input_PassWord{};
  std::array<int, 16> PassWord_Block{};
  int Write_Step = 0;
};

extern Link_Settings Link_Setup;
