#include "tests/support/program_state_fixture.h"

#include "app/program_state.h"

// Resets all shared state before any derived fixture's members are built.
Program_State_Fixture::Program_State_Fixture() { Program_State_Reset(); }
