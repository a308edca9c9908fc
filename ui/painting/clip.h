// Clipping a QPainter to a path with or without anti-aliasing. QPainter
// decides a clip's anti-aliasing from the hint in force when it draws, so a
// hard clip is set as a region of whole device pixels instead.
#pragma once

class QPainter;
class QPainterPath;

namespace ui {

// Intersects the painter's clip with `path` (painter coordinates). A hard
// clip keeps exactly the device pixels whose centres lie inside the path.
void clipToPath(QPainter& painter, const QPainterPath& path, bool antiAlias);

}  // namespace ui
