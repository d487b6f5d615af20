// The three signalling editors' writes of the start-up image, every byte on the wire
// against a golden file.

#include "tests/support/write_golden.h"

#include <gtest/gtest.h>

#include "editors/signalling/frm_2tone.h"
#include "editors/signalling/frm_5tone.h"
#include "editors/signalling/frm_dtmf.h"

namespace {

const Write_Case Cases[] = {
    Write_Of("frm_dtmf", "frm_dtmf_write.bin", &frm_dtmf::Command_write),
    Write_Of("frm_2tone", "frm_2tone_write.bin", &frm_2tone::Command_write),
    Write_Of("frm_5tone", "frm_5tone_write.bin", &frm_5tone::Command_write),
};

TEST_P(Write_Golden, SendsTheStartUpImageAsItDid) { Check_Write(GetParam()); }

INSTANTIATE_TEST_SUITE_P(Signalling, Write_Golden, ::testing::ValuesIn(Cases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
