// Rows and columns: children laid out along a main axis, inflexible ones
// first at their natural size, then flexible ones sharing what is left by
// their flex factor (tight: fill the share, loose: at most the share).
// Alignment on both axes, baselines, spacing, RTL and upward columns.
// Overflow is clipped and marked. Widgets: ui/widgets/layout/flex.h.
#pragma once

#include "ui/foundation/text_direction.h"
#include "ui/rendering/clip.h"
#include "ui/rendering/render_box.h"

namespace ui {

enum class MainAxisAlignment { start, end, center, spaceBetween, spaceAround, spaceEvenly };
enum class MainAxisSize { min, max };
enum class CrossAxisAlignment { start, end, center, stretch, baseline };
enum class FlexFit { tight, loose };

class FlexParentData final : public ContainerBoxParentData {
 public:
  int flex = 0;  // 0: inflexible
  FlexFit fit = FlexFit::tight;
};

class RenderFlex final : public RenderContainerBox {
 public:
  struct Config {
    Axis direction = Axis::horizontal;
    MainAxisAlignment mainAxisAlignment = MainAxisAlignment::start;
    MainAxisSize mainAxisSize = MainAxisSize::max;
    CrossAxisAlignment crossAxisAlignment = CrossAxisAlignment::center;
    TextDirection textDirection = TextDirection::ltr;
    VerticalDirection verticalDirection = VerticalDirection::down;
    TextBaseline textBaseline = TextBaseline::alphabetic;
    double spacing = 0;
    Clip clipBehavior = Clip::none;
    bool operator==(const Config&) const = default;
  };
  explicit RenderFlex(Config config) : config_(config) {}
  void setConfig(const Config& config);
  const Config& config() const { return config_; }
  // How far the children overflow the main axis after layout (0 when they fit).
  double overflow() const { return overflow_; }

  void setupParentData(RenderObject& child) override;
  void paint(PaintingContext& context, Offset offset) override;

 protected:
  void performLayout() override;
  bool hitTestChildren(HitTestResult& result, Offset position) override {
    return defaultHitTestChildren(result, position);
  }
  double computeMinIntrinsicWidth(double height) override;
  double computeMaxIntrinsicWidth(double height) override;
  double computeMinIntrinsicHeight(double width) override;
  double computeMaxIntrinsicHeight(double width) override;
  std::optional<double> computeDistanceToActualBaseline(TextBaseline baseline) override;

 private:
  enum class Extent { min, max };
  double intrinsicSize(Axis sizingAxis, double extent, Extent which);
  double mainSize(const RenderBox& b) const;
  double crossSize(const RenderBox& b) const;
  Config config_;
  double overflow_ = 0;
};

}  // namespace ui
