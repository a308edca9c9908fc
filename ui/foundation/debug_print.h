// The one diagnostic sink of the whole client. Lines go to standard error
// until the application silences the sink (it does unless started with
// --debug); tests may install a recording sink.
#pragma once

#include <concepts>
#include <functional>
#include <string>
#include <string_view>

namespace ui {

using DebugPrintSink = std::function<void(std::string_view line)>;

// Writes one diagnostic line through the current sink.
void debugPrint(std::string_view line);

// Whether lines go anywhere; false once the sink is silenced.
bool isDebugPrintEnabled();

// Builds the line only when it goes somewhere: for lines that render whole
// messages or trees, which the silenced sink of a normal start would discard.
template <std::invocable MakeLine>
void debugPrint(MakeLine&& makeLine) {
  if (isDebugPrintEnabled()) debugPrint(std::string_view(std::string(makeLine())));
}

// Replaces the sink; an empty function restores the default (standard error).
// Returns the previous sink so that a scope can put it back.
DebugPrintSink setDebugPrintSink(DebugPrintSink sink);

// Installs a sink that discards everything.
void silenceDebugPrint();

// Writes one line to standard output regardless of the sink, for the few
// lines that must always reach the user (a program's own output).
void printLine(std::string_view line);

// Restores the previous sink when it goes out of scope; for tests.
class ScopedDebugPrintSink {
 public:
  explicit ScopedDebugPrintSink(DebugPrintSink sink) : previous_(setDebugPrintSink(std::move(sink))) {}
  ~ScopedDebugPrintSink() { setDebugPrintSink(std::move(previous_)); }
  ScopedDebugPrintSink(const ScopedDebugPrintSink&) = delete;
  ScopedDebugPrintSink& operator=(const ScopedDebugPrintSink&) = delete;

 private:
  DebugPrintSink previous_;
};

}  // namespace ui
