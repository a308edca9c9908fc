/*
 * Keeps a list of values with index_ at the current one. record appends or overwrites, while undo
 * and redo move index_. Composing ranges are stripped from every stored value.
 */
#include "ui/widgets/editing/text_editing_history.h"

namespace ui {

void TextEditingHistory::reset(const TextEditingValue& value) {
  states_ = {value};
  states_.front().composing = {};
  index_ = 0;
  lastKind_.reset();
}

void TextEditingHistory::record(const TextEditingValue& value, TextEditKind kind, Duration now) {
  TextEditingValue step = value;
  step.composing = {};
  // Same text: only the current step's selection changes, so undo restores it.
  if (step.text == states_[index_].text) {
    states_[index_].selection = step.selection;
    return;
  }
  states_.resize(index_ + 1);  // a new edit drops what could be redone
  // Repeats of typing or deleting within the window merge. index_ > 0 keeps the starting value
  // from being overwritten.
  const bool coalesce = kind != TextEditKind::other && lastKind_ == kind && index_ > 0 && now - lastTime_ < window_;
  if (coalesce) {
    states_[index_] = std::move(step);
  } else {
    states_.push_back(std::move(step));
    ++index_;
    // Drops the oldest step and shifts index_ so it still marks the same step.
    if (states_.size() > kMaxSteps) {
      states_.erase(states_.begin());
      --index_;
    }
  }
  lastKind_ = kind;
  lastTime_ = now;
}

std::optional<TextEditingValue> TextEditingHistory::undo() {
  if (!canUndo()) return std::nullopt;
  // Stops the next edit from merging into the restored step.
  lastKind_.reset();
  return states_[--index_];
}

std::optional<TextEditingValue> TextEditingHistory::redo() {
  if (!canRedo()) return std::nullopt;
  lastKind_.reset();
  return states_[++index_];
}

}  // namespace ui
