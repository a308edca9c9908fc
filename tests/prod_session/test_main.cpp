// Test entry for the tests that run a Python program in this process: a Qt
// application object on the offscreen platform, and the interpreter
// finalised after the tests, so that the sanitizers see the whole teardown.
// The program changes the process's environment (Python's os.environ is the
// process's), which is why these tests have a process of their own.
#include "hesk_bridge/python_runtime.h"

#include <QGuiApplication>

#include <gtest/gtest.h>

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  const int result = RUN_ALL_TESTS();
  if (hesk::finalizePython() != 0) return 1;
  return result;
}
