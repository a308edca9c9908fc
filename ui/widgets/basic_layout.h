// Single-child layout widgets: Padding, Align, Center, SizedBox,
// ConstrainedBox, LimitedBox, UnconstrainedBox, OverflowBox,
// FractionallySizedBox, AspectRatio, IntrinsicWidth/Height,
// CustomSingleChildLayout. Each maps 1:1 to a render object in
// ui/rendering/render_constrained_box.h or render_shifted_box.h.
#pragma once

#include "ui/foundation/alignment.h"
#include "ui/foundation/box_constraints.h"
#include "ui/foundation/edge_insets.h"
#include "ui/rendering/render_shifted_box.h"
#include "ui/widgets/render_object_element.h"

#include <optional>

namespace ui {

// Insets its child by `padding`, mapped to a RenderPadding that also gets the context's text
// direction.
class Padding final : public SingleChildRenderObjectWidget {
 public:
  struct Props {
    // May use direction-dependent sides, resolved with the Directionality found from the build
    // context.
    EdgeInsetsGeometry padding = {};
    WidgetRef child = {};
    Key key = {};
  };
  explicit Padding(Props p) : SingleChildRenderObjectWidget(p.key), props(std::move(p)) {}
  // The one child the element builds below this widget's render object; an empty ref means no
  // child.
  const WidgetRef& childWidget() const override { return props.child; }
  std::unique_ptr<RenderObject> createRenderObject(BuildContext& context) const override;
  void updateRenderObject(BuildContext& context, RenderObject& renderObject) const override;
  // Immutable: a change comes as a new widget whose props updateRenderObject copies into the
  // existing render object.
  const Props props;
};

// Positions its child inside itself by `alignment`, using a RenderPositionedBox configured with
// the two factors and the context's direction.
class Align final : public SingleChildRenderObjectWidget {
 public:
  struct Props {
    // Defaults to center; a directional alignment needs the context's text direction, which Align
    // supplies on create and update.
    AlignmentGeometry alignment = Alignment::center();
    // Left empty, the factor is forwarded empty; both factors go to the render object unchanged.
    std::optional<double> widthFactor = {};
    std::optional<double> heightFactor = {};
    WidgetRef child = {};
    Key key = {};
  };
  explicit Align(Props p) : SingleChildRenderObjectWidget(p.key), props(std::move(p)) {}
  const WidgetRef& childWidget() const override { return props.child; }
  std::unique_ptr<RenderObject> createRenderObject(BuildContext& context) const override;
  void updateRenderObject(BuildContext& context, RenderObject& renderObject) const override;
  const Props props;
};

// Align with the alignment fixed at Alignment::center() and a left-to-right direction; only the
// two factors are configurable.
class Center final : public SingleChildRenderObjectWidget {
 public:
  struct Props {
    std::optional<double> widthFactor = {};
    std::optional<double> heightFactor = {};
    WidgetRef child = {};
    Key key = {};
  };
  explicit Center(Props p) : SingleChildRenderObjectWidget(p.key), props(std::move(p)) {}
  const WidgetRef& childWidget() const override { return props.child; }
  std::unique_ptr<RenderObject> createRenderObject(BuildContext& context) const override;
  void updateRenderObject(BuildContext& context, RenderObject& renderObject) const override;
  const Props props;
};

// A box of a fixed width and/or height (unset sides follow the child).
class SizedBox final : public SingleChildRenderObjectWidget {
 public:
  struct Props {
    std::optional<double> width = {};
    std::optional<double> height = {};
    WidgetRef child = {};
    Key key = {};
  };
  // Both sides are kInfinity, so the tight constraints ask for the largest size allowed.
  static std::shared_ptr<const SizedBox> expand(WidgetRef child = {}) {
    return make<SizedBox>({.width = kInfinity, .height = kInfinity, .child = std::move(child)});
  }
  // Both sides are 0, a zero-size box that still holds `child`.
  static std::shared_ptr<const SizedBox> shrink(WidgetRef child = {}) {
    return make<SizedBox>({.width = 0.0, .height = 0.0, .child = std::move(child)});
  }
  // Sets width and height to the same d, e.g. square(24) gives tightFor(24, 24).
  static std::shared_ptr<const SizedBox> square(double d, WidgetRef child = {}) {
    return make<SizedBox>({.width = d, .height = d, .child = std::move(child)});
  }
  explicit SizedBox(Props p) : SingleChildRenderObjectWidget(p.key), props(std::move(p)) {}
  const WidgetRef& childWidget() const override { return props.child; }
  std::unique_ptr<RenderObject> createRenderObject(BuildContext& context) const override;
  void updateRenderObject(BuildContext& context, RenderObject& renderObject) const override;
  const Props props;
};

// Passes `constraints` to a RenderConstrainedBox as its additional constraints.
class ConstrainedBox final : public SingleChildRenderObjectWidget {
 public:
  struct Props {
    // Default-constructed BoxConstraints, forwarded without change.
    BoxConstraints constraints = {};
    WidgetRef child = {};
    Key key = {};
  };
  explicit ConstrainedBox(Props p) : SingleChildRenderObjectWidget(p.key), props(std::move(p)) {}
  const WidgetRef& childWidget() const override { return props.child; }
  std::unique_ptr<RenderObject> createRenderObject(BuildContext& context) const override;
  void updateRenderObject(BuildContext& context, RenderObject& renderObject) const override;
  const Props props;
};

// Hands maxWidth and maxHeight to a RenderLimitedBox through its constructor or setLimits.
class LimitedBox final : public SingleChildRenderObjectWidget {
 public:
  struct Props {
    // Defaults to kInfinity on both sides, so a box built without limits sets no finite cap.
    double maxWidth = kInfinity;
    double maxHeight = kInfinity;
    WidgetRef child = {};
    Key key = {};
  };
  explicit LimitedBox(Props p) : SingleChildRenderObjectWidget(p.key), props(std::move(p)) {}
  const WidgetRef& childWidget() const override { return props.child; }
  std::unique_ptr<RenderObject> createRenderObject(BuildContext& context) const override;
  void updateRenderObject(BuildContext& context, RenderObject& renderObject) const override;
  const Props props;
};

// Wraps its child in a RenderUnconstrainedBox configured with the optional axis and an alignment.
class UnconstrainedBox final : public SingleChildRenderObjectWidget {
 public:
  struct Props {
    // Empty by default; the value, set or not, goes straight to the render object.
    std::optional<Axis> constrainedAxis = {};
    // A plain Alignment, not an AlignmentGeometry, so no text direction is needed and the context
    // is not read.
    Alignment alignment = Alignment::center();
    WidgetRef child = {};
    Key key = {};
  };
  explicit UnconstrainedBox(Props p) : SingleChildRenderObjectWidget(p.key), props(std::move(p)) {}
  const WidgetRef& childWidget() const override { return props.child; }
  std::unique_ptr<RenderObject> createRenderObject(BuildContext& context) const override;
  void updateRenderObject(BuildContext& context, RenderObject& renderObject) const override;
  const Props props;
};

// Gives the child a RenderConstrainedOverflowBox whose limits come from the four optional fields
// below.
class OverflowBox final : public SingleChildRenderObjectWidget {
 public:
  struct Props {
    // Each limit is optional; an empty one is passed on empty inside Limits.
    std::optional<double> minWidth = {};
    std::optional<double> maxWidth = {};
    std::optional<double> minHeight = {};
    std::optional<double> maxHeight = {};
    Alignment alignment = Alignment::center();
    WidgetRef child = {};
    Key key = {};
  };
  explicit OverflowBox(Props p) : SingleChildRenderObjectWidget(p.key), props(std::move(p)) {}
  const WidgetRef& childWidget() const override { return props.child; }
  std::unique_ptr<RenderObject> createRenderObject(BuildContext& context) const override;
  void updateRenderObject(BuildContext& context, RenderObject& renderObject) const override;
  const Props props;
};

// Maps to a RenderFractionallySizedBox with both optional factors and an alignment, set again
// together on update.
class FractionallySizedBox final : public SingleChildRenderObjectWidget {
 public:
  struct Props {
    std::optional<double> widthFactor = {};
    std::optional<double> heightFactor = {};
    Alignment alignment = Alignment::center();
    WidgetRef child = {};
    Key key = {};
  };
  explicit FractionallySizedBox(Props p) : SingleChildRenderObjectWidget(p.key), props(std::move(p)) {}
  const WidgetRef& childWidget() const override { return props.child; }
  std::unique_ptr<RenderObject> createRenderObject(BuildContext& context) const override;
  void updateRenderObject(BuildContext& context, RenderObject& renderObject) const override;
  const Props props;
};

// Forwards one ratio to a RenderAspectRatio, defaulting to 1.0.
class AspectRatio final : public SingleChildRenderObjectWidget {
 public:
  struct Props {
    double aspectRatio = 1.0;
    WidgetRef child = {};
    Key key = {};
  };
  explicit AspectRatio(Props p) : SingleChildRenderObjectWidget(p.key), props(std::move(p)) {}
  const WidgetRef& childWidget() const override { return props.child; }
  std::unique_ptr<RenderObject> createRenderObject(BuildContext& context) const override;
  void updateRenderObject(BuildContext& context, RenderObject& renderObject) const override;
  const Props props;
};

// Maps to a RenderIntrinsicWidth with two step sizes, both 0 by default.
class IntrinsicWidth final : public SingleChildRenderObjectWidget {
 public:
  struct Props {
    double stepWidth = 0;
    double stepHeight = 0;
    WidgetRef child = {};
    Key key = {};
  };
  explicit IntrinsicWidth(Props p) : SingleChildRenderObjectWidget(p.key), props(std::move(p)) {}
  const WidgetRef& childWidget() const override { return props.child; }
  std::unique_ptr<RenderObject> createRenderObject(BuildContext& context) const override;
  void updateRenderObject(BuildContext& context, RenderObject& renderObject) const override;
  const Props props;
};

// Has no settings of its own beyond child and key, so its update does nothing.
class IntrinsicHeight final : public SingleChildRenderObjectWidget {
 public:
  struct Props {
    WidgetRef child = {};
    Key key = {};
  };
  explicit IntrinsicHeight(Props p) : SingleChildRenderObjectWidget(p.key), props(std::move(p)) {}
  const WidgetRef& childWidget() const override { return props.child; }
  std::unique_ptr<RenderObject> createRenderObject(BuildContext& context) const override;
  void updateRenderObject(BuildContext& context, RenderObject& renderObject) const override;
  const Props props;
};

// Lays out its child through a user-supplied SingleChildLayoutDelegate held by a
// RenderCustomSingleChildLayoutBox.
class CustomSingleChildLayout final : public SingleChildRenderObjectWidget {
 public:
  struct Props {
    // Handed to the render object on create and again on every update.
    SingleChildLayoutDelegate delegate = {};
    WidgetRef child = {};
    Key key = {};
  };
  explicit CustomSingleChildLayout(Props p) : SingleChildRenderObjectWidget(p.key), props(std::move(p)) {}
  const WidgetRef& childWidget() const override { return props.child; }
  std::unique_ptr<RenderObject> createRenderObject(BuildContext& context) const override;
  void updateRenderObject(BuildContext& context, RenderObject& renderObject) const override;
  const Props props;
};

}  // namespace ui
