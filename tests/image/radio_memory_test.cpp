/*
 * Checks that Radio_Memory_Reset rebuilds every start-up value of a memory and touches nothing
 * outside it. Scribble overwrites the image, the option bytes, one row each of Adj_Data and
 * Adj_Default, band limits and counters, so a reset has to restore all of them. Each test builds
 * its memories on the heap and compares them whole with operator==.
 */
#include "image/radio_memory.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "image/option_region.h"
#include "tests/image/memory_fixture.h"

namespace {

// Joins the eight bytes of power-on slot 7 into text, so a trailing blank is part of the result.
std::string Power_On_Model(const Radio_Memory& m) {
  std::string text;
  for (int k = 0; k < 8; ++k) text += static_cast<char>(m.Radio_Image[PowerOn_Row(7)][PowerOn_Col(7) + k]);
  return text;
}

// Everything a reset must put back, scribbled over.
void Scribble(Radio_Memory& m) {
  for (auto& row : m.Radio_Image) row.fill(7);
  m.Opt_Data.fill(3);
  m.Adj_Data[0].fill(9);
  m.Adj_Default[31].fill(9);
  m.Band_A_Low = 1, m.Band_D_High = 2;
  m.Channel_Count = 3;
  m.Model_Index = 4;
  m.Tone_Unit = 0;
}

using RadioMemory = Memory_Fixture;

// A second memory is built and reset on its own: nothing of the program's Memory reaches
// it, and neither touches the other afterwards.
TEST_F(RadioMemory, ASecondMemoryResetsIndependentlyOfTheFirst) {
  auto first = std::make_unique<Radio_Memory>();
  Radio_Memory_Reset(*first);

  Scribble(Memory);
  // Copy taken after scribbling: if resetting second touched Memory, Memory would no longer equal
  // this copy.
  auto scribbled = std::make_unique<Radio_Memory>(Memory);
  auto second = std::make_unique<Radio_Memory>();
  Scribble(*second);
  Radio_Memory_Reset(*second);

  EXPECT_TRUE(*second == *first);
  EXPECT_TRUE(Memory == *scribbled) << "a reset of another memory left Memory alone";

  // Writing to second after the comparison must not show up in first, so the two share no storage.
  second->Radio_Image[0][0] = 1;
  second->Adj_Data[0][0] = 1;
  EXPECT_EQ(first->Radio_Image[0][0], 0) << "channel 0 starts at 155.025 MHz: first BCD byte 0";
  EXPECT_NE(first->Adj_Data[0][0], 1);

  Radio_Memory_Reset(Memory);
  EXPECT_TRUE(Memory == *first);
}

TEST_F(RadioMemory, AResetGivesTheStartUpValuesAndKeepsTheModel) {
  auto m = std::make_unique<Radio_Memory>();
  m->Current_Model = &Model_RM6230EXT;
  Scribble(*m);
  Radio_Memory_Reset(*m);

  EXPECT_EQ(m->Current_Model, &Model_RM6230EXT);
  EXPECT_EQ(Power_On_Model(*m), "RM-6230 ");
  EXPECT_EQ(m->Channel_Count, 200);
  EXPECT_EQ(m->Model_Index, 0);
  EXPECT_DOUBLE_EQ(m->Tone_Unit, 0.000434028);
  EXPECT_EQ((std::array{m->Band_A_Low, m->Band_A_High, m->Band_B_Low, m->Band_B_High, m->Band_C_Low,
                        m->Band_C_High, m->Band_D_Low, m->Band_D_High}),
            (std::array<double, 8>{136, 174, 200, 270, 400, 520, 340, 400}));
  for (int r = 0; r < 32; ++r)
    for (int c = 0; c < 16; ++c) ASSERT_EQ(m->Adj_Data[r][c], m->Adj_Default[r][c]) << r << "," << c;

  // A memory whose model was never set gets the other model text on reset.
  auto other_model = std::make_unique<Radio_Memory>();
  Radio_Memory_Reset(*other_model);
  EXPECT_EQ(Power_On_Model(*other_model), "RM-5120K");
}

}  // namespace
