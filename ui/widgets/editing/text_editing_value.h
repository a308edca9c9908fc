// What an editable holds: the text, the selection and the range an input
// method is composing (pre-edit). Offsets are UTF-16 indices, as in QString.
// Next: text_editing_controller.h (who owns one), text_edits.h (changes).
#pragma once

#include "ui/text/text_selection.h"

#include <QString>

namespace ui {

struct TextEditingValue {
  QString text = {};
  TextSelection selection = TextSelection::collapsed(0);
  // Invalid when nothing is being composed.
  TextRange composing = {};

  int length() const { return int(text.size()); }
  QString selectedText() const {
    const TextSelection s = selection.clampedTo(length());
    return s.isValid() ? text.mid(s.start(), s.end() - s.start()) : QString();
  }
  bool isComposing() const { return composing.isValid() && !composing.isCollapsed(); }
  friend bool operator==(const TextEditingValue&, const TextEditingValue&) = default;
};

}  // namespace ui
