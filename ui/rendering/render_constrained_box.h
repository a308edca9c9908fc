// Single-child boxes that change the constraints their child sees: extra
// constraints (sized/constrained boxes), limits when unbounded, aspect
// ratio, intrinsic-size wrappers, fractions of the parent, overflow boxes
// and unconstrained boxes (which mark overflow in debug).
#pragma once

#include "ui/foundation/alignment.h"
#include "ui/rendering/render_box.h"

class QPainter;

namespace ui {

// Lays the child out under these constraints enforced into the incoming ones.
class RenderConstrainedBox final : public RenderSingleChildBox {
 public:
  explicit RenderConstrainedBox(BoxConstraints additional) : additional_(additional) {}
  void setAdditionalConstraints(const BoxConstraints& c);
  const BoxConstraints& additionalConstraints() const { return additional_; }

 protected:
  void performLayout() override;
  double computeMinIntrinsicWidth(double height) override;
  double computeMaxIntrinsicWidth(double height) override;
  double computeMinIntrinsicHeight(double width) override;
  double computeMaxIntrinsicHeight(double width) override;

 private:
  BoxConstraints additional_;
};

// Caps an unbounded side at a maximum (bounded sides pass through).
class RenderLimitedBox final : public RenderSingleChildBox {
 public:
  RenderLimitedBox(double maxWidth, double maxHeight) : maxWidth_(maxWidth), maxHeight_(maxHeight) {}
  void setLimits(double maxWidth, double maxHeight);

 protected:
  void performLayout() override;

 private:
  double maxWidth_;
  double maxHeight_;
};

// Sizes itself to width / height = ratio within the constraints.
class RenderAspectRatio final : public RenderSingleChildBox {
 public:
  explicit RenderAspectRatio(double ratio) : ratio_(ratio) {}
  void setAspectRatio(double ratio);
  // The size chosen for `constraints` (pure; exposed for tests).
  Size sizeFor(const BoxConstraints& constraints) const;

 protected:
  void performLayout() override;

 private:
  double ratio_;
};

// Sizes the child to its max intrinsic width (optionally rounded up to a step).
class RenderIntrinsicWidth final : public RenderSingleChildBox {
 public:
  RenderIntrinsicWidth(double stepWidth = 0, double stepHeight = 0) : stepWidth_(stepWidth), stepHeight_(stepHeight) {}
  void setSteps(double stepWidth, double stepHeight);

 protected:
  void performLayout() override;

 private:
  double stepWidth_;
  double stepHeight_;
};

// Sizes the child to its max intrinsic height.
class RenderIntrinsicHeight final : public RenderSingleChildBox {
 protected:
  void performLayout() override;
};

// A child sized to a fraction of the incoming maximum, aligned inside.
class RenderFractionallySizedBox final : public RenderSingleChildBox {
 public:
  RenderFractionallySizedBox(std::optional<double> widthFactor, std::optional<double> heightFactor,
                             Alignment alignment)
      : widthFactor_(widthFactor), heightFactor_(heightFactor), alignment_(alignment) {}
  void setFactors(std::optional<double> widthFactor, std::optional<double> heightFactor, Alignment alignment);

 protected:
  void performLayout() override;

 private:
  std::optional<double> widthFactor_;
  std::optional<double> heightFactor_;
  Alignment alignment_;
};

// Gives the child other constraints than its own (it may overflow), and
// sizes itself from the incoming constraints.
class RenderConstrainedOverflowBox final : public RenderSingleChildBox {
 public:
  struct Limits {
    std::optional<double> minWidth, maxWidth, minHeight, maxHeight;
  };
  RenderConstrainedOverflowBox(Limits limits, Alignment alignment) : limits_(limits), alignment_(alignment) {}
  void setLimits(Limits limits, Alignment alignment);

 protected:
  bool sizedByParent() const override { return true; }
  void performResize() override { setSize(constraints().biggest()); }
  void performLayout() override;

 private:
  Limits limits_;
  Alignment alignment_;
};

// Lets the child take its natural size on the unconstrained axes, then sizes
// itself to the child within the incoming constraints; overflow is clipped
// and marked with the striped overflow marker.
class RenderUnconstrainedBox final : public RenderSingleChildBox {
 public:
  RenderUnconstrainedBox(std::optional<Axis> constrainedAxis, Alignment alignment)
      : constrainedAxis_(constrainedAxis), alignment_(alignment) {}
  void setConfig(std::optional<Axis> constrainedAxis, Alignment alignment);
  bool hasOverflow() const { return overflow_; }
  void paint(PaintingContext& context, Offset offset) override;

 protected:
  void performLayout() override;

 private:
  std::optional<Axis> constrainedAxis_;
  Alignment alignment_;
  bool overflow_ = false;
};

// Paints the yellow/black striped marker along the overflowing edges of
// `container` when `content` extends beyond it (debug aid).
void paintOverflowIndicator(QPainter& painter, const Rect& container, const Rect& content);

}  // namespace ui
