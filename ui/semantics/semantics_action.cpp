/*
 * Maps each semantics action to a readable name that matches its enumerator, for diagnostics.
 */
#include "ui/semantics/semantics_action.h"

namespace ui {

const char* semanticsActionName(SemanticsAction action) {
  switch (action) {
    case SemanticsAction::tap: return "tap";
    case SemanticsAction::longPress: return "longPress";
    case SemanticsAction::increase: return "increase";
    case SemanticsAction::decrease: return "decrease";
    case SemanticsAction::dismiss: return "dismiss";
    case SemanticsAction::scrollLeft: return "scrollLeft";
    case SemanticsAction::scrollRight: return "scrollRight";
    case SemanticsAction::scrollUp: return "scrollUp";
    case SemanticsAction::scrollDown: return "scrollDown";
    case SemanticsAction::copy: return "copy";
    case SemanticsAction::cut: return "cut";
    case SemanticsAction::paste: return "paste";
    case SemanticsAction::didGainAccessibilityFocus: return "didGainAccessibilityFocus";
    case SemanticsAction::didLoseAccessibilityFocus: return "didLoseAccessibilityFocus";
    case SemanticsAction::setText: return "setText";
    case SemanticsAction::moveCursorForwardByCharacter: return "moveCursorForwardByCharacter";
    case SemanticsAction::moveCursorBackwardByCharacter: return "moveCursorBackwardByCharacter";
  }
  // Reached only by a value outside the enumerators, since every enumerator returns inside the
  // switch.
  return "unknown";
}

}  // namespace ui
