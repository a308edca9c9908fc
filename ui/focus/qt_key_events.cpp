#include "ui/focus/qt_key_events.h"

#include <QKeyEvent>

namespace ui {

namespace {

// X11 keysyms and Windows virtual keys of the sided modifiers.
LogicalKey sided(int key, quint32 native) {
  switch (native) {
    case 0xffe1:
    case 0xa0: return LogicalKey::shiftLeft();
    case 0xffe2:
    case 0xa1: return LogicalKey::shiftRight();
    case 0xffe3:
    case 0xa2: return LogicalKey::controlLeft();
    case 0xffe4:
    case 0xa3: return LogicalKey::controlRight();
    case 0xffe9:
    case 0xa4: return LogicalKey::altLeft();
    case 0xffea:
    case 0xa5: return LogicalKey::altRight();
    case 0xffeb:
    case 0x5b: return LogicalKey::metaLeft();
    case 0xffec:
    case 0x5c: return LogicalKey::metaRight();
    default: break;
  }
  switch (key) {
    case Qt::Key_Shift: return LogicalKey::shiftLeft();
    case Qt::Key_Control: return LogicalKey::controlLeft();
    case Qt::Key_Alt: return LogicalKey::altLeft();
    case Qt::Key_Meta: return LogicalKey::metaLeft();
    default: return LogicalKey{key};
  }
}

}  // namespace

std::optional<KeyEvent> keyEventFromQt(const QKeyEvent& e, Duration timeStamp) {
  // X11 and Wayland deliver a held key's repeats as release + press pairs;
  // the key is still down, so only the press (a repeat) counts.
  if (e.type() == QEvent::KeyRelease && e.isAutoRepeat()) return std::nullopt;
  KeyEvent out;
  out.timeStamp = timeStamp;
  const int key = e.key();
  if (key == 0 || key == Qt::Key_unknown) {
    if (e.text().isEmpty()) return std::nullopt;
    // A key Qt has no code for: named by the character it types.
    out.logicalKey = LogicalKey{int64_t(e.text().at(0).toUpper().unicode())};
  } else {
    out.logicalKey = sided(key, e.nativeVirtualKey());
  }
  out.type = e.type() == QEvent::KeyRelease ? KeyEventType::up
             : e.isAutoRepeat()             ? KeyEventType::repeat
                                            : KeyEventType::down;
  if (out.type != KeyEventType::up) {
    const QString text = e.text();
    // Control characters (Backspace, Enter...) are keys, not text.
    if (!text.isEmpty() && text.at(0).unicode() >= 0x20 && text.at(0).unicode() != 0x7f)
      out.character = text.toStdString();
  }
  const Qt::KeyboardModifiers m = e.modifiers();
  out.modifiers = {m.testFlag(Qt::ShiftModifier), m.testFlag(Qt::ControlModifier), m.testFlag(Qt::AltModifier),
                   m.testFlag(Qt::MetaModifier)};
  return out;
}

}  // namespace ui
