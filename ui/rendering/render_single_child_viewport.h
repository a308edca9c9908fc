// The viewport of a single-child scroll view: lays its child out unbounded
// along the axis, reports the scrollable range to its ViewportOffset and
// paints the child shifted by the offset, clipped to itself. Scrolling only
// repaints. Widget: ui/widgets/scrolling/single_child_scroll_view.h.
#pragma once

#include "ui/rendering/axis_direction.h"
#include "ui/rendering/clip.h"
#include "ui/rendering/render_abstract_viewport.h"
#include "ui/rendering/render_box.h"
#include "ui/rendering/viewport_offset.h"

#include <memory>

namespace ui {

class RenderSingleChildViewport final : public RenderSingleChildBox, public RenderAbstractViewport {
 public:
  RenderSingleChildViewport(AxisDirection direction, std::shared_ptr<ViewportOffset> offset, Clip clip);
  void setAxisDirection(AxisDirection direction);
  void setOffset(std::shared_ptr<ViewportOffset> offset);
  void setClipBehavior(Clip clip);
  AxisDirection axisDirection() const { return direction_; }
  Axis axis() const { return axisOf(direction_); }

  void paint(PaintingContext& context, Offset offset) override;
  double offsetToReveal(const RenderObject& target, double alignment, std::optional<Rect> rect) const override;

 protected:
  void performLayout() override;
  double computeMinIntrinsicWidth(double height) override;
  double computeMaxIntrinsicWidth(double height) override;
  double computeMinIntrinsicHeight(double width) override;
  double computeMaxIntrinsicHeight(double width) override;

 private:
  void subscribe();
  // Where the child sits for the current pixels.
  Offset paintOffset() const;
  void placeChild();

  AxisDirection direction_;
  std::shared_ptr<ViewportOffset> offset_;
  ListenerSubscription subscription_;
  Clip clip_;
};

}  // namespace ui
