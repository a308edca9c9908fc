// Wrap: children in runs along the main axis, a new run when the next child
// does not fit; alignment within runs, run alignment across them, spacing
// and run spacing, RTL and upward directions. Widget: ui/widgets/layout/wrap.h.
#pragma once

#include "ui/rendering/clip.h"
#include "ui/rendering/render_box.h"

namespace ui {

enum class WrapAlignment { start, end, center, spaceBetween, spaceAround, spaceEvenly };
enum class WrapCrossAlignment { start, end, center };

class RenderWrap final : public RenderContainerBox {
 public:
  struct Config {
    Axis direction = Axis::horizontal;
    WrapAlignment alignment = WrapAlignment::start;
    double spacing = 0;
    WrapAlignment runAlignment = WrapAlignment::start;
    double runSpacing = 0;
    WrapCrossAlignment crossAxisAlignment = WrapCrossAlignment::start;
    TextDirection textDirection = TextDirection::ltr;
    VerticalDirection verticalDirection = VerticalDirection::down;
    Clip clipBehavior = Clip::none;
    bool operator==(const Config&) const = default;
  };
  explicit RenderWrap(Config config) : config_(config) {}
  void setConfig(const Config& config);
  int runCount() const { return runs_; }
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

 private:
  Size layoutRuns(const BoxConstraints& constraints, bool place);
  Config config_;
  int runs_ = 0;
  bool overflow_ = false;
};

}  // namespace ui
