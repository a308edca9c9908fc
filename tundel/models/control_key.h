// Control keys: what a control's "key" property asks its widget to be keyed
// by. A value key keeps a widget's state while the value stays; a scroll key
// also lets the scrollable controls scroll that widget into view. Read next:
// tundel/widgets/control_widget.h (how a key becomes a widget key).
#pragma once

#include "tundel/protocol/value.h"

#include <cstdint>
#include <optional>
#include <string>

namespace tundel {

class ControlKey {
 public:
  enum class Kind { value, scroll };

  ControlKey(Kind kind, Value value) : kind_(kind), value_(std::move(value)) {}
  Kind kind() const { return kind_; }
  const Value& value() const { return value_; }
  // Same kind and equal values.
  friend bool operator==(const ControlKey& a, const ControlKey& b) {
    return a.kind_ == b.kind_ && a.value_ == b.value_;
  }
  size_t hash() const;
  // The value's text form; scroll keys are registered in the session by it.
  std::string toString() const;

 private:
  Kind kind_;
  Value value_;
};

inline ControlKey controlValueKey(Value value) { return ControlKey(ControlKey::Kind::value, std::move(value)); }
inline ControlKey controlScrollKey(Value value) { return ControlKey(ControlKey::Kind::scroll, std::move(value)); }
// The key of a child built in a list: its control id.
inline ControlKey controlIdKey(int64_t id) { return controlValueKey(Value(id)); }

// Null gives no key; {"_type": "value"|"scroll", "value": v} the key of that
// kind; any other value a value key of itself. Throws DecodeError
// "Unknown key type: <type>" for a map of another "_type".
std::optional<ControlKey> parseKey(const Value& value);

}  // namespace tundel
