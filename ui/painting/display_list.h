// A recorded sequence of QPainter commands, replayed onto any painter. It
// holds Qt's implicitly shared values (paths, pens, images, glyph runs), so
// recording copies no geometry and replay parses nothing: no byte stream and
// no checksum, unlike QPicture. Recorded through DisplayListRecorder
// (display_list_recorder.h); repaint boundaries keep one per picture layer.
#pragma once

#include <QBrush>
#include <QFont>
#include <QGlyphRun>
#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QPixmap>
#include <QRegion>
#include <QTransform>

#include <cstdint>
#include <memory>
#include <variant>
#include <vector>

namespace ui {

namespace display_list {

// Painter state, each field absolute (as QPainter reports it to an engine).
struct SetPen { QPen pen; };
struct SetBrush { QBrush brush; };
struct SetBrushOrigin { QPointF origin; };
struct SetBackground { QBrush brush; };
struct SetBackgroundMode { Qt::BGMode mode; };
struct SetFont { QFont font; };
struct SetTransform { QTransform transform; };
struct SetRenderHints { QPainter::RenderHints hints; };
struct SetCompositionMode { QPainter::CompositionMode mode; };
struct SetOpacity { qreal opacity; };
// Qt::NoClip (or clipping disabled) returns to the clip the replay started with.
struct SetClipPath { QPainterPath path; Qt::ClipOperation op; };
struct SetClipRegion { QRegion region; Qt::ClipOperation op; };
struct DisableClip {};

// Drawing. Integer and floating variants stay apart: Qt rasterises them
// differently.
struct DrawRects { std::vector<QRectF> rects; };
struct DrawIntRects { std::vector<QRect> rects; };
struct DrawLines { std::vector<QLineF> lines; };
struct DrawIntLines { std::vector<QLine> lines; };
struct DrawPoints { std::vector<QPointF> points; };
struct DrawIntPoints { std::vector<QPoint> points; };
struct DrawEllipse { QRectF rect; };
struct DrawIntEllipse { QRect rect; };
struct DrawPath { QPainterPath path; };
struct DrawPolygon { QPolygonF polygon; QPaintEngine::PolygonDrawMode mode; };
struct DrawIntPolygon { QPolygon polygon; QPaintEngine::PolygonDrawMode mode; };
struct DrawPixmap { QRectF target; QPixmap pixmap; QRectF source; };
struct DrawTiledPixmap { QRectF target; QPixmap pixmap; QPointF offset; };
struct DrawImage { QRectF target; QImage image; QRectF source; Qt::ImageConversionFlags flags; };
// Text Qt handed over as characters (shaped again on replay).
struct DrawText { QPointF position; QString text; QFont font; };
// Shaped glyphs, drawn with the current pen.
struct DrawGlyphRun { QPointF position; QGlyphRun run; };

using Command =
    std::variant<SetPen, SetBrush, SetBrushOrigin, SetBackground, SetBackgroundMode, SetFont, SetTransform,
                 SetRenderHints, SetCompositionMode, SetOpacity, SetClipPath, SetClipRegion, DisableClip, DrawRects,
                 DrawIntRects, DrawLines, DrawIntLines, DrawPoints, DrawIntPoints, DrawEllipse, DrawIntEllipse,
                 DrawPath, DrawPolygon, DrawIntPolygon, DrawPixmap, DrawTiledPixmap, DrawImage, DrawText,
                 DrawGlyphRun>;

}  // namespace display_list

class DisplayList {
 public:
  DisplayList(std::vector<display_list::Command> commands, QRectF bounds);

  // Replays the commands in the painter's current coordinates, inside its
  // clip and opacity; the painter's state is the same afterwards.
  void replay(QPainter& painter) const;
  // What the drawing covers in recording coordinates (strokes included;
  // invalid when nothing was drawn).
  QRectF bounds() const { return bounds_; }
  bool isEmpty() const { return commands_.empty(); }
  const std::vector<display_list::Command>& commands() const { return commands_; }
  // Unique per recording in this process: caches key on it.
  uint64_t id() const { return id_; }

 private:
  std::vector<display_list::Command> commands_;
  QRectF bounds_;
  uint64_t id_;
};

using DisplayListRef = std::shared_ptr<const DisplayList>;

}  // namespace ui
