#pragma once
// A radio on COM5 over the in-process pipe, on a manual clock, with the message boxes and
// the status-bar panels recorded. COM6 opens with nothing behind it; other ports have no
// device. Everything else starts from the program's start-up state.

#include <gtest/gtest.h>

#include <map>

#include "platform/clock.h"
#include "platform/message_box.h"
#include "platform/serial_pipe.h"
#include "platform/window_actions.h"
#include "tests/support/program_state_fixture.h"
#include "tests/support/radio_emulator.h"

class Link_Fixture : public Program_State_Fixture {
 protected:
  Link_Fixture();
  ~Link_Fixture() override;

  // Texts of the boxes shown so far.
  std::vector<QString> box_texts() const;
  // Runs the clock until done() holds; fails the test when max_ms pass first.
  void run_until(const std::function<bool()>& done, int64_t max_ms = 60000);

  Manual_Clock clock;
  Use_Clock use_clock{clock};
  Pipe_Backend pipe;
  Radio_Emulator radio{clock};
  Recording_Device no_radio;
  Use_Serial use_serial;
  Box_Recorder boxes;
  std::map<int, QString> panels;

 private:
  Status_Panel_Writer previous_writer_;
};
