#include "ui/rendering/render_constrained_box.h"

#include "ui/rendering/painting_context.h"

#include <QLinearGradient>
#include <QPainter>

#include <cmath>

namespace ui {

// ---- RenderConstrainedBox

void RenderConstrainedBox::setAdditionalConstraints(const BoxConstraints& c) {
  if (c == additional_) return;
  additional_ = c;
  markNeedsLayout();
}

void RenderConstrainedBox::performLayout() {
  const BoxConstraints c = additional_.enforce(constraints());
  if (RenderBox* ch = child()) {
    ch->layout(c, true);
    setChildOffset(*ch, {});
    setSize(ch->size());
  } else {
    setSize(c.constrain({}));
  }
}

double RenderConstrainedBox::computeMinIntrinsicWidth(double h) {
  if (additional_.hasBoundedWidth() && additional_.hasTightWidth()) return additional_.minWidth;
  return additional_.constrainWidth(RenderSingleChildBox::computeMinIntrinsicWidth(h));
}
double RenderConstrainedBox::computeMaxIntrinsicWidth(double h) {
  if (additional_.hasBoundedWidth() && additional_.hasTightWidth()) return additional_.minWidth;
  return additional_.constrainWidth(RenderSingleChildBox::computeMaxIntrinsicWidth(h));
}
double RenderConstrainedBox::computeMinIntrinsicHeight(double w) {
  if (additional_.hasBoundedHeight() && additional_.hasTightHeight()) return additional_.minHeight;
  return additional_.constrainHeight(RenderSingleChildBox::computeMinIntrinsicHeight(w));
}
double RenderConstrainedBox::computeMaxIntrinsicHeight(double w) {
  if (additional_.hasBoundedHeight() && additional_.hasTightHeight()) return additional_.minHeight;
  return additional_.constrainHeight(RenderSingleChildBox::computeMaxIntrinsicHeight(w));
}

// ---- RenderLimitedBox

void RenderLimitedBox::setLimits(double maxWidth, double maxHeight) {
  if (maxWidth == maxWidth_ && maxHeight == maxHeight_) return;
  maxWidth_ = maxWidth;
  maxHeight_ = maxHeight;
  markNeedsLayout();
}

void RenderLimitedBox::performLayout() {
  const BoxConstraints& in = constraints();
  const BoxConstraints limited{in.minWidth, in.hasBoundedWidth() ? in.maxWidth : in.constrainWidth(maxWidth_),
                               in.minHeight, in.hasBoundedHeight() ? in.maxHeight : in.constrainHeight(maxHeight_)};
  if (RenderBox* ch = child()) {
    ch->layout(limited, true);
    setChildOffset(*ch, {});
    setSize(in.constrain(ch->size()));
  } else {
    setSize(limited.constrain({}));
  }
}

// ---- RenderAspectRatio

void RenderAspectRatio::setAspectRatio(double ratio) {
  if (ratio == ratio_) return;
  ratio_ = ratio;
  markNeedsLayout();
}

Size RenderAspectRatio::sizeFor(const BoxConstraints& c) const {
  if (c.isTight()) return c.smallest();
  const double ratio = ratio_ > 0 && std::isfinite(ratio_) ? ratio_ : 1.0;
  double width = c.maxWidth;
  double height = 0;
  // Prefer the widest box; fall back to the height when width is unbounded.
  if (std::isfinite(width)) {
    height = width / ratio;
  } else {
    height = c.maxHeight;
    width = height * ratio;
  }
  if (!std::isfinite(width) || !std::isfinite(height))
    throw LayoutError("AspectRatio needs at least one bounded side, got " + c.toString());
  if (width > c.maxWidth) { width = c.maxWidth; height = width / ratio; }
  if (height > c.maxHeight) { height = c.maxHeight; width = height * ratio; }
  if (width < c.minWidth) { width = c.minWidth; height = width / ratio; }
  if (height < c.minHeight) { height = c.minHeight; width = height * ratio; }
  return c.constrain({width, height});
}

void RenderAspectRatio::performLayout() {
  const Size s = sizeFor(constraints());
  setSize(s);
  if (RenderBox* ch = child()) {
    ch->layout(BoxConstraints::tight(s));
    setChildOffset(*ch, {});
  }
}

// ---- intrinsic wrappers

namespace {
double stepped(double value, double step) {
  if (step <= 0 || !std::isfinite(value)) return value;
  return std::ceil(value / step) * step;
}
}  // namespace

void RenderIntrinsicWidth::setSteps(double stepWidth, double stepHeight) {
  if (stepWidth == stepWidth_ && stepHeight == stepHeight_) return;
  stepWidth_ = stepWidth;
  stepHeight_ = stepHeight;
  markNeedsLayout();
}

void RenderIntrinsicWidth::performLayout() {
  RenderBox* ch = child();
  if (!ch) {
    setSize(constraints().smallest());
    return;
  }
  BoxConstraints c = constraints();
  if (!c.hasTightWidth()) {
    const double w = stepped(ch->getMaxIntrinsicWidth(c.maxHeight), stepWidth_);
    c = c.tighten(w);
  }
  if (stepHeight_ > 0 && !c.hasTightHeight()) {
    const double h = stepped(ch->getMaxIntrinsicHeight(c.maxWidth), stepHeight_);
    c = c.tighten(std::nullopt, h);
  }
  ch->layout(c, true);
  setChildOffset(*ch, {});
  setSize(ch->size());
}

void RenderIntrinsicHeight::performLayout() {
  RenderBox* ch = child();
  if (!ch) {
    setSize(constraints().smallest());
    return;
  }
  BoxConstraints c = constraints();
  if (!c.hasTightHeight()) c = c.tighten(std::nullopt, ch->getMaxIntrinsicHeight(c.maxWidth));
  ch->layout(c, true);
  setChildOffset(*ch, {});
  setSize(ch->size());
}

// ---- RenderFractionallySizedBox

void RenderFractionallySizedBox::setFactors(std::optional<double> w, std::optional<double> h, Alignment a) {
  if (w == widthFactor_ && h == heightFactor_ && a == alignment_) return;
  widthFactor_ = w;
  heightFactor_ = h;
  alignment_ = a;
  markNeedsLayout();
}

void RenderFractionallySizedBox::performLayout() {
  const BoxConstraints& in = constraints();
  BoxConstraints c{in.minWidth, in.maxWidth, in.minHeight, in.maxHeight};
  if (widthFactor_) {
    if (!in.hasBoundedWidth()) throw LayoutError("FractionallySizedBox with a width factor needs a bounded width");
    c.minWidth = c.maxWidth = in.maxWidth * *widthFactor_;
  }
  if (heightFactor_) {
    if (!in.hasBoundedHeight()) throw LayoutError("FractionallySizedBox with a height factor needs a bounded height");
    c.minHeight = c.maxHeight = in.maxHeight * *heightFactor_;
  }
  if (RenderBox* ch = child()) {
    ch->layout(c, true);
    setSize(in.constrain(ch->size()));
    setChildOffset(*ch, alignment_.alongOffset(size(), ch->size()));
  } else {
    setSize(in.constrain(c.constrain({})));
  }
}

// ---- RenderConstrainedOverflowBox

void RenderConstrainedOverflowBox::setLimits(Limits limits, Alignment alignment) {
  limits_ = limits;
  alignment_ = alignment;
  markNeedsLayout();
}

void RenderConstrainedOverflowBox::performLayout() {
  const BoxConstraints& in = constraints();
  const BoxConstraints c{limits_.minWidth.value_or(in.minWidth), limits_.maxWidth.value_or(in.maxWidth),
                         limits_.minHeight.value_or(in.minHeight), limits_.maxHeight.value_or(in.maxHeight)};
  if (RenderBox* ch = child()) {
    ch->layout(c, true);
    setChildOffset(*ch, alignment_.alongOffset(size(), ch->size()));
  }
}

// ---- RenderUnconstrainedBox

void RenderUnconstrainedBox::setConfig(std::optional<Axis> constrainedAxis, Alignment alignment) {
  if (constrainedAxis == constrainedAxis_ && alignment == alignment_) return;
  constrainedAxis_ = constrainedAxis;
  alignment_ = alignment;
  markNeedsLayout();
}

void RenderUnconstrainedBox::performLayout() {
  const BoxConstraints& in = constraints();
  RenderBox* ch = child();
  overflow_ = false;
  if (!ch) {
    setSize(in.smallest());
    return;
  }
  BoxConstraints c;
  if (constrainedAxis_ == Axis::horizontal) c = BoxConstraints{0, in.maxWidth, 0, kInfinity};
  if (constrainedAxis_ == Axis::vertical) c = BoxConstraints{0, kInfinity, 0, in.maxHeight};
  ch->layout(c, true);
  setSize(in.constrain(ch->size()));
  setChildOffset(*ch, alignment_.alongOffset(size(), ch->size()));
  overflow_ = ch->size().width > size().width || ch->size().height > size().height;
}

void RenderUnconstrainedBox::paint(PaintingContext& context, Offset offset) {
  RenderBox* ch = child();
  if (!ch) return;
  if (!overflow_) {
    context.paintChild(*ch, offset + childOffset(*ch));
    return;
  }
  const Rect bounds = Rect::fromOffsetSize(offset, size());
  context.pushClipRect(needsCompositing(), offset, Rect::fromOffsetSize({}, size()),
                       [&](PaintingContext& c, Offset o) { c.paintChild(*ch, o + childOffset(*ch)); });
  paintOverflowIndicator(context.canvas(), bounds, Rect::fromOffsetSize(offset + childOffset(*ch), ch->size()));
}

void paintOverflowIndicator(QPainter& painter, const Rect& container, const Rect& content) {
  constexpr double kMarker = 8;
  // Diagonal yellow and black stripes, as every toolkit's overflow marker.
  QLinearGradient stripes(0, 0, 10, 10);
  stripes.setSpread(QGradient::RepeatSpread);
  stripes.setStops({{0.0, QColor(0xBF, 0xBF, 0x00, 0xFF)}, {0.5, QColor(0xBF, 0xBF, 0x00, 0xFF)},
                    {0.5, QColor(0x00, 0x00, 0x00, 0xFF)}, {1.0, QColor(0x00, 0x00, 0x00, 0xFF)}});
  painter.save();
  auto mark = [&](const Rect& r) { painter.fillRect(r.toQRectF(), stripes); };
  if (content.right > container.right + 0.5)
    mark(Rect::fromLTRB(container.right - kMarker, container.top, container.right, container.bottom));
  if (content.left < container.left - 0.5)
    mark(Rect::fromLTRB(container.left, container.top, container.left + kMarker, container.bottom));
  if (content.bottom > container.bottom + 0.5)
    mark(Rect::fromLTRB(container.left, container.bottom - kMarker, container.right, container.bottom));
  if (content.top < container.top - 0.5)
    mark(Rect::fromLTRB(container.left, container.top, container.right, container.top + kMarker));
  painter.restore();
}

}  // namespace ui
