// EditableTextState as the input method's partner: pre-edit text becomes
// the composing range (shown underlined), commits go through the formatters
// like typing, and queries are answered from the value and the caret's
// place on screen. Obscured text is never offered as surrounding text.
#include "ui/widgets/editing/editable_text.h"

#include "ui/widgets/editing/text_boundaries.h"

#include <QFont>
#include <QInputMethodEvent>
#include <QRectF>

namespace ui {

void EditableTextState::inputMethodEvent(const QInputMethodEvent& event) {
  if (widget().props.readOnly) return;
  TextEditingValue v = value();
  // 1. The old pre-edit (or the selection) makes way for what comes.
  const TextRange old = v.isComposing() ? v.composing : v.selection.clampedTo(v.length()).range();
  const int oldStart = std::max(0, old.start);
  v.text.remove(oldStart, std::max(0, old.end - oldStart));
  int caret = oldStart;
  // 2. Text around the caret the input method replaces (a correction).
  if (event.replacementLength() > 0 || event.replacementStart() != 0) {
    const int from = std::clamp(caret + int(event.replacementStart()), 0, v.length());
    const int to = std::clamp(from + int(event.replacementLength()), from, v.length());
    v.text.remove(from, to - from);
    caret = from;
  }
  // 3. The commit, then the new pre-edit after it.
  const QString commit = event.commitString();
  v.text.insert(caret, commit);
  caret += int(commit.size());
  const QString preedit = event.preeditString();
  v.text.insert(caret, preedit);
  v.composing = preedit.isEmpty() ? TextRange{} : TextRange{caret, caret + int(preedit.size())};
  int cursor = caret + int(preedit.size());
  std::optional<TextSelection> selection;
  for (const QInputMethodEvent::Attribute& a : event.attributes()) {
    if (a.type == QInputMethodEvent::Cursor && !preedit.isEmpty())
      cursor = caret + std::clamp(a.start, 0, int(preedit.size()));
    // A selection in the whole text (outside any pre-edit).
    if (a.type == QInputMethodEvent::Selection && preedit.isEmpty())
      selection = TextSelection{std::clamp(a.start, 0, v.length()), std::clamp(a.start + a.length, 0, v.length())};
  }
  v.selection = selection.value_or(TextSelection::collapsed(snapToGraphemeBoundary(v.text, cursor)));
  if (!preedit.isEmpty()) v.selection = TextSelection::collapsed(std::clamp(cursor, 0, v.length()));
  // A commit that ends a composition is an undo step of its own; one
  // without (a compose key's character) is typing.
  const TextEditKind kind =
      !commit.isEmpty() && !value().isComposing() ? TextEditKind::typing : TextEditKind::other;
  commitValue(std::move(v), kind, SelectionChangedCause::keyboard);
}

QVariant EditableTextState::inputMethodQuery(Qt::InputMethodQuery query) const {
  const EditableText::Props& p = widget().props;
  const TextEditingValue& v = value();
  const TextSelection sel = v.selection.clampedTo(v.length());
  // What surrounds the caret leaves the pre-edit out (the input method has it).
  QString surrounding = v.text;
  int cursor = sel.extentOffset, anchor = sel.baseOffset;
  if (v.isComposing()) {
    surrounding.remove(v.composing.start, v.composing.end - v.composing.start);
    cursor = anchor = v.composing.start;
  }
  auto globalRect = [this](TextPosition position) -> QVariant {
    const RenderEditable* r = renderEditable();
    if (!r || !r->hasSize()) return QRectF();
    const Rect local = r->caretRect(position);
    const Offset topLeft = r->localToGlobal({local.left, local.top});
    return QRectF(topLeft.dx, topLeft.dy, local.width(), local.height());
  };
  switch (query) {
    case Qt::ImEnabled: return !p.readOnly;
    case Qt::ImReadOnly: return p.readOnly;
    case Qt::ImCursorRectangle: return globalRect({sel.extentOffset, sel.affinity});
    case Qt::ImAnchorRectangle: return globalRect({sel.baseOffset});
    case Qt::ImFont: return QVariant::fromValue(widget().props.style.toQFont());
    case Qt::ImCursorPosition: return p.obscureText ? 0 : cursor;
    case Qt::ImAnchorPosition: return p.obscureText ? 0 : anchor;
    case Qt::ImAbsolutePosition: return p.obscureText ? 0 : cursor;
    case Qt::ImSurroundingText: return p.obscureText ? QString() : surrounding;
    case Qt::ImCurrentSelection: return p.obscureText ? QString() : v.selectedText();
    case Qt::ImTextBeforeCursor: return p.obscureText ? QString() : surrounding.left(cursor);
    case Qt::ImTextAfterCursor: return p.obscureText ? QString() : surrounding.mid(cursor);
    case Qt::ImMaximumTextLength: return p.maxLength ? QVariant(*p.maxLength) : QVariant();
    case Qt::ImHints: {
      Qt::InputMethodHints hints = Qt::ImhNone;
      if (p.obscureText) hints |= Qt::ImhHiddenText | Qt::ImhSensitiveData | Qt::ImhNoPredictiveText;
      if (isMultiline()) hints |= Qt::ImhMultiLine;
      switch (p.keyboardType) {
        case TextInputType::number: hints |= Qt::ImhFormattedNumbersOnly; break;
        case TextInputType::phone: hints |= Qt::ImhDialableCharactersOnly; break;
        case TextInputType::email: hints |= Qt::ImhEmailCharactersOnly; break;
        case TextInputType::url: hints |= Qt::ImhUrlCharactersOnly; break;
        case TextInputType::visiblePassword: hints |= Qt::ImhSensitiveData | Qt::ImhNoPredictiveText; break;
        default: break;
      }
      if (p.textCapitalization == TextCapitalization::none) hints |= Qt::ImhNoAutoUppercase;
      if (p.textCapitalization == TextCapitalization::characters) hints |= Qt::ImhUppercaseOnly;
      return hints.toInt();
    }
    case Qt::ImEnterKeyType: {
      switch (inputAction()) {
        case TextInputAction::done: return int(Qt::EnterKeyDone);
        case TextInputAction::go: return int(Qt::EnterKeyGo);
        case TextInputAction::search: return int(Qt::EnterKeySearch);
        case TextInputAction::send: return int(Qt::EnterKeySend);
        case TextInputAction::next: return int(Qt::EnterKeyNext);
        case TextInputAction::previous: return int(Qt::EnterKeyPrevious);
        case TextInputAction::newline: return int(Qt::EnterKeyReturn);
        case TextInputAction::none: return int(Qt::EnterKeyDefault);
      }
      return int(Qt::EnterKeyDefault);
    }
    default: return {};
  }
}

}  // namespace ui
