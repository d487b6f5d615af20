#include "app/program_state.h"

#include <gtest/gtest.h>

#include "editors/signalling/sig_session.h"

namespace {

// A session that an earlier run of the five-tone editor left behind: the start-up reset
// clears it all, first and last cell of every table alike.
TEST(Program_State, ResetPutsTheFiveToneSessionBack) {
  Sig_Run.Sig_File_Data[0][0] = 1;
  Sig_Run.Sig_File_Data[Sig_Line_Count - 1][Sig_Field_Count - 1] = -1;
  Sig_Run.Tone5_Work[0][0] = 2;
  Sig_Run.Tone5_Work[15][15] = -1;
  Sig_Run.Dec_Actions[0][0] = 3;
  Sig_Run.Dec_Actions[16][60] = 4;
  Sig_Run.Dec_Entry = 14;

  Program_State_Reset();

  EXPECT_EQ(Sig_Run.Sig_File_Data, Sig_Table{});
  EXPECT_EQ(Sig_Run.Tone5_Work, Tone5_Work_Table{});
  EXPECT_EQ(Sig_Run.Dec_Actions, Dec_Action_Table{});
  EXPECT_EQ(Sig_Run.Dec_Entry, 0);
}

}  // namespace
