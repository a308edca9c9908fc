/*
 * Maps each SemanticsFlag to its readable name for diagnostics such as the tree outline built in
 * semantics_node.cpp.
 */
#include "ui/semantics/semantics_flags.h"

namespace ui {

const char* semanticsFlagName(SemanticsFlag flag) {
  switch (flag) {
    case SemanticsFlag::checked: return "checked";
    case SemanticsFlag::mixed: return "mixed";
    case SemanticsFlag::toggled: return "toggled";
    case SemanticsFlag::selected: return "selected";
    case SemanticsFlag::expanded: return "expanded";
    case SemanticsFlag::hidden: return "hidden";
    case SemanticsFlag::button: return "button";
    case SemanticsFlag::slider: return "slider";
    case SemanticsFlag::textField: return "textField";
    case SemanticsFlag::image: return "image";
    case SemanticsFlag::link: return "link";
    case SemanticsFlag::header: return "header";
    case SemanticsFlag::liveRegion: return "liveRegion";
    case SemanticsFlag::obscured: return "obscured";
    case SemanticsFlag::multiline: return "multiline";
    case SemanticsFlag::focused: return "focused";
    case SemanticsFlag::readOnly: return "readOnly";
    case SemanticsFlag::focusable: return "focusable";
    case SemanticsFlag::enabled: return "enabled";
  }
  // The switch names every enumerator, so only a value cast from an integer outside the
  // enumeration reaches this line and gets "unknown".
  return "unknown";
}

}  // namespace ui
