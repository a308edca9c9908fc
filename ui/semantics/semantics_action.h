// What assistive technology can ask a semantics node to do, and the
// arguments of the few actions that take any.
#pragma once

#include <functional>
#include <string>

namespace ui {

enum class SemanticsAction {
  tap,
  longPress,
  increase,
  decrease,
  dismiss,
  scrollLeft,
  scrollRight,
  scrollUp,
  scrollDown,
  copy,
  cut,
  paste,
  didGainAccessibilityFocus,
  didLoseAccessibilityFocus,
  setText,
  moveCursorForwardByCharacter,
  moveCursorBackwardByCharacter,
};
inline constexpr int kSemanticsActionCount = int(SemanticsAction::moveCursorBackwardByCharacter) + 1;

// A readable name ("tap", "longPress"...), for diagnostics and the debugger.
const char* semanticsActionName(SemanticsAction action);

struct SemanticsActionArgs {
  std::string text;              // setText
  bool extendSelection = false;  // the cursor moves
};

using SemanticsActionHandler = std::function<void(const SemanticsActionArgs&)>;

}  // namespace ui
