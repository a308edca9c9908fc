// Where a view or pagelet puts its floating action button: one of the
// scaffold's named locations ("endFloat", "center_docked"... in any letter
// case, underscores ignored) or a fixed offset of the button's top-left
// corner. Read next: ui/material/components/floating_action_button_location.h.
#pragma once

#include "ui/foundation/geometry.h"
#include "ui/material/components/floating_action_button_location.h"

#include <optional>

namespace tundel {

class Value;

struct FloatingActionButtonPlacement {
  ui::material::FloatingActionButtonLocation location = ui::material::FloatingActionButtonLocation::endFloat;
  std::optional<ui::Offset> offset = {};  // when set, it wins over the location
  friend bool operator==(const FloatingActionButtonPlacement&, const FloatingActionButtonPlacement&) = default;
};

// An offset (a map "x", "y" or a list of two numbers) gives a fixed place;
// a known name its location; anything else, null included, endFloat.
FloatingActionButtonPlacement parseFloatingActionButtonLocation(const Value& value);

}  // namespace tundel
