#pragma once
// The base of every test that reads or writes the program's shared state: the language,
// the radio memory, the link settings, the five-tone session and the file requests. Each
// test starts from the program's own start-up reset of all of it, whatever the tests
// before it left behind, so the tests pass in any order.

#include <gtest/gtest.h>

class Program_State_Fixture : public ::testing::Test {
 protected:
  Program_State_Fixture();
};

template <class Param>
class Program_State_Fixture_With_Param : public Program_State_Fixture, public ::testing::WithParamInterface<Param> {};
