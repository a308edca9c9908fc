// What an input method talks to: the focused editable. A focus node names
// its client; the host sends Qt's input-method events and queries to the
// client of the primary focus, and the client tells the focus manager
// when the answers changed (caret moved, text edited).
// Next: focus_manager.h (inputMethodUpdate), ui/widgets/editing/editable_text.h.
#pragma once

#include <QVariant>
#include <QtCore/qnamespace.h>

class QInputMethodEvent;

namespace ui {

class TextInputClient {
 public:
  virtual ~TextInputClient() = default;
  // Pre-edit and commit strings, replacements and cursor moves.
  virtual void inputMethodEvent(const QInputMethodEvent& event) = 0;
  // Answers one query; geometry in view (window) coordinates.
  virtual QVariant inputMethodQuery(Qt::InputMethodQuery query) const = 0;
};

}  // namespace ui
