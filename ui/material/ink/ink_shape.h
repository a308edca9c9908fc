// The outline ink is confined to inside its reference box: the box itself
// with rounded corners, a circle about its centre, or a custom shape.
#pragma once

#include "ui/foundation/border_radius.h"
#include "ui/foundation/geometry.h"
#include "ui/painting/shape_border.h"

#include <QPainterPath>

#include <optional>

namespace ui::material {

enum class BoxShapeKind { rectangle, circle };

struct InkShape {
  BoxShapeKind kind = BoxShapeKind::rectangle;
  BorderRadius borderRadius = {};
  std::optional<ShapeBorder> customBorder = {};
  double circleRadius = 35;  // for circles: the default splash radius

  // The outline over a box of `size` at the origin.
  QPainterPath pathFor(Size size, TextDirection direction = TextDirection::ltr) const {
    const Rect rect = Rect::fromOffsetSize({}, size);
    if (customBorder) return customBorder->outerPath(rect, direction);
    QPainterPath p;
    if (kind == BoxShapeKind::circle) {
      const Offset c = rect.center();
      p.addEllipse(QPointF(c.dx, c.dy), circleRadius, circleRadius);
      return p;
    }
    return borderRadius.toRRect(rect).toPath();
  }
  friend bool operator==(const InkShape&, const InkShape&) = default;
};

}  // namespace ui::material
