/*
 * Keeps one process-wide sink and a silenced flag in function-local statics. debugPrint uses the
 * sink when one is set, and standard error otherwise.
 */
#include "ui/foundation/debug_print.h"

#include <cstdio>

namespace ui {
namespace {

void writeTo(std::FILE* stream, std::string_view line) {
  std::fwrite(line.data(), 1, line.size(), stream);
  std::fputc('\n', stream);
  std::fflush(stream);
}

DebugPrintSink& currentSink() {
  static DebugPrintSink sink;
  return sink;
}

bool& silenced() {
  static bool value = false;
  return value;
}

}  // namespace

void debugPrint(std::string_view line) {
  if (const auto& sink = currentSink()) {
    sink(line);
    return;
  }
  writeTo(stderr, line);
}

bool isDebugPrintEnabled() { return !silenced(); }

DebugPrintSink setDebugPrintSink(DebugPrintSink sink) {
  // Any replacement, including a scoped sink being restored, re-enables lazy line building.
  // silenceDebugPrint sets the flag again after this call, so the order matters.
  silenced() = false;
  DebugPrintSink previous = std::move(currentSink());
  currentSink() = std::move(sink);
  return previous;
}

void silenceDebugPrint() {
  setDebugPrintSink([](std::string_view) {});
  silenced() = true;
}

void printLine(std::string_view line) { writeTo(stdout, line); }

}  // namespace ui
