// One node of the semantics tree: what a container (or an annotated object
// that could not join its container) says, where it is, and its child
// nodes in paint order. Nodes belong to the SemanticsOwner; their ids stay
// the same for as long as the object that heads them is attached.
// Next: semantics_owner.h.
#pragma once

#include "ui/foundation/geometry.h"
#include "ui/foundation/matrix4.h"
#include "ui/rendering/forward.h"
#include "ui/semantics/semantics_data.h"

#include <string>
#include <vector>

namespace ui {

class SemanticsNode {
 public:
  explicit SemanticsNode(int id, const RenderObject& renderObject) : id_(id), renderObject_(&renderObject) {}
  SemanticsNode(const SemanticsNode&) = delete;
  SemanticsNode& operator=(const SemanticsNode&) = delete;

  int id() const { return id_; }
  const SemanticsData& data() const { return data_; }
  const std::string& label() const { return data_.label; }
  bool hasFlag(SemanticsFlag flag) const { return data_.flags.has(flag); }
  bool hasAction(SemanticsAction action) const { return data_.hasAction(action); }
  // Runs the action as if assistive technology asked for it; false when this
  // node does not offer it.
  bool performAction(SemanticsAction action, const SemanticsActionArgs& args = {}) const {
    return data_.perform(action, args);
  }

  // The node's area in its own coordinates, and the map from them to its
  // parent node's (the root's are logical view pixels).
  const Rect& rect() const { return rect_; }
  const Matrix4& transform() const { return transform_; }
  // The map from this node's coordinates to the root node's.
  Matrix4 transformToRoot() const;
  // The node's area in root (view) coordinates.
  Rect rootRect() const { return transformToRoot().mapRect(rect_); }

  SemanticsNode* parent() const { return parent_; }
  const std::vector<SemanticsNode*>& children() const { return children_; }
  // The render object that heads this node (for the owner and diagnostics).
  const RenderObject& renderObject() const { return *renderObject_; }

  // An indented outline of this subtree, one node a line: id, flags, label,
  // value, actions (for diagnostics and tests).
  std::string toTreeString() const;

 private:
  friend class SemanticsOwner;

  int id_;
  const RenderObject* renderObject_;
  SemanticsData data_;
  Rect rect_;
  Matrix4 transform_;
  SemanticsNode* parent_ = nullptr;
  std::vector<SemanticsNode*> children_;
  // How the node was made, to tell when a change of its object's
  // configuration reaches its parent node.
  bool madeByContainer_ = false;
  bool merging_ = false;
  bool blocking_ = false;
  // Descendant objects whose data joined this node: their handlers live here.
  std::vector<const RenderObject*> absorbed_;
};

}  // namespace ui
