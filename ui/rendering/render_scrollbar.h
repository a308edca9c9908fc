// Paints a scrollbar over its child: an optional track along one edge and
// a rounded thumb whose length and place show the visible part of the
// content. The geometry is a pure function, shared with the widget that
// drags the thumb (ui/widgets/scrolling/scrollbar.h).
#pragma once

#include "ui/foundation/color.h"
#include "ui/foundation/widget_options.h"
#include "ui/rendering/axis_direction.h"
#include "ui/rendering/render_box.h"

#include <optional>

namespace ui {

// Where the scroll offset stands: what the scrollbar needs of the metrics.
struct ScrollbarExtents {
  double minScrollExtent = 0;
  double maxScrollExtent = 0;
  double pixels = 0;
  double viewportDimension = 0;
  AxisDirection axisDirection = AxisDirection::down;
  bool operator==(const ScrollbarExtents&) const = default;
};

struct ScrollbarLook {
  ScrollbarOrientation side = ScrollbarOrientation::right;
  double thickness = 8;
  double radius = 4;
  double crossAxisMargin = 2;
  double mainAxisMargin = 0;
  double minThumbLength = 18;
  Color thumbColor = Color(0x80757575);
  Color trackColor = Color(0x0D000000);
  Color trackBorderColor = Color(0x1A000000);
  bool trackVisible = false;
  // 0..1, multiplied into every colour (fading).
  double opacity = 1;
  bool operator==(const ScrollbarLook&) const = default;
};

struct ScrollbarGeometry {
  Rect track;
  Rect thumb;
  // Track length minus thumb length: how far the thumb travels.
  double thumbTravel = 0;
};

// Track and thumb for a box of `size`; nothing when there is nothing to scroll.
std::optional<ScrollbarGeometry> scrollbarGeometry(Size size, const ScrollbarExtents& extents,
                                                   const ScrollbarLook& look);

class RenderScrollbar final : public RenderSingleChildBox {
 public:
  void setExtents(std::optional<ScrollbarExtents> extents);
  void setLook(const ScrollbarLook& look);
  std::optional<ScrollbarGeometry> geometry() const;
  void paint(PaintingContext& context, Offset offset) override;

 private:
  std::optional<ScrollbarExtents> extents_;
  ScrollbarLook look_;
};

}  // namespace ui
