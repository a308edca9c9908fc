// Transform: paints its child through a 4x4 matrix with an origin or
// alignment. Render object: ui/rendering/render_transform.h.
#pragma once

#include "ui/foundation/alignment.h"
#include "ui/framework/single_child_render_object_widget.h"

namespace ui {

class Transform final : public SingleChildRenderObjectWidget {
 public:
  struct Props {
    Matrix4 transform = {};
    std::optional<Offset> origin = {};
    std::optional<AlignmentGeometry> alignment = {};
    bool transformHitTests = true;
    WidgetRef child = {};
    Key key = {};
  };
  // Rotation by `radians` about the centre.
  static std::shared_ptr<const Transform> rotate(double radians, WidgetRef child);
  // Scale about the centre.
  static std::shared_ptr<const Transform> scale(double sx, double sy, WidgetRef child);
  static std::shared_ptr<const Transform> translate(Offset offset, WidgetRef child);
  explicit Transform(Props p) : SingleChildRenderObjectWidget(p.key), props(std::move(p)) {}
  const WidgetRef& childWidget() const override { return props.child; }
  std::unique_ptr<RenderObject> createRenderObject(BuildContext& context) const override;
  void updateRenderObject(BuildContext& context, RenderObject& renderObject) const override;
  const Props props;
};

}  // namespace ui
