#pragma once
// What the five-tone editor keeps for the whole run, across closings of its window: the
// signal file's numbers, the writer's work rows and the decode page's actions. The program
// has one, Sig_Run; the start-up puts it back to these values. A test may build more.

#include <array>

#include "editors/signalling/sig_file.h"

// Decode actions by entry (0..14) and word (0..5): word 2i holds frame i's display, light,
// control output and alert-tone bits, word 2i + 1 its group-call positions 1..5.
using Dec_Action_Table = std::array<std::array<int, 61>, 17>;

struct Sig_Session {
  // The numbers of the signal file read or written last in this run; zeros before the first.
  Sig_Table Sig_File_Data{};
  // The writer's work rows; each step changes only its own cells, the rest carry over from
  // the step before, and from the save before.
  Tone5_Work_Table Tone5_Work{};
  Dec_Action_Table Dec_Actions{};
  int Dec_Entry = 0;  // the decode entry whose actions the page's check boxes show
};

extern Sig_Session Sig_Run;

// Puts s into its start-up state: every table zero, entry 0. Touches nothing but s.
void Sig_Session_Reset(Sig_Session& s);
