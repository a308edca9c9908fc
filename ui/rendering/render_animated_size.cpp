/*
 * Lays out a box whose size follows its child's size through a shared animation controller. Layout
 * measures the child under loose constraints, records begin and end sizes when the child's size
 * changes, and restarts the controller. Each controller tick marks layout dirty, so performLayout
 * sizes the box to the interpolated size and aligns the child in it. Paint clips only when the
 * child overflowed at the last layout. The destructor removes the listener added in the
 * constructor.
 */
#include "ui/rendering/render_animated_size.h"

#include "ui/animation/animation_controller.h"
#include "ui/rendering/painting_context.h"

namespace ui {

RenderAnimatedSize::RenderAnimatedSize(std::shared_ptr<AnimationController> controller, Config config)
    : controller_(std::move(controller)), config_(std::move(config)) {
  // The lambda captures this, so the destructor must remove the listener first; restarting_ keeps
  // a notification sent during our own forward() from dirtying the layout in progress.
  listener_ = controller_->addListener([this] {
    if (!restarting_) markNeedsLayout();
  });
}

RenderAnimatedSize::~RenderAnimatedSize() { controller_->removeListener(listener_); }

void RenderAnimatedSize::setConfig(Config config) {
  // Alignment and curve change where the child sits and the interpolated size, so they need
  // layout; the clip behaviour only affects painting.
  const bool relayout = config.alignment != config_.alignment || config.curve != config_.curve;
  const bool repaint = config.clipBehavior != config_.clipBehavior;
  config_ = std::move(config);
  if (relayout) markNeedsLayout();
  else if (repaint) markNeedsPaint();
}

Size RenderAnimatedSize::currentSize() const {
  // Values at or past either end skip the curve, so t of 1.2 yields exactly end_ and t of -0.1
  // exactly begin_.
  const double t = controller_->value();
  if (t >= 1.0) return end_;
  if (t <= 0.0) return begin_;
  // Example: begin 100x50, end 200x50, linear curve and t 0.25 give 125x50.
  return Size::lerp(begin_, end_, Curve::apply(config_.curve, t));
}

void RenderAnimatedSize::performLayout() {
  const BoxConstraints& c = constraints();
  RenderBox* ch = child();
  if (!ch || c.isTight()) {
    // Nothing to follow: take what the parent gives and start afresh.
    controller_->stop();
    // Clearing measured_ makes the next loose layout take the child's size as both ends, with no
    // animation.
    measured_ = false;
    if (ch) ch->layout(c, false);
    setSize(c.constrain({0, 0}));
    if (ch) setChildOffset(*ch, config_.alignment.alongOffset(size(), ch->size()));
    childOverflows_ = false;
    return;
  }
  ch->layout(c, true);
  const Size childSize = ch->size();
  if (!measured_) {
    begin_ = end_ = childSize;
    measured_ = true;
  } else if (childSize != end_) {
    // Runs from wherever the box is now, also when a run was under way.
    begin_ = currentSize();
    end_ = childSize;
    restarting_ = true;
    controller_->forward(0.0);
    restarting_ = false;
  }
  setSize(c.constrain(currentSize()));
  setChildOffset(*ch, config_.alignment.alongOffset(size(), childSize));
  // Overflow on either axis is what paint later clips against.
  childOverflows_ = childSize.width > size().width || childSize.height > size().height;
}

void RenderAnimatedSize::paint(PaintingContext& context, Offset offset) {
  RenderBox* ch = child();
  if (!ch) return;
  if (!childOverflows_ || config_.clipBehavior == Clip::none) {
    RenderSingleChildBox::paint(context, offset);
    return;
  }
  context.pushClipRect(
      needsCompositing(), offset, Rect::fromOffsetSize({}, size()),
      [ch](PaintingContext& c, Offset o) { c.paintChild(*ch, o + childOffset(*ch)); }, config_.clipBehavior);
}

}  // namespace ui
