// Undo and redo of an editable's values. Typing coalesces: characters typed
// one after another, each within a short pause of the last, undo as one
// group, and so do runs of single-character deletes; any other edit
// (paste, cut, deleting a word or a selection) is a step of its own. Selection-only changes are not steps,
// but undo restores the selection that went with the text.
#pragma once

#include "ui/scheduler/clock.h"
#include "ui/widgets/editing/text_editing_value.h"

#include <optional>
#include <vector>

namespace ui {

enum class TextEditKind { typing, deleting, other };

class TextEditingHistory {
 public:
  explicit TextEditingHistory(Duration coalesceWindow = std::chrono::milliseconds(1000))
      : window_(coalesceWindow) {}
  // The value the history starts from (forgets everything).
  void reset(const TextEditingValue& value);
  // `value` is the editable's value after a change made at `now`.
  void record(const TextEditingValue& value, TextEditKind kind, Duration now);
  bool canUndo() const { return index_ > 0; }
  bool canRedo() const { return index_ + 1 < states_.size(); }
  // The value to show after undoing / redoing one step; nothing when none.
  std::optional<TextEditingValue> undo();
  std::optional<TextEditingValue> redo();

 private:
  static constexpr size_t kMaxSteps = 1000;
  Duration window_;
  std::vector<TextEditingValue> states_{TextEditingValue{}};
  size_t index_ = 0;
  std::optional<TextEditKind> lastKind_;
  Duration lastTime_{0};
};

}  // namespace ui
