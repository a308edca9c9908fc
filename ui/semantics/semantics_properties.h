// What a Semantics widget states about its subtree: the texts, flags,
// numbers and action callbacks of one node. Unset flags state nothing.
// Next: ui/widgets/semantics/semantics.h (the widget),
// ui/rendering/render_semantics.h (its render object).
#pragma once

#include "ui/semantics/semantics_data.h"

#include <functional>
#include <optional>
#include <string>

namespace ui {

struct SemanticsProperties {
  std::string label = {};
  std::string identifier = {};
  std::string value = {};
  std::string increasedValue = {};
  std::string decreasedValue = {};
  std::string hint = {};
  std::string onTapHint = {};
  std::string onLongPressHint = {};
  std::string tooltip = {};
  std::optional<bool> expanded = {};
  std::optional<bool> hidden = {};
  std::optional<bool> selected = {};
  std::optional<bool> checked = {};
  std::optional<bool> mixed = {};
  std::optional<bool> toggled = {};
  std::optional<bool> button = {};
  std::optional<bool> slider = {};
  std::optional<bool> textField = {};
  std::optional<bool> image = {};
  std::optional<bool> link = {};
  std::optional<bool> header = {};
  std::optional<bool> liveRegion = {};
  std::optional<bool> obscured = {};
  std::optional<bool> multiline = {};
  std::optional<bool> focused = {};
  std::optional<bool> readOnly = {};
  std::optional<bool> focusable = {};
  std::optional<bool> enabled = {};
  std::optional<int> maxValueLength = {};
  std::optional<int> currentValueLength = {};
  int headingLevel = 0;
  std::function<void()> onTap = {};
  std::function<void()> onLongPress = {};
  std::function<void()> onIncrease = {};
  std::function<void()> onDecrease = {};
  std::function<void()> onDismiss = {};
  std::function<void()> onScrollLeft = {};
  std::function<void()> onScrollRight = {};
  std::function<void()> onScrollUp = {};
  std::function<void()> onScrollDown = {};
  std::function<void()> onCopy = {};
  std::function<void()> onCut = {};
  std::function<void()> onPaste = {};
  std::function<void()> onDidGainAccessibilityFocus = {};
  std::function<void()> onDidLoseAccessibilityFocus = {};
  std::function<void(const std::string& text)> onSetText = {};
  std::function<void(bool extendSelection)> onMoveCursorForwardByCharacter = {};
  std::function<void(bool extendSelection)> onMoveCursorBackwardByCharacter = {};

  // The texts, flags and numbers (no actions).
  void describe(SemanticsData& data) const;
  bool hasCallback(SemanticsAction action) const;
  // Calls the action's callback (nothing when it has none).
  void perform(SemanticsAction action, const SemanticsActionArgs& args) const;
};

}  // namespace ui
