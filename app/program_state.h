#pragma once
// The program's whole start-up state in one call, for the main window's start and for tests.

// English, the radio memory's start-up image and values, the link settings and the
// five-tone editor's session as the program began, no file request waiting. Run before
// the port probe: the probe chooses Link_Setup.Comm_Port.
void Program_State_Reset();
