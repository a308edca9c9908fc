// Stack: non-positioned children aligned inside (sized by `fit`), positioned
// children placed by any of left/top/right/bottom/width/height; the stack
// sizes to its largest non-positioned child. Widgets: ui/widgets/layout/stack.h.
#pragma once

#include "ui/foundation/alignment.h"
#include "ui/rendering/clip.h"
#include "ui/rendering/render_box.h"

#include <optional>

namespace ui {

// Chooses the constraints given to non-positioned children: loose loosens the incoming
// constraints, expand makes them tight at the largest size, and passthrough forwards them as they
// are.
enum class StackFit { loose, expand, passthrough };

class StackParentData final : public ContainerBoxParentData {
 public:
  // Unset fields mean no constraint on that side or dimension.
  std::optional<double> left, top, right, bottom, width, height;
  // Setting any single field makes a child positioned. One with only height set is laid out at
  // that height, while its x position still comes from alignment.
  bool isPositioned() const { return left || top || right || bottom || width || height; }
};

class RenderStack final : public RenderContainerBox {
 public:
  // Every field except clipBehavior affects layout; see setConfig.
  struct Config {
    AlignmentGeometry alignment = AlignmentDirectional::topStart();
    TextDirection textDirection = TextDirection::ltr;
    StackFit fit = StackFit::loose;
    Clip clipBehavior = Clip::hardEdge;
    bool operator==(const Config&) const = default;
  };
  explicit RenderStack(Config config) : config_(config) {}
  void setConfig(const Config& config);
  void setupParentData(RenderObject& child) override;
  void paint(PaintingContext& context, Offset offset) override;
  // Reflects the most recent layout only.
  bool hasOverflow() const { return overflow_; }

 protected:
  void performLayout() override;
  bool hitTestChildren(HitTestResult& result, Offset position) override {
    return defaultHitTestChildren(result, position);
  }
  double computeMinIntrinsicWidth(double height) override;
  double computeMaxIntrinsicWidth(double height) override;
  double computeMinIntrinsicHeight(double width) override;
  double computeMaxIntrinsicHeight(double width) override;
  std::optional<double> computeDistanceToActualBaseline(TextBaseline baseline) override {
    return defaultHighestBaseline(baseline);
  }

 private:
  template <typename Fn>
  double maxOverNonPositioned(Fn&& fn);
  Config config_;
  // Written by performLayout and read by paint to decide whether to clip.
  bool overflow_ = false;
};

}  // namespace ui
