// Decoded state maps as the toolkit's state properties, which component
// themes and styles hold. Read next: tundel/utils/widget_state.h.
#pragma once

#include "tundel/utils/widget_state.h"
#include "ui/foundation/widget_state_property.h"

namespace tundel {

// A plain value becomes a constant (constants compare by value, so decoding
// the same map twice gives equal themes and rebuilds nothing); a state map
// resolves through its entries.
template <class T>
ui::WidgetStateProperty<T> toStateProperty(const WidgetStateProperty<T>& property) {
  const auto& entries = property.entries();
  if (entries.size() == 1 && entries.front().key == "default" && entries.front().value)
    return ui::WidgetStateProperty<T>::all(*entries.front().value);
  return ui::WidgetStateProperty<T>([property](ui::WidgetStates states) { return property.resolve(states); });
}

template <class T>
ui::WidgetStateProperty<T> toStateProperty(const std::optional<WidgetStateProperty<T>>& property) {
  return property ? toStateProperty(*property) : ui::WidgetStateProperty<T>();
}

}  // namespace tundel
