// The value of an editable text, shared between the widget and its owner:
// the owner reads and replaces text and selection, the widget edits it and
// listeners hear every change. Next: editable_text.h.
#pragma once

#include "ui/foundation/change_notifier.h"
#include "ui/widgets/editing/text_editing_value.h"

namespace ui {

class TextEditingController : public ChangeNotifier {
 public:
  explicit TextEditingController(QString text = {});
  const TextEditingValue& value() const { return value_; }
  // Replaces the whole value (selection and composing clamped to the text).
  void setValue(TextEditingValue value);
  const QString& text() const { return value_.text; }
  // New text with the caret at its end, nothing composing.
  void setText(QString text);
  const TextSelection& selection() const { return value_.selection; }
  void setSelection(TextSelection selection);
  void clear() { setText({}); }

 private:
  TextEditingValue value_;
};

}  // namespace ui
