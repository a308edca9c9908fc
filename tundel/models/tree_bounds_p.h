// The depth bounds of the control tree: how deep a value would reach once
// stored, checked before a patch or update stores it, so that the tree stays
// within ProtocolLimits. Internal to tundel/models. Read next:
// tundel/protocol/protocol_limits.h.
#pragma once

#include "tundel/models/control.h"

#include <string>

namespace tundel::detail {

// Empty when `value`, stored in a container `nesting` levels deep in
// `owner`'s properties (the properties map itself is level 1), keeps both
// the control depth and the nesting within the limits; otherwise what it
// would exceed. `value` may hold wire maps ("_c") or built controls.
std::string depthExcess(const Control& owner, size_t nesting, const Value& value);

}  // namespace tundel::detail
