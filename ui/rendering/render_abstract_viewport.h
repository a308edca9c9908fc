// What every viewport answers for "ensure visible": the scroll offset at
// which a descendant (or a rect in its coordinates) shows at a given
// alignment (0 = leading edge, 1 = trailing edge, 0.5 = centred).
#pragma once

#include "ui/foundation/geometry.h"
#include "ui/rendering/axis_direction.h"
#include "ui/rendering/forward.h"

#include <optional>

namespace ui {

class RenderAbstractViewport {
 public:
  virtual ~RenderAbstractViewport() = default;
  // The offset that reveals `target` (its whole box, or `rect` in its
  // coordinates); `target` must be a descendant.
  virtual double offsetToReveal(const RenderObject& target, double alignment,
                                std::optional<Rect> rect = std::nullopt) const = 0;
  // The nearest viewport at or above `object`, or null.
  static RenderAbstractViewport* of(const RenderObject* object);
};

// The offset at which `target` shows at `alignment` inside `viewport`,
// whose content is scrolled by `pixels` in `direction`. Shared by viewports
// that place their content by a paint transform.
double revealOffset(const RenderBox& viewport, AxisDirection direction, double pixels, const RenderObject& target,
                    double alignment, std::optional<Rect> rect);

}  // namespace ui
