/*
 * Maps named keys to Qt key codes and codes back to readable labels, and keeps the set of held
 * keys. Sided modifiers sit above Qt's code range at kSidedBase + 1 to 8 in left/right pairs, so
 * synonym and keyLabel both work from the offset id - kSidedBase.
 */
#include "ui/focus/key_event.h"

#include <QKeySequence>

#include <cctype>

namespace ui {

LogicalKey LogicalKey::enter() { return {Qt::Key_Return}; }
LogicalKey LogicalKey::numpadEnter() { return {Qt::Key_Enter}; }
LogicalKey LogicalKey::space() { return {Qt::Key_Space}; }
LogicalKey LogicalKey::escape() { return {Qt::Key_Escape}; }
LogicalKey LogicalKey::tab() { return {Qt::Key_Tab}; }
LogicalKey LogicalKey::backtab() { return {Qt::Key_Backtab}; }
LogicalKey LogicalKey::backspace() { return {Qt::Key_Backspace}; }
LogicalKey LogicalKey::arrowUp() { return {Qt::Key_Up}; }
LogicalKey LogicalKey::arrowDown() { return {Qt::Key_Down}; }
LogicalKey LogicalKey::arrowLeft() { return {Qt::Key_Left}; }
LogicalKey LogicalKey::arrowRight() { return {Qt::Key_Right}; }
// Uppercasing makes 'a' and 'A' both 65, Qt's code for the A key; the unsigned char cast keeps
// toupper's argument in range for bytes above 127.
LogicalKey LogicalKey::character(char c) { return {std::toupper(static_cast<unsigned char>(c))}; }

LogicalKey LogicalKey::synonym() const {
  // Example: shiftRight is kSidedBase + 2, so the offset is 2 and the result Key_Shift; every Qt
  // key code lies below kSidedBase, giving a negative offset that falls to default.
  switch (id - kSidedBase) {
    case 1:
    case 2: return {Qt::Key_Shift};
    case 3:
    case 4: return {Qt::Key_Control};
    case 5:
    case 6: return {Qt::Key_Alt};
    case 7:
    case 8: return {Qt::Key_Meta};
    default: return *this;
  }
}

bool LogicalKey::isModifier() const {
  const int64_t g = synonym().id;
  // AltGr counts as a modifier too, though it has no sided form.
  return g == Qt::Key_Shift || g == Qt::Key_Control || g == Qt::Key_Alt || g == Qt::Key_Meta || g == Qt::Key_AltGr;
}

std::string keyLabel(LogicalKey key) {
  switch (key.id - LogicalKey::kSidedBase) {
    case 1: return "Shift Left";
    case 2: return "Shift Right";
    case 3: return "Control Left";
    case 4: return "Control Right";
    case 5: return "Alt Left";
    case 6: return "Alt Right";
    case 7: return "Meta Left";
    case 8: return "Meta Right";
    default: break;
  }
  // Ids outside int's range cannot be Qt codes and would not survive the int cast below.
  if (key.id < 0 || key.id > 0x7fffffff) return "";
  switch (int(key.id)) {
    case Qt::Key_Return: return "Enter";
    case Qt::Key_Enter: return "Numpad Enter";
    case Qt::Key_Space: return " ";
    case Qt::Key_Escape: return "Escape";
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return "Tab";
    case Qt::Key_Backspace: return "Backspace";
    case Qt::Key_Delete: return "Delete";
    case Qt::Key_Insert: return "Insert";
    case Qt::Key_Home: return "Home";
    case Qt::Key_End: return "End";
    case Qt::Key_PageUp: return "Page Up";
    case Qt::Key_PageDown: return "Page Down";
    case Qt::Key_Up: return "Arrow Up";
    case Qt::Key_Down: return "Arrow Down";
    case Qt::Key_Left: return "Arrow Left";
    case Qt::Key_Right: return "Arrow Right";
    case Qt::Key_Shift: return "Shift";
    case Qt::Key_Control: return "Control";
    case Qt::Key_Alt: return "Alt";
    case Qt::Key_AltGr: return "Alt Graph";
    case Qt::Key_Meta: return "Meta";
    case Qt::Key_CapsLock: return "Caps Lock";
    case Qt::Key_NumLock: return "Num Lock";
    case Qt::Key_ScrollLock: return "Scroll Lock";
    case Qt::Key_Print: return "Print Screen";
    case Qt::Key_Pause: return "Pause";
    case Qt::Key_Menu: return "Context Menu";
    default: break;
  }
  // Qt's F1 to F35 codes are consecutive, so Key_F5 gives 5 and the label F5.
  if (key.id >= Qt::Key_F1 && key.id <= Qt::Key_F35) return "F" + std::to_string(key.id - Qt::Key_F1 + 1);
  // Printable ASCII; the space bar never gets here because the switch above returns " ".
  if (key.id >= 0x20 && key.id < 0x7f) {
    return std::string(1, char(std::toupper(int(key.id))));
  }
  // Other printable keys: Qt's own name of the key.
  const QString name = QKeySequence(int(key.id)).toString(QKeySequence::PortableText);
  return name.toStdString();
}

void HardwareKeyboard::handle(const KeyEvent& event) {
  // A set, so repeats add nothing and a single up clears the key however many repeats came before.
  if (event.type == KeyEventType::up) pressed_.erase(event.logicalKey);
  else pressed_.insert(event.logicalKey);
  // Modifiers are copied whole from each event rather than derived from the pressed set.
  modifiers_ = event.modifiers;
}

void HardwareKeyboard::clear() {
  pressed_.clear();
  modifiers_ = {};
}

}  // namespace ui
