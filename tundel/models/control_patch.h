// The patch format the backend uses to change a control's subtree: a list of
// [tree index, operation...]. The tree index numbers the nodes that the
// operations address; each node resolves to a PatchTarget. Applied by
// Control::applyPatch. Read next: control.h, control_patch.cpp.
#pragma once

#include "tundel/models/control.h"

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

namespace tundel {

enum class OperationType : int { unknown = -1, replace = 0, add = 1, remove = 2, move = 3 };

// The operation for a wire code; any code but 0..3 is `unknown`.
OperationType operationTypeFromCode(int64_t code);

// Path of property names and list positions from the patched control to a node.
using PatchPath = std::vector<std::string>;

// Reads a tree index [number, {key: node, ...}] into node number -> path. A
// node of fewer than 2 items, or whose second item is not a map, has no
// children. Throws PatchError when a node is not [integer, ...].
std::unordered_map<int64_t, PatchPath> readPatchTreeIndex(const Value& index);

// What a node resolves to: the container an operation edits (a control's
// properties, a plain map or a list; none when the node reached another kind
// of value) and the control that owns it, which is the one notified.
struct PatchTarget {
  ValueMap* map = nullptr;
  ValueList* list = nullptr;
  ControlRef owner;
  // The map is the owner's own properties, where "_i" and "_c" never go and
  // a "visible" change concerns the parent.
  bool isControlProperties = false;
  // Levels of lists and maps from the owner's properties (1) to the container.
  size_t nesting = 1;
};

}  // namespace tundel
