// How scrollables in a subtree behave by default: which pointer kinds may
// drag them (on the desktop a mouse selects, it does not drag), whether
// they show scrollbars on their own, and their default physics.
// ScrollConfiguration (scroll_configuration.h) hands it down.
#pragma once

#include "ui/input/pointer_event.h"
#include "ui/widgets/scrolling/scroll_physics.h"

#include <set>

namespace ui {

struct ScrollBehavior {
  bool scrollbars = true;
  std::set<PointerDeviceKind> dragDevices = {PointerDeviceKind::touch, PointerDeviceKind::stylus,
                                             PointerDeviceKind::invertedStylus, PointerDeviceKind::trackpad,
                                             PointerDeviceKind::unknown};
  // Null means clamping physics.
  ScrollPhysicsRef physics = {};
  bool operator==(const ScrollBehavior&) const = default;
};

}  // namespace ui
