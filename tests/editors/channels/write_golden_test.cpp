// The channel and FM editors' writes of the start-up image, every byte on the wire against
// a golden file.

#include "tests/support/write_golden.h"

#include <gtest/gtest.h>

#include "editors/channels/fm_editor.h"
#include "editors/channels/frm_chann.h"

namespace {

const Write_Case Cases[] = {
    Write_Of("frm_chann", "frm_chann_write.bin", &frm_chann::Command_Write, &frm_chann::Form_Activate),
    Write_Of("frm_FM", "frm_fm_write.bin", &frm_FM::Command_Write),
};

TEST_P(Write_Golden, SendsTheStartUpImageAsItDid) { Check_Write(GetParam()); }

INSTANTIATE_TEST_SUITE_P(Channels, Write_Golden, ::testing::ValuesIn(Cases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
