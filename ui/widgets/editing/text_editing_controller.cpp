/*
 * Holds a TextEditingValue and notifies listeners only on a real change. Every setter goes through
 * setValue, which first clamps the selection and drops a composing range past the end.
 */
#include "ui/widgets/editing/text_editing_controller.h"

namespace ui {

TextEditingController::TextEditingController(QString text) {
  const int n = int(text.size());
  value_ = {std::move(text), TextSelection::collapsed(n), {}};
}

void TextEditingController::setValue(TextEditingValue value) {
  const int n = value.length();
  // An invalid selection becomes a caret at the end; for text of length 5 it becomes collapsed(5).
  value.selection = value.selection.isValid() ? value.selection.clampedTo(n) : TextSelection::collapsed(n);
  if (value.composing.isValid() && value.composing.end > n) value.composing = {};
  // Values that are equal after clamping send no notification.
  if (value == value_) return;
  value_ = std::move(value);
  notifyListeners();
}

void TextEditingController::setText(QString text) {
  const int n = int(text.size());
  setValue({std::move(text), TextSelection::collapsed(n), {}});
}

void TextEditingController::setSelection(TextSelection selection) {
  TextEditingValue v = value_;
  v.selection = selection;
  setValue(std::move(v));
}

}  // namespace ui
