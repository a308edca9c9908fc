/*
 * Drives a swipe-to-dismiss with two animation controllers: move_ holds how far the child is out,
 * as 0..1 of its extent along the axis, and resize_ shrinks its place once it has left. Drag
 * callbacks feed dragStart, dragUpdate and dragEnd, which either send the child out through leave
 * (with confirmDismiss in between when given) or reverse move_. When move_ completes outside a
 * drag, moveStatus either reports onDismissed at once or starts the collapse, whose completion
 * reports it. The sign of dragExtent_ picks the direction and the background throughout, and
 * alive_ lets a late confirmation answer see that the state is gone.
 */
#include "ui/widgets/input/dismissible.h"

#include "ui/widgets/animation/ticker_mode.h"
#include "ui/widgets/effects/fractional_translation.h"
#include "ui/widgets/input/gesture_detector.h"
#include "ui/widgets/layout/positioned.h"
#include "ui/widgets/layout/sized_box.h"
#include "ui/widgets/layout/stack.h"

#include <cmath>

namespace ui {

namespace {

// Only these three count as horizontal; up, down, vertical and none are all treated as vertical.
bool isHorizontal(DismissDirection d) {
  return d == DismissDirection::horizontal || d == DismissDirection::startToEnd || d == DismissDirection::endToStart;
}

class DismissibleState final : public State<Dismissible> {
 public:
  // Each notification from move_, whether from setValue during a drag or from forward and reverse,
  // rebuilds and calls reportUpdate.
  void initState() override {
    TickerHost& tickers = TickerMode::tickersOf(context());
    move_ = std::make_unique<AnimationController>(tickers, AnimationController::Options{
                                                               .duration = widget().props.movementDuration});
    move_->addListener([this] {
      setState();
      reportUpdate();
    });
    move_->addStatusListener([this](AnimationStatus s) { moveStatus(s); });
    // Without a resizeDuration this controller gets a zero duration, but moveStatus never starts
    // it then and reports onDismissed itself.
    resize_ = std::make_unique<AnimationController>(
        tickers, AnimationController::Options{.duration = widget().props.resizeDuration.value_or(Duration{0})});
    resize_->addListener([this] {
      setState();
      if (const auto fn = widget().props.onResize) fn();
    });
    // The dismissal is reported only when the collapse completes, with the direction from the
    // final sign of dragExtent_.
    resize_->addStatusListener([this](AnimationStatus s) {
      if (s != AnimationStatus::completed) return;
      if (const auto fn = widget().props.onDismissed) fn(direction());
    });
  }
  void dispose() override {
    // Expiring alive_ makes a confirmDismiss answer that arrives after disposal return without
    // touching this state.
    alive_.reset();
    move_.reset();
    resize_.reset();
  }

  WidgetRef build(BuildContext&) override {
    const Dismissible::Props& p = widget().props;
    const bool horizontal = isHorizontal(p.direction);
    // While collapsing, the child and backgrounds are gone and only an empty box remains: with
    // collapsedFrom_ 80 and a resize value of 0.25, the height is 60.
    if (resizing_) {
      // Collapses across the swipe: a row swiped sideways gets shorter.
      const double left = collapsedFrom_ * (1 - resize_->value());
      return horizontal ? make<SizedBox>({.height = left}) : make<SizedBox>({.width = left});
    }
    // FractionalTranslation shifts by fractions of the child's size: a horizontal swipe to the
    // left at t = 0.5 gives dx = -0.5 and dy = 0.5 * crossAxisEndOffset.
    const double sign = dragExtent_ < 0 ? -1 : 1;
    const double t = move_->value();
    const Offset shift = horizontal ? Offset{sign * t, p.crossAxisEndOffset * t}
                                    : Offset{p.crossAxisEndOffset * t, sign * t};
    WidgetList layers;
    // A negative drag uses the secondary background only when one is given; at t = 0 no background
    // is added, so nothing sits behind the child at rest.
    const bool secondary = dragExtent_ < 0 && p.secondaryBackground;
    WidgetRef background = secondary ? p.secondaryBackground : p.background;
    if (background && t > 0) {
      layers.push_back(make<Positioned>({.left = 0.0, .top = 0.0, .right = 0.0, .bottom = 0.0, .child = background}));
    }
    layers.push_back(make<FractionalTranslation>({.translation = shift, .child = p.child}));
    // Drag callbacks are attached only for the allowed axis; with DismissDirection::none the
    // detector gets none and the child cannot be swiped.
    GestureDetector::Props g;
    g.behavior = HitTestBehavior::opaque;
    if (p.direction != DismissDirection::none) {
      auto start = [this](const DragStartDetails&) { dragStart(); };
      auto update = [this](const DragUpdateDetails& d) { dragUpdate(d.primaryDelta.value_or(0)); };
      auto end = [this](const DragEndDetails& d) { dragEnd(d.primaryVelocity.value_or(0)); };
      if (horizontal) {
        g.onHorizontalDragStart = start;
        g.onHorizontalDragUpdate = update;
        g.onHorizontalDragEnd = end;
      } else {
        g.onVerticalDragStart = start;
        g.onVerticalDragUpdate = update;
        g.onVerticalDragEnd = end;
      }
    }
    // Clipping hides the child as it slides past the widget's bounds.
    g.child = make<Stack>({.clipBehavior = Clip::hardEdge, .children = std::move(layers)});
    return make<GestureDetector>(std::move(g));
  }

 private:
  double extent() const {
    const Size s = context().size();
    // At least 1, so the divisions in dragStart and dragUpdate never divide by zero for a
    // zero-size or unlaid child.
    return std::max(1.0, isHorizontal(widget().props.direction) ? s.width : s.height);
  }
  DismissDirection directionOf(double signedExtent) const {
    if (isHorizontal(widget().props.direction)) {
      // Zero counts as negative, giving endToStart here and up below.
      return signedExtent > 0 ? DismissDirection::startToEnd : DismissDirection::endToStart;
    }
    return signedExtent > 0 ? DismissDirection::down : DismissDirection::up;
  }
  DismissDirection direction() const { return directionOf(dragExtent_); }
  // horizontal and vertical allow both of their directions; any other setting allows only itself,
  // so none allows nothing.
  bool allowed(DismissDirection d) const {
    const DismissDirection a = widget().props.direction;
    if (a == DismissDirection::horizontal)
      return d == DismissDirection::startToEnd || d == DismissDirection::endToStart;
    if (a == DismissDirection::vertical) return d == DismissDirection::up || d == DismissDirection::down;
    return a == d;
  }
  double threshold(DismissDirection d) const {
    const auto& t = widget().props.dismissThresholds;
    auto it = t.find(d);
    return it == t.end() ? 0.4 : it->second;
  }

  // A new drag is ignored while collapsing or awaiting confirmation. A drag that catches a running
  // animation resumes from its position: value 0.3, extent 200 and a previous negative sign give
  // dragExtent_ -60.
  void dragStart() {
    if (resizing_ || confirming_) return;
    dragging_ = true;
    if (move_->isAnimating()) move_->stop();
    dragExtent_ = (dragExtent_ < 0 ? -1 : 1) * move_->value() * extent();
  }
  // A drag back past the start into a direction that is not allowed stops at 0; otherwise the
  // value is the fraction of the extent, 50 of 200 giving 0.25.
  void dragUpdate(double delta) {
    if (!dragging_) return;
    double next = dragExtent_ + delta;
    // Not past the start towards a direction it may not go.
    if (next != 0 && !allowed(directionOf(next))) next = 0;
    dragExtent_ = next;
    move_->setValue(std::abs(dragExtent_) / extent());
  }
  void dragEnd(double velocity) {
    if (!dragging_) return;
    dragging_ = false;
    // A fling needs speed above kFlingVelocity, an allowed direction by the velocity's sign, and
    // the same side as the drag so far unless the drag is still at 0.
    const bool fling = std::abs(velocity) > Dismissible::kFlingVelocity && allowed(directionOf(velocity)) &&
                       (dragExtent_ == 0 || (velocity > 0) == (dragExtent_ > 0));
    if (fling) {
      // A fling from rest gets a tiny extent with the velocity's sign, so direction() and the
      // background follow the fling.
      if (dragExtent_ == 0) dragExtent_ = velocity > 0 ? 1e-9 : -1e-9;
      return leave();
    }
    // Without a fling, the child leaves only when already past the threshold of its current
    // direction; otherwise it slides back.
    if (dragExtent_ != 0 && move_->value() > threshold(direction())) return leave();
    move_->reverse();
  }
  // Past the threshold: confirm first when asked to.
  void leave() {
    const auto confirm = widget().props.confirmDismiss;
    if (!confirm) {
      goOut();
      return;
    }
    // confirming_ keeps dragStart from starting new drags until the answer, which may come during
    // this call or later.
    confirming_ = true;
    confirm(direction(), [this, alive = std::weak_ptr<bool>(alive_)](bool yes) {
      if (alive.expired()) return;
      confirming_ = false;
      if (yes) goOut();
      else move_->reverse();
    });
  }
  // A child dragged all the way out is already there: the animation would
  // not run, so nothing would report its end.
  void goOut() {
    if (move_->value() >= 1) moveStatus(AnimationStatus::completed);
    else move_->forward();
  }
  void moveStatus(AnimationStatus s) {
    // Completion during a drag, such as setValue reaching 1 under the finger, is ignored until the
    // drag ends.
    if (s != AnimationStatus::completed || dragging_) return;
    const Dismissible::Props& p = widget().props;
    if (!p.resizeDuration) {
      if (p.onDismissed) p.onDismissed(direction());
      return;
    }
    const Size s0 = context().size();
    // The collapse starts from the size across the swipe axis: the height for a horizontal swipe.
    collapsedFrom_ = isHorizontal(p.direction) ? s0.height : s0.width;
    setState([&] { resizing_ = true; });
    resize_->forward();
  }
  void reportUpdate() {
    const auto fn = widget().props.onUpdate;
    // reached_ keeps the previous notification's result so onUpdate can see the threshold being
    // crossed; it is updated even without onUpdate.
    const bool reached = move_->value() > threshold(direction());
    if (fn)
      fn({.direction = direction(), .reached = reached, .previousReached = reached_, .progress = move_->value()});
    reached_ = reached;
  }

  std::unique_ptr<AnimationController> move_;
  std::unique_ptr<AnimationController> resize_;
  // Signed distance along the axis in drag-delta units; it keeps its sign after the drag ends so
  // later notifications and the collapse use the same direction.
  double dragExtent_ = 0;
  double collapsedFrom_ = 0;
  bool dragging_ = false;
  bool resizing_ = false;
  bool confirming_ = false;
  bool reached_ = false;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace

std::unique_ptr<StateBase> Dismissible::createState() const { return std::make_unique<DismissibleState>(); }

}  // namespace ui
