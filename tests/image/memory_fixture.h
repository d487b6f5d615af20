#pragma once
// The base of every image test that reads or writes the program's Memory: each starts from
// the memory's own start-up reset, whatever the tests before it left behind, so the tests
// pass in any order.

#include <gtest/gtest.h>

#include "image/radio_memory.h"

class Memory_Fixture : public ::testing::Test {
 protected:
  Memory_Fixture() { Radio_Memory_Reset(Memory); }
};
