// Transform (4x4 matrix with origin/alignment), RotatedBox (quarter turns),
// FractionalTranslation and FittedBox. Render objects:
// ui/rendering/render_transform.h.
#pragma once

#include "ui/rendering/render_transform.h"
#include "ui/widgets/render_object_element.h"

namespace ui {

// Hands its matrix to a RenderTransform together with origin, alignment, the ambient text
// direction and transformHitTests.
class Transform final : public SingleChildRenderObjectWidget {
 public:
  struct Props {
    Matrix4 transform = {};
    // Both are optional: rotate and scale set only alignment, and translate sets neither.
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
  // Translation by offset; unlike rotate and scale it sets no alignment.
  static std::shared_ptr<const Transform> translate(Offset offset, WidgetRef child);
  explicit Transform(Props p) : SingleChildRenderObjectWidget(p.key), props(std::move(p)) {}
  const WidgetRef& childWidget() const override { return props.child; }
  std::unique_ptr<RenderObject> createRenderObject(BuildContext& context) const override;
  void updateRenderObject(BuildContext& context, RenderObject& renderObject) const override;
  // Const, so changed props need a new widget; updateRenderObject then copies them into the
  // existing render object.
  const Props props;
};

// Rotates its child by whole quarter turns, which is the only setting given to RenderRotatedBox.
class RotatedBox final : public SingleChildRenderObjectWidget {
 public:
  struct Props {
    // Passed to RenderRotatedBox unchanged on create and on each update, negative values included.
    int quarterTurns = 0;
    WidgetRef child = {};
    Key key = {};
  };
  explicit RotatedBox(Props p) : SingleChildRenderObjectWidget(p.key), props(std::move(p)) {}
  const WidgetRef& childWidget() const override { return props.child; }
  std::unique_ptr<RenderObject> createRenderObject(BuildContext& context) const override;
  void updateRenderObject(BuildContext& context, RenderObject& renderObject) const override;
  const Props props;
};

// Shifts its child by translation; it ignores the context, so text direction has no effect on it.
class FractionalTranslation final : public SingleChildRenderObjectWidget {
 public:
  struct Props {
    Offset translation = {};
    bool transformHitTests = true;
    WidgetRef child = {};
    Key key = {};
  };
  explicit FractionalTranslation(Props p) : SingleChildRenderObjectWidget(p.key), props(std::move(p)) {}
  const WidgetRef& childWidget() const override { return props.child; }
  std::unique_ptr<RenderObject> createRenderObject(BuildContext& context) const override;
  void updateRenderObject(BuildContext& context, RenderObject& renderObject) const override;
  const Props props;
};

// Fits its child by fit and alignment, clipping as clipBehavior says; like Transform it reads the
// text direction from the context.
class FittedBox final : public SingleChildRenderObjectWidget {
 public:
  struct Props {
    // The defaults are a contain fit, centre alignment and no clipping.
    BoxFit fit = BoxFit::contain;
    AlignmentGeometry alignment = Alignment::center();
    Clip clipBehavior = Clip::none;
    WidgetRef child = {};
    Key key = {};
  };
  explicit FittedBox(Props p) : SingleChildRenderObjectWidget(p.key), props(std::move(p)) {}
  const WidgetRef& childWidget() const override { return props.child; }
  std::unique_ptr<RenderObject> createRenderObject(BuildContext& context) const override;
  void updateRenderObject(BuildContext& context, RenderObject& renderObject) const override;
  const Props props;
};

}  // namespace ui
