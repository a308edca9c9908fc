// Hardware key events: down, repeat and up of a logical key (Qt's key codes,
// plus left/right forms of the modifiers), the text typed, and the modifier
// state. `keyLabel` gives the readable label ("A", "Enter", "Arrow Up").
// Next: focus_manager.h (where key events go).
#pragma once

#include "ui/scheduler/clock.h"

#include <cstdint>
#include <set>
#include <string>

namespace ui {

// A logical key: a Qt::Key value, or one of the sided modifier ids below.
struct LogicalKey {
  int64_t id = 0;

  // Sided modifiers (Qt reports only Key_Shift etc.; hosts tell the sides
  // apart by the native key).
  static constexpr int64_t kSidedBase = int64_t(1) << 32;
  static constexpr LogicalKey shiftLeft() { return {kSidedBase + 1}; }
  static constexpr LogicalKey shiftRight() { return {kSidedBase + 2}; }
  static constexpr LogicalKey controlLeft() { return {kSidedBase + 3}; }
  static constexpr LogicalKey controlRight() { return {kSidedBase + 4}; }
  static constexpr LogicalKey altLeft() { return {kSidedBase + 5}; }
  static constexpr LogicalKey altRight() { return {kSidedBase + 6}; }
  static constexpr LogicalKey metaLeft() { return {kSidedBase + 7}; }
  static constexpr LogicalKey metaRight() { return {kSidedBase + 8}; }

  // Common keys by their Qt codes.
  static LogicalKey enter();
  static LogicalKey numpadEnter();
  static LogicalKey space();
  static LogicalKey escape();
  static LogicalKey tab();
  static LogicalKey backtab();
  static LogicalKey backspace();
  static LogicalKey arrowUp();
  static LogicalKey arrowDown();
  static LogicalKey arrowLeft();
  static LogicalKey arrowRight();
  // A letter or digit key by its character ('a' and 'A' are the same key).
  static LogicalKey character(char c);

  // The generic modifier this key belongs to: shiftLeft -> Key_Shift.
  LogicalKey synonym() const;
  bool isModifier() const;
  friend constexpr bool operator==(LogicalKey, LogicalKey) = default;
  friend constexpr auto operator<=>(LogicalKey, LogicalKey) = default;
};

// The readable label of a key: "A", "1", "Enter", "Arrow Up", "Escape",
// "Shift Left", "F5", " " for the space bar; "" when unknown.
std::string keyLabel(LogicalKey key);

enum class KeyEventType { down, repeat, up };

struct KeyModifiers {
  bool shift = false;
  bool control = false;
  bool alt = false;
  bool meta = false;
  friend constexpr bool operator==(const KeyModifiers&, const KeyModifiers&) = default;
};

struct KeyEvent {
  KeyEventType type = KeyEventType::down;
  LogicalKey logicalKey = {};
  // Text the key produced (down and repeat), "" for none.
  std::string character = {};
  // Modifier state including this event's own effect.
  KeyModifiers modifiers = {};
  Duration timeStamp{0};
};

// The keys held down right now, updated from every key event.
class HardwareKeyboard {
 public:
  void handle(const KeyEvent& event);
  bool isPressed(LogicalKey key) const { return pressed_.count(key) != 0; }
  const std::set<LogicalKey>& pressedKeys() const { return pressed_; }
  const KeyModifiers& modifiers() const { return modifiers_; }
  bool isShiftPressed() const { return modifiers_.shift; }
  bool isControlPressed() const { return modifiers_.control; }
  bool isAltPressed() const { return modifiers_.alt; }
  bool isMetaPressed() const { return modifiers_.meta; }
  // Forget everything (the window lost focus: ups will not arrive).
  void clear();

 private:
  std::set<LogicalKey> pressed_;
  KeyModifiers modifiers_;
};

}  // namespace ui
