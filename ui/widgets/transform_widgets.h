// Transform (4x4 matrix with origin/alignment), RotatedBox (quarter turns),
// FractionalTranslation and FittedBox. Render objects:
// ui/rendering/render_transform.h.
#pragma once

#include "ui/rendering/render_transform.h"
#include "ui/widgets/render_object_element.h"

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
  UI_SINGLE_CHILD_WIDGET(Transform);
};

class RotatedBox final : public SingleChildRenderObjectWidget {
 public:
  struct Props {
    int quarterTurns = 0;
    WidgetRef child = {};
    Key key = {};
  };
  UI_SINGLE_CHILD_WIDGET(RotatedBox);
};

class FractionalTranslation final : public SingleChildRenderObjectWidget {
 public:
  struct Props {
    Offset translation = {};
    bool transformHitTests = true;
    WidgetRef child = {};
    Key key = {};
  };
  UI_SINGLE_CHILD_WIDGET(FractionalTranslation);
};

class FittedBox final : public SingleChildRenderObjectWidget {
 public:
  struct Props {
    BoxFit fit = BoxFit::contain;
    AlignmentGeometry alignment = Alignment::center();
    Clip clipBehavior = Clip::none;
    WidgetRef child = {};
    Key key = {};
  };
  UI_SINGLE_CHILD_WIDGET(FittedBox);
};

}  // namespace ui
