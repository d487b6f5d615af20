// The whole-radio write of the start-up image, every byte on the wire against a golden file.

#include "tests/support/write_golden.h"

#include <gtest/gtest.h>

#include "link/form_comm_write.h"

namespace {

TEST_F(Write_Golden_Fixture, WholeRadioWriteSendsTheStartUpImageAsItDid) {
  Check_Write(Write_Of("Form_Comm_Write", "form_comm_write.bin", &Form_Comm_Write::Command_Write));
}

}  // namespace
