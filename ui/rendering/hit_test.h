// Hit testing: the path of render objects under a point, front-most first,
// each with the transform from global to its local coordinates. Boxes walk
// their children in reverse paint order and descend through offsets,
// transforms and clips. Next: render_box.h (hitTest), later the pointer router.
#pragma once

#include "ui/foundation/geometry.h"
#include "ui/foundation/matrix4.h"
#include "ui/rendering/forward.h"

#include <functional>
#include <vector>

namespace ui {

struct HitTestEntry {
  RenderObject* target = nullptr;
  Offset localPosition = {};
  Matrix4 transform = {};  // global -> local
};

class HitTestResult {
 public:
  HitTestResult();
  const std::vector<HitTestEntry>& path() const { return path_; }
  // Appends `target` with the current global-to-local transform.
  void add(RenderObject& target, Offset localPosition);

  // Runs `hit` with the position shifted into a child painted at `offset`.
  bool addWithPaintOffset(Offset offset, Offset position, const std::function<bool(HitTestResult&, Offset)>& hit);
  // Runs `hit` with the position mapped through the inverse of `transform`
  // (child space -> parent space). A singular transform hits nothing.
  bool addWithPaintTransform(const Matrix4& transform, Offset position,
                             const std::function<bool(HitTestResult&, Offset)>& hit);

 private:
  std::vector<HitTestEntry> path_;
  std::vector<Matrix4> transforms_;  // stack; back() maps global -> current local
};

}  // namespace ui
