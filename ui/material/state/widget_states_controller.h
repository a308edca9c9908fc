// The live interaction states of one component (hovered, focused, pressed,
// disabled, selected...), shared between the ink well that detects them and
// the component that resolves its style against them. Listeners hear each
// change once.
#pragma once

#include "ui/foundation/change_notifier.h"
#include "ui/foundation/widget_state.h"

namespace ui::material {

class WidgetStatesController : public ChangeNotifier {
 public:
  explicit WidgetStatesController(WidgetStates initial = {}) : states_(initial) {}

  WidgetStates states() const { return states_; }
  // Adds or removes `state`; notifies only when the set changes.
  void update(WidgetState state, bool active) {
    const WidgetStates before = states_;
    if (active) states_.add(state);
    else states_.remove(state);
    if (!(before == states_)) notifyListeners();
  }

 private:
  WidgetStates states_;
};

}  // namespace ui::material
