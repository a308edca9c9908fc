// What one semantics node says: texts, flags, numbers and the actions it
// offers. Render objects describe theirs in a SemanticsConfiguration; a node
// holds the sum of its own and of what it absorbed from its descendants.
// Next: semantics_configuration.h.
#pragma once

#include "ui/semantics/semantics_action.h"
#include "ui/semantics/semantics_flags.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace ui {

struct SemanticsData {
  // Byte range [start, end) of `label` (UTF-8) that is spelled out letter by letter.
  struct Range {
    size_t start = 0;
    size_t end = 0;
    bool operator==(const Range&) const = default;
  };

  std::string label;
  std::vector<Range> spellOut;
  std::string value;
  std::string increasedValue;
  std::string decreasedValue;
  std::string hint;
  std::string onTapHint;
  std::string onLongPressHint;
  std::string tooltip;
  std::string identifier;
  SemanticsFlags flags;
  int headingLevel = 0;  // 0: not a heading level
  std::optional<int> maxValueLength;
  std::optional<int> currentValueLength;
  // In the order they were added; at most one handler per action.
  std::vector<std::pair<SemanticsAction, SemanticsActionHandler>> actions;

  // Whether anything at all is stated.
  bool empty() const;
  bool hasAction(SemanticsAction action) const;
  // Runs the action's handler; false when there is none.
  bool perform(SemanticsAction action, const SemanticsActionArgs& args) const;
  // Adds `handler` unless the action already has one.
  void addAction(SemanticsAction action, SemanticsActionHandler handler);
  // Appends `text` to the label on a new line, with the ranges of it that
  // are spelled out.
  void appendLabel(const std::string& text, const std::vector<Range>& spelledOut = {});
  // Whether `other` can join this node without losing anything: no value,
  // flag or action stated on both sides.
  bool isCompatibleWith(const SemanticsData& other) const;
  // Takes in a descendant painted after what is here: labels, hints and
  // tooltips join on new lines, the first value, identifier, heading level
  // and lengths stay, flags and actions add up.
  void absorb(const SemanticsData& other);
  // Equal in everything but the handlers (which actions exist does count).
  bool sameDescription(const SemanticsData& other) const;
};

}  // namespace ui
