#include <gtest/gtest.h>

#include <vector>

// Leaks on purpose. ctest passes this test only when LeakSanitizer reports the leak, so the
// tests are known to run with leak checking on and with a suppression file that loads.
TEST(LeakProbe, LeaksOneVector) {
  std::vector<int>* volatile lost = new std::vector<int>(100, 7);
  lost = nullptr;
  EXPECT_EQ(lost, nullptr);
}
