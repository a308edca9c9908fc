// The patch format the backend uses to change a control's subtree: a list of
// [tree index, operation...]. The tree index numbers the nodes that the
// operations address; each node resolves to a PatchTarget. Applied by
// Control::applyPatch. Read next: control.h, control_patch.cpp.
#pragma once

#include "tundel/models/control.h"

#include <cstdint>
#include <cstddef>
#include <string>
#include <unordered_map>
#include <vector>

namespace tundel {

enum class OperationType : int { unknown = -1, replace = 0, add = 1, remove = 2, move = 3 };

// The operation for a wire code; any code but 0..3 is `unknown`.
OperationType operationTypeFromCode(int64_t code);

// Path of property names and list positions from the patched control to a node.
using PatchPath = std::vector<std::string>;

// A tree index [number, {key: node, ...}] as read: each node keeps its key
// and a link to its parent, so memory grows with the index's size and not
// with its depth times its breadth.
class PatchTreeIndex {
 public:
  // A node of fewer than 2 items, or whose second item is not a map, has no
  // children; a repeated number names the later node. Throws PatchError when
  // a node is not [integer, ...] or the index has more than
  // ProtocolLimits::maxPatchTreeNodes nodes.
  explicit PatchTreeIndex(const Value& index);

  bool contains(int64_t number) const { return byNumber_.contains(number); }
  // The keys from the patched control to the node; empty for the root or an
  // unknown number.
  PatchPath path(int64_t number) const;
  size_t nodeCount() const { return nodes_.size(); }

 private:
  struct Node {
    size_t parent;  // kNoParent for the root
    std::string key;
  };
  static constexpr size_t kNoParent = SIZE_MAX;

  std::vector<Node> nodes_;
  std::unordered_map<int64_t, size_t> byNumber_;
};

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
