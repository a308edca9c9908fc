// The interaction states a component can be in (hovered, pressed, selected...)
// and a small set of them. Components resolve state-dependent colours, shapes
// and sizes against the states they are in.
#pragma once

#include <cstdint>
#include <initializer_list>

namespace ui {

enum class WidgetState : uint8_t { hovered, focused, pressed, dragged, selected, scrolledUnder, disabled, error };

class WidgetStates {
 public:
  constexpr WidgetStates() = default;
  constexpr WidgetStates(std::initializer_list<WidgetState> states) {
    for (WidgetState s : states) bits_ |= bit(s);
  }
  constexpr bool contains(WidgetState s) const { return bits_ & bit(s); }
  constexpr bool isEmpty() const { return bits_ == 0; }
  constexpr void add(WidgetState s) { bits_ |= bit(s); }
  constexpr void remove(WidgetState s) { bits_ &= uint16_t(~bit(s)); }
  friend constexpr bool operator==(WidgetStates, WidgetStates) = default;

 private:
  static constexpr uint16_t bit(WidgetState s) { return uint16_t(1u << unsigned(s)); }
  uint16_t bits_ = 0;
};

}  // namespace ui
