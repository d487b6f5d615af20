// The option editor's write of the start-up image, every byte on the wire against a golden file.

#include "tests/support/write_golden.h"

#include <gtest/gtest.h>

#include "editors/options/frm_option.h"

namespace {

TEST_F(Write_Golden_Fixture, OptionWriteSendsTheStartUpImageAsItDid) {
  Check_Write(Write_Of("frm_option", "frm_option_write.bin", &frm_option::Command_Write));
}

}  // namespace
