/*
 * Replays a recorded command list onto a live painter through a visitor that applies each command
 * and remembers the state it last set. Recorded transforms and opacity are composed with the
 * painter's own values from the start of the replay, so the recording lands inside the caller's
 * frame. replay brackets the whole run in one save and restore. A clip reset pops and re-pushes
 * that save, which returns to the starting clip, and then puts the remembered state back.
 */
#include "ui/painting/display_list.h"

#include <atomic>

namespace ui {

namespace {

using namespace display_list;

// Replays onto a painter whose own transform, clip and opacity frame the
// recording. The recorded state is kept so that it can be put back after the
// painter returns to the replay's starting clip.
class Replayer {
 public:
  // The painter's transform and opacity are read here, after replay's save and before any command,
  // and they frame every recorded value.
  explicit Replayer(QPainter& p) : p_(p), base_(p.worldTransform()), baseOpacity_(p.opacity()) {}

  void operator()(const SetPen& c) { p_.setPen(pen_ = c.pen); }
  void operator()(const SetBrush& c) { p_.setBrush(brush_ = c.brush); }
  void operator()(const SetBrushOrigin& c) { p_.setBrushOrigin(brushOrigin_ = c.origin); }
  void operator()(const SetBackground& c) { p_.setBackground(background_ = c.brush); }
  void operator()(const SetBackgroundMode& c) { p_.setBackgroundMode(backgroundMode_ = c.mode); }
  void operator()(const SetFont& c) {
    // Every list starts by setting a font; resolving one against the device
    // is the costly part of replaying a small list.
    font_ = c.font;
    if (!(p_.font() == c.font)) p_.setFont(c.font);
  }
  // The recorded transform is applied first and then the base, so recording coordinates map into
  // the painter's current ones.
  void operator()(const SetTransform& c) { p_.setWorldTransform((transform_ = c.transform) * base_); }
  void operator()(const SetRenderHints& c) { applyHints(hints_ = c.hints); }
  void operator()(const SetCompositionMode& c) { p_.setCompositionMode(mode_ = c.mode); }
  // Example: a painter at 0.5 with a recorded 0.4 draws at 0.2.
  void operator()(const SetOpacity& c) { p_.setOpacity(baseOpacity_ * (opacity_ = c.opacity)); }
  void operator()(const SetClipPath& c) {
    // A replaced clip first returns to the starting clip and then intersects, so a recording can
    // never widen the caller's clip.
    if (c.op == Qt::NoClip || c.op == Qt::ReplaceClip) resetClip();
    if (c.op != Qt::NoClip) p_.setClipPath(c.path, Qt::IntersectClip);
  }
  void operator()(const SetClipRegion& c) {
    if (c.op == Qt::NoClip || c.op == Qt::ReplaceClip) resetClip();
    if (c.op != Qt::NoClip) p_.setClipRegion(c.region, Qt::IntersectClip);
  }
  void operator()(const DisableClip&) { resetClip(); }

  void operator()(const DrawRects& c) { p_.drawRects(c.rects.data(), int(c.rects.size())); }
  void operator()(const DrawIntRects& c) { p_.drawRects(c.rects.data(), int(c.rects.size())); }
  void operator()(const DrawLines& c) { p_.drawLines(c.lines.data(), int(c.lines.size())); }
  void operator()(const DrawIntLines& c) { p_.drawLines(c.lines.data(), int(c.lines.size())); }
  void operator()(const DrawPoints& c) { p_.drawPoints(c.points.data(), int(c.points.size())); }
  void operator()(const DrawIntPoints& c) { p_.drawPoints(c.points.data(), int(c.points.size())); }
  void operator()(const DrawEllipse& c) { p_.drawEllipse(c.rect); }
  void operator()(const DrawIntEllipse& c) { p_.drawEllipse(c.rect); }
  void operator()(const DrawPath& c) { p_.drawPath(c.path); }
  void operator()(const DrawPolygon& c) { drawPolygon(c.polygon, c.mode); }
  void operator()(const DrawIntPolygon& c) { drawPolygon(c.polygon, c.mode); }
  void operator()(const DrawPixmap& c) { p_.drawPixmap(c.target, c.pixmap, c.source); }
  void operator()(const DrawTiledPixmap& c) { p_.drawTiledPixmap(c.target, c.pixmap, c.offset); }
  void operator()(const DrawImage& c) { p_.drawImage(c.target, c.image, c.source, c.flags); }
  void operator()(const DrawText& c) {
    // Text carries its own font. The recorded font is put back afterwards so that later commands
    // see the state the recording left.
    p_.setFont(c.font);
    p_.drawText(c.position, c.text);
    p_.setFont(font_);
  }
  void operator()(const DrawGlyphRun& c) { p_.drawGlyphRun(c.position, c.run); }

 private:
  template <class Polygon>
  void drawPolygon(const Polygon& polygon, QPaintEngine::PolygonDrawMode mode) {
    switch (mode) {
      case QPaintEngine::PolylineMode: p_.drawPolyline(polygon); break;
      case QPaintEngine::ConvexMode: p_.drawConvexPolygon(polygon); break;
      case QPaintEngine::OddEvenMode: p_.drawPolygon(polygon, Qt::OddEvenFill); break;
      case QPaintEngine::WindingMode: p_.drawPolygon(polygon, Qt::WindingFill); break;
    }
  }

  void applyHints(QPainter::RenderHints hints) {
    // Clears each hint the painter has that the recorded set lacks, then turns the recorded ones
    // on, which leaves exactly the recorded set.
    p_.setRenderHints(p_.renderHints() & ~hints, false);
    p_.setRenderHints(hints, true);
  }

  // Back to the clip the replay started with, then the recorded state again.
  void resetClip() {
    // Pops replay's save, or the one the previous reset pushed, and pushes again, so the save
    // depth stays at one and replay's final restore still matches. The restore also drops every
    // recorded setting, which is why each one is applied again below.
    p_.restore();
    p_.save();
    p_.setPen(pen_);
    p_.setBrush(brush_);
    p_.setBrushOrigin(brushOrigin_);
    p_.setBackground(background_);
    p_.setBackgroundMode(backgroundMode_);
    p_.setFont(font_);
    p_.setWorldTransform(transform_ * base_);
    applyHints(hints_);
    p_.setCompositionMode(mode_);
    p_.setOpacity(baseOpacity_ * opacity_);
  }

  QPainter& p_;
  const QTransform base_;
  const qreal baseOpacity_;
  QPen pen_;
  QBrush brush_;
  QPointF brushOrigin_;
  QBrush background_;
  Qt::BGMode backgroundMode_ = Qt::TransparentMode;
  QFont font_;
  QTransform transform_;
  QPainter::RenderHints hints_;
  QPainter::CompositionMode mode_ = QPainter::CompositionMode_SourceOver;
  qreal opacity_ = 1.0;
};

// Shared by all threads and starting at 1, so each list made in the process gets its own id.
std::atomic<uint64_t> gNextId{1};

}  // namespace

DisplayList::DisplayList(std::vector<Command> commands, QRectF bounds)
    : commands_(std::move(commands)), bounds_(bounds), id_(gNextId++) {}

void DisplayList::replay(QPainter& painter) const {
  // An empty list leaves the painter untouched, with not even a save.
  if (commands_.empty()) return;
  painter.save();
  {
    Replayer replayer(painter);
    // Commands run in recorded order, and each visit dispatches to the matching operator() of
    // Replayer.
    for (const Command& command : commands_) std::visit(replayer, command);
  }
  painter.restore();
}

}  // namespace ui
