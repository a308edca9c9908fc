// Deep equality and hashing of values that descend into controls, for
// Control's own equality (Value's == compares controls by identity).
#pragma once

#include "tundel/protocol/value.h"

#include <cstddef>

namespace tundel {

// Maps key by key in order, lists item by item, controls by id, type and
// properties; everything else as Value's ==.
bool deepEquals(const Value& a, const Value& b);
// A hash consistent with deepEquals.
size_t deepHash(const Value& value);

}  // namespace tundel
