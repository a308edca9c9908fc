#pragma once

#include "ui/foundation/geometry.h"

class QPainter;

namespace ui {

// Paints the yellow/black striped marker along the overflowing edges of
// `container` when `content` extends beyond it (debug aid).
void paintOverflowIndicator(QPainter& painter, const Rect& container, const Rect& content);

}  // namespace ui
