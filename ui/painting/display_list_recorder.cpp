#include "ui/painting/display_list_recorder.h"

#include <QGlyphRun>
#include <QPaintEngine>
#include <QTextItem>

#include <algorithm>
#include <climits>
#include <optional>

namespace ui {

using namespace display_list;

// Turns what QPainter hands a paint engine into commands. QPainter reports
// absolute state (pen, transform...) before each draw that needs it, and
// clips in the coordinates of the transform reported with them.
class DisplayListEngine final : public QPaintEngine {
 public:
  DisplayListEngine() : QPaintEngine(QPaintEngine::AllFeatures) {}

  bool begin(QPaintDevice*) override {
    commands_.clear();
    bounds_ = QRectF();
    transform_ = QTransform();
    pen_ = QPen();
    started_ = false;
    return true;
  }
  bool end() override { return true; }
  Type type() const override { return QPaintEngine::User; }

  void updateState(const QPaintEngineState& state) override {
    if (!started_) {
      // The first report carries only what differs from QPainter's defaults;
      // the replay's painter may hold anything, so start from all of it.
      started_ = true;
      recordAll(state);
      return;
    }
    // QPainter::restore() reports every field again; only what changed is
    // worth a command (the replay holds the last recorded value).
    const DirtyFlags flags = state.state();
    if ((flags & DirtyTransform) && state.transform() != transform_)
      commands_.push_back(SetTransform{transform_ = state.transform()});
    if ((flags & DirtyPen) && state.pen() != pen_) commands_.push_back(SetPen{pen_ = state.pen()});
    if ((flags & DirtyBrush) && state.brush() != brush_) commands_.push_back(SetBrush{brush_ = state.brush()});
    if ((flags & DirtyBrushOrigin) && state.brushOrigin() != brushOrigin_)
      commands_.push_back(SetBrushOrigin{brushOrigin_ = state.brushOrigin()});
    if ((flags & DirtyBackground) && state.backgroundBrush() != background_)
      commands_.push_back(SetBackground{background_ = state.backgroundBrush()});
    if ((flags & DirtyBackgroundMode) && state.backgroundMode() != backgroundMode_)
      commands_.push_back(SetBackgroundMode{backgroundMode_ = state.backgroundMode()});
    if ((flags & DirtyFont) && state.font() != font_) commands_.push_back(SetFont{font_ = state.font()});
    if ((flags & DirtyHints) && state.renderHints() != hints_)
      commands_.push_back(SetRenderHints{hints_ = state.renderHints()});
    if ((flags & DirtyCompositionMode) && state.compositionMode() != compositionMode_)
      commands_.push_back(SetCompositionMode{compositionMode_ = state.compositionMode()});
    if ((flags & DirtyOpacity) && state.opacity() != opacity_)
      commands_.push_back(SetOpacity{opacity_ = state.opacity()});
    recordClip(state, flags);
  }

  void drawRects(const QRectF* rects, int count) override {
    ensureStarted();
    QRectF covered;
    for (int i = 0; i < count; ++i) covered |= rects[i].normalized();
    grow(covered, true);
    commands_.push_back(DrawRects{{rects, rects + count}});
  }
  void drawRects(const QRect* rects, int count) override {
    ensureStarted();
    QRectF covered;
    for (int i = 0; i < count; ++i) covered |= QRectF(rects[i]).normalized();
    grow(covered, true);
    commands_.push_back(DrawIntRects{{rects, rects + count}});
  }
  void drawLines(const QLineF* lines, int count) override {
    ensureStarted();
    QRectF covered;
    for (int i = 0; i < count; ++i) covered |= QRectF(lines[i].p1(), lines[i].p2()).normalized();
    grow(covered, true);
    commands_.push_back(DrawLines{{lines, lines + count}});
  }
  void drawLines(const QLine* lines, int count) override {
    ensureStarted();
    QRectF covered;
    for (int i = 0; i < count; ++i) covered |= QRectF(QPointF(lines[i].p1()), QPointF(lines[i].p2())).normalized();
    grow(covered, true);
    commands_.push_back(DrawIntLines{{lines, lines + count}});
  }
  void drawPoints(const QPointF* points, int count) override {
    ensureStarted();
    grow(QPolygonF(QList<QPointF>(points, points + count)).boundingRect(), true);
    commands_.push_back(DrawPoints{{points, points + count}});
  }
  void drawPoints(const QPoint* points, int count) override {
    ensureStarted();
    grow(QRectF(QPolygon(QList<QPoint>(points, points + count)).boundingRect()), true);
    commands_.push_back(DrawIntPoints{{points, points + count}});
  }
  void drawEllipse(const QRectF& rect) override {
    ensureStarted();
    grow(rect.normalized(), true);
    commands_.push_back(DrawEllipse{rect});
  }
  void drawEllipse(const QRect& rect) override {
    ensureStarted();
    grow(QRectF(rect).normalized(), true);
    commands_.push_back(DrawIntEllipse{rect});
  }
  void drawPath(const QPainterPath& path) override {
    ensureStarted();
    grow(path.controlPointRect(), true);
    commands_.push_back(DrawPath{path});
  }
  void drawPolygon(const QPointF* points, int count, PolygonDrawMode mode) override {
    ensureStarted();
    QPolygonF polygon(QList<QPointF>(points, points + count));
    grow(polygon.boundingRect(), true);
    commands_.push_back(DrawPolygon{std::move(polygon), mode});
  }
  void drawPolygon(const QPoint* points, int count, PolygonDrawMode mode) override {
    ensureStarted();
    QPolygon polygon(QList<QPoint>(points, points + count));
    grow(QRectF(polygon.boundingRect()), true);
    commands_.push_back(DrawIntPolygon{std::move(polygon), mode});
  }
  void drawPixmap(const QRectF& target, const QPixmap& pixmap, const QRectF& source) override {
    ensureStarted();
    grow(target.normalized(), false);
    commands_.push_back(DrawPixmap{target, pixmap, source});
  }
  void drawTiledPixmap(const QRectF& target, const QPixmap& pixmap, const QPointF& offset) override {
    ensureStarted();
    grow(target.normalized(), false);
    commands_.push_back(DrawTiledPixmap{target, pixmap, offset});
  }
  void drawImage(const QRectF& target, const QImage& image, const QRectF& source,
                 Qt::ImageConversionFlags flags) override {
    ensureStarted();
    grow(target.normalized(), false);
    commands_.push_back(DrawImage{target, image, source, flags});
  }
  void drawTextItem(const QPointF& position, const QTextItem& item) override {
    ensureStarted();
    if (pendingRun_) {
      // Our own drawGlyphRun: keep the glyphs.
      grow(pendingRun_->run.boundingRect().translated(pendingRun_->position), false, 2);
      commands_.push_back(std::move(*pendingRun_));
      pendingRun_.reset();
      return;
    }
    if (item.text().isEmpty()) {
      // Glyphs without characters reach us only as outlines.
      QPaintEngine::drawTextItem(position, item);
      return;
    }
    grow(QRectF(position.x(), position.y() - item.ascent(), item.width(), item.ascent() + item.descent()), false,
         2);
    commands_.push_back(DrawText{position, item.text(), item.font()});
  }

  void expectGlyphRun(QPointF position, const QGlyphRun& run) { pendingRun_ = DrawGlyphRun{position, run}; }
  void clearGlyphRun() { pendingRun_.reset(); }

  DisplayListRef take() {
    // A page keeps thousands of recordings: hold no spare capacity.
    commands_.shrink_to_fit();
    auto list = std::make_shared<DisplayList>(std::move(commands_), bounds_);
    commands_.clear();
    bounds_ = QRectF();
    return list;
  }

 private:
  // A draw before any state report: QPainter had nothing new to say, so
  // its state is still the defaults, which the replay must start from too.
  void ensureStarted() {
    if (started_ || !state) return;
    started_ = true;
    recordAll(*state);
  }

  void recordAll(const QPaintEngineState& state) {
    commands_.push_back(SetTransform{transform_ = state.transform()});
    commands_.push_back(SetPen{pen_ = state.pen()});
    commands_.push_back(SetBrush{brush_ = state.brush()});
    commands_.push_back(SetBrushOrigin{brushOrigin_ = state.brushOrigin()});
    commands_.push_back(SetBackground{background_ = state.backgroundBrush()});
    commands_.push_back(SetBackgroundMode{backgroundMode_ = state.backgroundMode()});
    commands_.push_back(SetFont{font_ = state.font()});
    commands_.push_back(SetRenderHints{hints_ = state.renderHints()});
    commands_.push_back(SetCompositionMode{compositionMode_ = state.compositionMode()});
    commands_.push_back(SetOpacity{opacity_ = state.opacity()});
    recordClip(state, state.state());
  }

  void recordClip(const QPaintEngineState& state, DirtyFlags flags) {
    if (flags & DirtyClipRegion) commands_.push_back(SetClipRegion{state.clipRegion(), state.clipOperation()});
    if (flags & DirtyClipPath) commands_.push_back(SetClipPath{state.clipPath(), state.clipOperation()});
    if ((flags & DirtyClipEnabled) && !state.isClipEnabled()) commands_.push_back(DisableClip{});
  }

  // Adds what a draw covers (local coordinates) to the bounds, with the pen's
  // reach for stroked shapes, out to whole pixels (antialiased edges touch
  // the pixels they cross).
  void grow(const QRectF& local, bool stroked, double margin = 0) {
    if (local.isNull() && !stroked) return;
    double reach = margin;
    if (stroked && pen_.style() != Qt::NoPen) {
      const double width = pen_.widthF() > 0 ? pen_.widthF() : 1;
      // Cosmetic pens are in pixels, others scale with the transform; a
      // miter can reach past half the width.
      const QRectF unit = transform_.mapRect(QRectF(0, 0, 1, 1));
      const double scale = pen_.isCosmetic() ? 1.0 : std::max({1.0, unit.width(), unit.height()});
      const double miter = pen_.joinStyle() == Qt::MiterJoin ? std::max(1.0, pen_.miterLimit()) : 1.0;
      reach += width * scale * miter / 2;
    }
    const QRectF mapped = QRectF(transform_.mapRect(local).adjusted(-reach, -reach, reach, reach).toAlignedRect());
    bounds_ = bounds_.isValid() ? bounds_.united(mapped) : mapped;
  }

  std::vector<Command> commands_;
  QRectF bounds_;
  // The state the commands so far leave the replay in.
  QTransform transform_;
  QPen pen_;
  QBrush brush_;
  QPointF brushOrigin_;
  QBrush background_;
  Qt::BGMode backgroundMode_ = Qt::TransparentMode;
  QFont font_;
  QPainter::RenderHints hints_;
  QPainter::CompositionMode compositionMode_ = QPainter::CompositionMode_SourceOver;
  qreal opacity_ = 1;
  bool started_ = false;
  std::optional<DrawGlyphRun> pendingRun_;
};

DisplayListRecorder::DisplayListRecorder(double pixelRatio)
    : engine_(std::make_unique<DisplayListEngine>()), pixelRatio_(pixelRatio > 0 ? pixelRatio : 1.0) {}

DisplayListRecorder::~DisplayListRecorder() = default;

QPaintEngine* DisplayListRecorder::paintEngine() const { return engine_.get(); }

DisplayListRef DisplayListRecorder::take() { return engine_->take(); }

DisplayListRecorder* DisplayListRecorder::of(const QPainter& painter) {
  QPaintDevice* device = painter.device();
  return device && device->devType() == kDeviceType ? static_cast<DisplayListRecorder*>(device) : nullptr;
}

int DisplayListRecorder::metric(PaintDeviceMetric metric) const {
  // A recording has no edges; Qt needs a size and a resolution all the same.
  switch (metric) {
    case PdmWidth:
    case PdmHeight: return 1 << 20;
    case PdmWidthMM:
    case PdmHeightMM: return (1 << 20) * 254 / 960;
    case PdmNumColors: return INT_MAX;
    case PdmDepth: return 32;
    case PdmDpiX:
    case PdmDpiY:
    case PdmPhysicalDpiX:
    case PdmPhysicalDpiY: return 96;
    case PdmDevicePixelRatio: return 1;
    case PdmDevicePixelRatioScaled: return int(devicePixelRatioFScale());
    default: return 0;
  }
}

void drawGlyphRun(QPainter& painter, QPointF position, const QGlyphRun& run) {
  DisplayListRecorder* recorder = DisplayListRecorder::of(painter);
  if (!recorder) {
    painter.drawGlyphRun(position, run);
    return;
  }
  // QPainter reports its state, then hands the engine a text item with
  // glyphs it cannot read back: the engine takes the run from here instead.
  recorder->engine_->expectGlyphRun(position, run);
  painter.drawGlyphRun(position, run);
  recorder->engine_->clearGlyphRun();
}

}  // namespace ui
