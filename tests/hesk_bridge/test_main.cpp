// Test entry: the embedded interpreter, if a test started it, is finalised
// after the tests, so that the sanitizers see the whole teardown.
#include "hesk_bridge/python_runtime.h"

#include <gtest/gtest.h>

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  const int result = RUN_ALL_TESTS();
  if (hesk::finalizePython() != 0) return 1;
  return result;
}
