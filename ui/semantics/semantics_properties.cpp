/*
 * Turns a SemanticsProperties into SemanticsData and runs its callbacks for actions. describe
 * appends the label, overwrites the other texts, numbers and flags that are set, and leaves unset
 * flags unstated. Actions whose callback takes no argument go through plainCallback; setText and
 * the two cursor moves take their argument from SemanticsActionArgs and are handled separately.
 */
#include "ui/semantics/semantics_properties.h"

namespace ui {

void SemanticsProperties::describe(SemanticsData& d) const {
  // The label is appended, so a label already in `d` stays on the line above; every other text
  // below is assigned, even when empty, replacing what `d` held.
  d.appendLabel(label);
  d.identifier = identifier;
  d.value = value;
  d.increasedValue = increasedValue;
  d.decreasedValue = decreasedValue;
  d.hint = hint;
  d.onTapHint = onTapHint;
  d.onLongPressHint = onLongPressHint;
  d.tooltip = tooltip;
  // The pairs hold references to the member optionals; the optional overload of set skips nullopt,
  // so an unset property stays unstated instead of becoming false.
  const std::pair<SemanticsFlag, const std::optional<bool>&> flags[] = {
      {SemanticsFlag::expanded, expanded},
      {SemanticsFlag::hidden, hidden},
      {SemanticsFlag::selected, selected},
      {SemanticsFlag::checked, checked},
      {SemanticsFlag::mixed, mixed},
      {SemanticsFlag::toggled, toggled},
      {SemanticsFlag::button, button},
      {SemanticsFlag::slider, slider},
      {SemanticsFlag::textField, textField},
      {SemanticsFlag::image, image},
      {SemanticsFlag::link, link},
      {SemanticsFlag::header, header},
      {SemanticsFlag::liveRegion, liveRegion},
      {SemanticsFlag::obscured, obscured},
      {SemanticsFlag::multiline, multiline},
      {SemanticsFlag::focused, focused},
      {SemanticsFlag::readOnly, readOnly},
      {SemanticsFlag::focusable, focusable},
      {SemanticsFlag::enabled, enabled},
  };
  for (const auto& [flag, value] : flags) d.flags.set(flag, value);
  d.maxValueLength = maxValueLength;
  d.currentValueLength = currentValueLength;
  d.headingLevel = headingLevel;
}

namespace {

// Returns the member's address so the caller can both test and call it; actions that take
// arguments, and unlisted ones, give nullptr.
const std::function<void()>* plainCallback(const SemanticsProperties& p, SemanticsAction action) {
  switch (action) {
    case SemanticsAction::tap: return &p.onTap;
    case SemanticsAction::longPress: return &p.onLongPress;
    case SemanticsAction::increase: return &p.onIncrease;
    case SemanticsAction::decrease: return &p.onDecrease;
    case SemanticsAction::dismiss: return &p.onDismiss;
    case SemanticsAction::scrollLeft: return &p.onScrollLeft;
    case SemanticsAction::scrollRight: return &p.onScrollRight;
    case SemanticsAction::scrollUp: return &p.onScrollUp;
    case SemanticsAction::scrollDown: return &p.onScrollDown;
    case SemanticsAction::copy: return &p.onCopy;
    case SemanticsAction::cut: return &p.onCut;
    case SemanticsAction::paste: return &p.onPaste;
    case SemanticsAction::didGainAccessibilityFocus: return &p.onDidGainAccessibilityFocus;
    case SemanticsAction::didLoseAccessibilityFocus: return &p.onDidLoseAccessibilityFocus;
    default: return nullptr;
  }
}

}  // namespace

bool SemanticsProperties::hasCallback(SemanticsAction action) const {
  // A listed action counts only when its std::function is non-empty.
  if (const auto* fn = plainCallback(*this, action)) return bool(*fn);
  switch (action) {
    case SemanticsAction::setText: return bool(onSetText);
    case SemanticsAction::moveCursorForwardByCharacter: return bool(onMoveCursorForwardByCharacter);
    case SemanticsAction::moveCursorBackwardByCharacter: return bool(onMoveCursorBackwardByCharacter);
    default: return false;
  }
}

// The check comes first so an empty std::function is never called, which would throw
// std::bad_function_call. Plain callbacks ignore `args`; setText gets args.text and the cursor
// moves get args.extendSelection.
void SemanticsProperties::perform(SemanticsAction action, const SemanticsActionArgs& args) const {
  if (!hasCallback(action)) return;
  if (const auto* fn = plainCallback(*this, action)) return (*fn)();
  switch (action) {
    case SemanticsAction::setText: return onSetText(args.text);
    case SemanticsAction::moveCursorForwardByCharacter: return onMoveCursorForwardByCharacter(args.extendSelection);
    case SemanticsAction::moveCursorBackwardByCharacter: return onMoveCursorBackwardByCharacter(args.extendSelection);
    default: return;
  }
}

}  // namespace ui
