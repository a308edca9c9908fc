/*
 * Implements the rules for one node's data: testing whether anything is stated, finding and
 * running action handlers, and merging a descendant's data into a node. absorb is built on
 * appendLabel and addAction, so joined labels keep their spelled-out ranges and the
 * earlier-painted handler for an action wins. isCompatibleWith is the check run before absorb, and
 * sameDescription compares results without comparing handlers.
 */
#include "ui/semantics/semantics_data.h"

#include <algorithm>
#include <tuple>

namespace ui {

namespace {

// Empty text adds nothing, and the newline goes only between two non-empty parts: "a" joined with
// "b" gives "a\nb", while "" joined with "b" gives "b".
void joinLine(std::string& into, const std::string& text) {
  if (text.empty()) return;
  if (!into.empty()) into += '\n';
  into += text;
}

}  // namespace

// A flag stated false still counts as stated, because flags.empty looks at stated bits, not
// values; a heading level of 0 and unset lengths count as unstated.
bool SemanticsData::empty() const {
  return label.empty() && value.empty() && increasedValue.empty() && decreasedValue.empty() && hint.empty() &&
         onTapHint.empty() && onLongPressHint.empty() && tooltip.empty() && identifier.empty() && flags.empty() &&
         headingLevel == 0 && !maxValueLength && !currentValueLength && actions.empty();
}

bool SemanticsData::hasAction(SemanticsAction action) const {
  return std::any_of(actions.begin(), actions.end(), [&](const auto& a) { return a.first == action; });
}

// The first entry for the action that has a non-empty handler runs; entries with an empty handler
// are passed over.
bool SemanticsData::perform(SemanticsAction action, const SemanticsActionArgs& args) const {
  for (const auto& [which, handler] : actions) {
    if (which != action || !handler) continue;
    handler(args);
    return true;
  }
  return false;
}

// Empty handlers and repeated actions are dropped, so through absorb the handler painted first for
// an action is the one that stays.
void SemanticsData::addAction(SemanticsAction action, SemanticsActionHandler handler) {
  if (!handler || hasAction(action)) return;
  actions.emplace_back(action, std::move(handler));
}

// The given ranges are relative to `text` and are shifted by where it starts, after the newline:
// label "Ok" plus "AB" with range {0,2} gives "Ok\nAB" and stores {3,5}.
void SemanticsData::appendLabel(const std::string& text, const std::vector<Range>& spelledOut) {
  if (text.empty()) return;
  if (!label.empty()) label += '\n';
  const size_t start = label.size();
  label += text;
  for (const Range& r : spelledOut) spellOut.push_back({start + r.start, start + r.end});
}

// Only something both sides state conflicts; labels, hints, tooltips, identifiers and increased or
// decreased values never do, since absorb joins or keeps the first. A flag stated false on both
// sides counts as overlap.
bool SemanticsData::isCompatibleWith(const SemanticsData& other) const {
  if (!value.empty() && !other.value.empty()) return false;
  if (flags.overlaps(other.flags)) return false;
  if (headingLevel && other.headingLevel) return false;
  if ((maxValueLength && other.maxValueLength) || (currentValueLength && other.currentValueLength)) return false;
  return std::none_of(other.actions.begin(), other.actions.end(), [&](const auto& a) { return hasAction(a.first); });
}

void SemanticsData::absorb(const SemanticsData& other) {
  appendLabel(other.label, other.spellOut);
  if (value.empty()) value = other.value;
  if (increasedValue.empty()) increasedValue = other.increasedValue;
  if (decreasedValue.empty()) decreasedValue = other.decreasedValue;
  joinLine(hint, other.hint);
  if (onTapHint.empty()) onTapHint = other.onTapHint;
  if (onLongPressHint.empty()) onLongPressHint = other.onLongPressHint;
  joinLine(tooltip, other.tooltip);
  if (identifier.empty()) identifier = other.identifier;
  flags.merge(other.flags);
  if (!headingLevel) headingLevel = other.headingLevel;
  if (!maxValueLength) maxValueLength = other.maxValueLength;
  if (!currentValueLength) currentValueLength = other.currentValueLength;
  for (const auto& [action, handler] : other.actions) addAction(action, handler);
}

// Handlers are std::function, which cannot be compared, so actions are compared by kind and order
// only.
bool SemanticsData::sameDescription(const SemanticsData& other) const {
  auto fields = [](const SemanticsData& d) {
    return std::tie(d.label, d.spellOut, d.value, d.increasedValue, d.decreasedValue, d.hint, d.onTapHint,
                    d.onLongPressHint, d.tooltip, d.identifier, d.flags, d.headingLevel, d.maxValueLength,
                    d.currentValueLength);
  };
  if (fields(*this) != fields(other) || actions.size() != other.actions.size()) return false;
  for (size_t i = 0; i < actions.size(); ++i) {
    if (actions[i].first != other.actions[i].first) return false;
  }
  return true;
}

}  // namespace ui
