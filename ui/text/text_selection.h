// A selection in a text: base (where it started) and extent (where it
// ends), which side of a line break a collapsed caret belongs to, and
// whether base and extent keep their order. Offsets are UTF-16 indices.
#pragma once

#include "ui/text/paragraph.h"

#include <algorithm>
#include <string_view>

namespace ui {

struct TextSelection {
  int baseOffset = -1;
  int extentOffset = -1;
  TextAffinity affinity = TextAffinity::downstream;
  bool isDirectional = false;

  static TextSelection collapsed(int offset, TextAffinity affinity = TextAffinity::downstream) {
    return {offset, offset, affinity, false};
  }
  // Both offsets limited to [0, length].
  TextSelection clampedTo(int length) const {
    return {std::clamp(baseOffset, 0, std::max(0, length)), std::clamp(extentOffset, 0, std::max(0, length)),
            affinity, isDirectional};
  }
  bool isValid() const { return baseOffset >= 0 && extentOffset >= 0; }
  bool isCollapsed() const { return baseOffset == extentOffset; }
  int start() const { return std::min(baseOffset, extentOffset); }
  int end() const { return std::max(baseOffset, extentOffset); }
  TextRange range() const { return isValid() ? TextRange{start(), end()} : TextRange{}; }
  friend bool operator==(const TextSelection&, const TextSelection&) = default;
};

// Why a selection changed, as the platform names it.
enum class SelectionChangedCause { tap, doubleTap, longPress, forcePress, keyboard, toolbar, drag, scribble };

constexpr std::string_view selectionChangedCauseName(SelectionChangedCause cause) {
  switch (cause) {
    case SelectionChangedCause::tap: return "tap";
    case SelectionChangedCause::doubleTap: return "doubleTap";
    case SelectionChangedCause::longPress: return "longPress";
    case SelectionChangedCause::forcePress: return "forcePress";
    case SelectionChangedCause::keyboard: return "keyboard";
    case SelectionChangedCause::toolbar: return "toolbar";
    case SelectionChangedCause::drag: return "drag";
    case SelectionChangedCause::scribble: return "scribble";
  }
  return "unknown";
}

constexpr std::string_view textAffinityName(TextAffinity a) {
  return a == TextAffinity::upstream ? "upstream" : "downstream";
}

}  // namespace ui
