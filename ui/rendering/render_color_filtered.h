// Applies a colour filter to everything its child paints, as one group (at
// composite time, in device pixels).
#pragma once

#include "ui/painting/color_filter.h"
#include "ui/rendering/render_box.h"

namespace ui {

class RenderColorFiltered final : public RenderSingleChildBox {
 public:
  explicit RenderColorFiltered(ColorFilter filter) : filter_(filter) {}
  // An equal filter repaints nothing.
  void setFilter(ColorFilter filter);
  const ColorFilter& filter() const { return filter_; }
  bool alwaysNeedsCompositing() const override { return !filter_.isNull(); }
  void paint(PaintingContext& context, Offset offset) override;

 private:
  ColorFilter filter_;
};

}  // namespace ui
