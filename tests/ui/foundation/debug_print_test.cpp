/*
 * debugPrint passes lines to the current sink, and its lazy form calls the given callable only
 * while a sink is set. The test counts builds through a scoped sink, then after silenceDebugPrint,
 * then after setDebugPrintSink installs a new sink.
 */
#include "ui/foundation/debug_print.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ui {
namespace {

// Lines that render whole messages are built only when someone reads them.
TEST(DebugPrint, LazyLinesAreBuiltOnlyWhileTheSinkListens) {
  std::vector<std::string> lines;
  ScopedDebugPrintSink scope([&](std::string_view line) { lines.emplace_back(line); });
  int built = 0;
  const auto make = [&] {
    ++built;
    return std::string("expensive");
  };

  debugPrint(make);
  EXPECT_EQ(built, 1);
  EXPECT_EQ(lines, std::vector<std::string>{"expensive"});

  // With no sink, neither the lazy line nor the plain one reaches lines, and make is not called.
  silenceDebugPrint();
  debugPrint(make);
  debugPrint("plain");
  EXPECT_EQ(built, 1);
  EXPECT_EQ(lines.size(), 1u);

  setDebugPrintSink([&](std::string_view line) { lines.emplace_back(line); });
  debugPrint(make);
  EXPECT_EQ(built, 2);
  EXPECT_EQ(lines.size(), 2u);
}

}  // namespace
}  // namespace ui
