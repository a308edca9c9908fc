/*
 * Implements RawScrollbar. The state follows one ScrollPosition at a time, held weakly, and
 * subscribes to it so that every move fades the thumb in and restarts the fade-out timer. The
 * position comes from the props, from a controller with exactly one position, or from the first
 * depth-0 scroll notification from below; a post-frame callback retries the explicit source once
 * the scrollable below has mounted. Mouse presses on the track either grab the thumb, whose later
 * moves jump the position by the same fraction, or animate a page towards the press. look and
 * geometry derive paint settings and hit areas from props, hover and drag state, and
 * ScrollbarPaint carries them to a RenderScrollbar.
 */
#include "ui/widgets/scrolling/scrollbar.h"

#include "ui/framework/single_child_render_object_widget.h"
#include "ui/framework/view_services.h"
#include "ui/input/timer_queue.h"
#include "ui/widgets/animation/ticker_mode.h"
#include "ui/widgets/input/listener.h"
#include "ui/widgets/input/mouse_region.h"
#include "ui/widgets/scrolling/scroll_configuration.h"
#include "ui/widgets/scrolling/scroll_notification.h"
#include "ui/widgets/scrolling/scroll_position.h"

#include <algorithm>

namespace ui {

namespace {

// Carries the extents and look onto the render object.
class ScrollbarPaint final : public SingleChildRenderObjectWidget {
 public:
  struct Props {
    std::optional<ScrollbarExtents> extents;
    ScrollbarLook look;
    WidgetRef child;
  };
  explicit ScrollbarPaint(Props p) : SingleChildRenderObjectWidget(Key{}), props(std::move(p)) {}
  const WidgetRef& childWidget() const override { return props.child; }
  // New render objects go through updateRenderObject too, so they start with the same extents and
  // look as updated ones.
  std::unique_ptr<RenderObject> createRenderObject(BuildContext& context) const override {
    auto r = std::make_unique<RenderScrollbar>();
    updateRenderObject(context, *r);
    return r;
  }
  void updateRenderObject(BuildContext&, RenderObject& r) const override {
    auto& bar = static_cast<RenderScrollbar&>(r);
    bar.setExtents(props.extents);
    bar.setLook(props.look);
  }
  const Props props;
};

// Null before the position exists or before its first layout; the render object then gets no
// extents.
std::optional<ScrollbarExtents> extentsOf(const ScrollPosition* p) {
  if (!p || !p->hasContentDimensions()) return std::nullopt;
  const ScrollMetrics m = p->metrics();
  return ScrollbarExtents{m.minScrollExtent, m.maxScrollExtent, m.pixels, m.viewportDimension, m.axisDirection};
}

}  // namespace

std::unique_ptr<StateBase> RawScrollbar::createState() const { return std::make_unique<RawScrollbarState>(); }

void RawScrollbarState::initState() {
  // The fade starts at 0, so the bar is hidden until the first move; each tick rebuilds with the
  // new opacity.
  fade_ = std::make_unique<AnimationController>(
      TickerMode::tickersOf(context()),
      AnimationController::Options{.value = 0, .duration = widget().props.fadeDuration});
  fade_->addListener([this] { setState(); });
  follow(explicitPosition());
  // A controller gets its position only when the scrollable below mounts.
  ViewServices::of(context()).tickers->scheduler().addPostFrameCallback(
      [this, alive = std::weak_ptr<bool>(alive_)](Duration) {
        // The callback is skipped after dispose, when alive_ is reset, and when a position is
        // already followed.
        if (alive.expired() || !position_.expired()) return;
        if (auto p = explicitPosition()) {
          follow(p);
          setState();
        }
      });
}

void RawScrollbarState::didUpdateWidget(const RawScrollbar& old) {
  // A change to neither source keeps the current position; a source that now yields none does too.
  if (old.props.position != widget().props.position || old.props.controller != widget().props.controller) {
    if (auto p = explicitPosition()) follow(p);
  }
  fade_->setDuration(widget().props.fadeDuration);
}

void RawScrollbarState::dispose() {
  // Reset first so a pending post-frame callback sees this state gone; the timer's lambda captures
  // this and is cancelled for the same reason.
  alive_.reset();
  if (fadeTimer_) ViewServices::of(context()).timers->cancel(fadeTimer_);
  subscription_.reset();
  fade_.reset();
}

std::shared_ptr<ScrollPosition> RawScrollbarState::explicitPosition() const {
  if (widget().props.position) return widget().props.position;
  // A controller with several positions yields none, so depth-0 notifications pick the position
  // instead.
  if (auto* c = widget().props.controller; c && c->positions().size() == 1) return c->positions().front();
  return nullptr;
}

void RawScrollbarState::follow(std::shared_ptr<ScrollPosition> position) {
  // The same position again keeps the existing subscription.
  if (position == position_.lock()) return;
  position_ = position;
  subscription_ = position ? ListenerSubscription(*position,
                                                  [this] {
                                                    show();
                                                    setState();
                                                  })
                           : ListenerSubscription();
}

// thumbVisibility pins the opacity at 1 whatever the fade holds.
double RawScrollbarState::opacity() const { return widget().props.thumbVisibility ? 1.0 : fade_->value(); }

void RawScrollbarState::show() {
  if (!widget().props.thumbVisibility && fade_->value() < 1 && !fade_->isAnimating()) fade_->forward();
  scheduleFade();
}

void RawScrollbarState::scheduleFade() {
  // Each call cancels the pending timer, so the fade-out begins timeToFade (600 ms by default)
  // after the last move.
  if (widget().props.thumbVisibility) return;
  TimerQueue& timers = *ViewServices::of(context()).timers;
  if (fadeTimer_) timers.cancel(fadeTimer_);
  fadeTimer_ = timers.start(widget().props.timeToFade, [this] {
    // Cleared before anything else so a fired timer is not cancelled again later.
    fadeTimer_ = 0;
    // Stays while it is held or hovered.
    if (dragFrom_ || hovered_) return scheduleFade();
    fade_->reverse();
  });
}

ScrollbarLook RawScrollbarState::look() const {
  const RawScrollbar::Props& p = widget().props;
  const auto position = position_.lock();
  const Axis axis = position ? axisOf(position->axisDirection()) : Axis::vertical;
  // Hover or a thumb drag widens the bar, uses the hover colour and shows the track.
  const bool active = hovered_ || dragFrom_.has_value();
  return ScrollbarLook{
      .side = p.side.value_or(axis == Axis::vertical ? ScrollbarOrientation::right : ScrollbarOrientation::bottom),
      .thickness = active ? p.hoverThickness : p.thickness,
      .radius = p.radius,
      .crossAxisMargin = p.crossAxisMargin,
      .mainAxisMargin = p.mainAxisMargin,
      .minThumbLength = p.minThumbLength,
      .thumbColor = active ? p.hoverThumbColor : p.thumbColor,
      .trackColor = p.trackColor,
      .trackBorderColor = p.trackBorderColor,
      .trackVisible = p.trackVisibility || active,
      .opacity = opacity(),
  };
}

std::optional<ScrollbarGeometry> RawScrollbarState::geometry() const {
  const auto extents = extentsOf(position_.lock().get());
  // The geometry needs both extents and a laid-out box, because it is sized from this widget's own
  // size.
  if (!extents || !context().findRenderBox()) return std::nullopt;
  return scrollbarGeometry(context().size(), *extents, look());
}

void RawScrollbarState::onPointerDown(const PointerEvent& e) {
  // Only mouse presses count, and only while the bar is at least partly visible.
  if (!widget().props.interactive || e.kind != PointerDeviceKind::mouse || opacity() <= 0) return;
  auto position = position_.lock();
  const auto g = geometry();
  if (!position || !g || !g->track.contains(e.localPosition)) return;
  const Axis axis = axisOf(position->axisDirection());
  const double along = axis == Axis::vertical ? e.localPosition.dy : e.localPosition.dx;
  if (g->thumb.contains(e.localPosition)) {
    setState([&] {
      // The grab point and the offset at that moment anchor the whole drag; moves are measured
      // against both.
      dragFrom_ = along;
      dragPixels_ = position->pixels();
    });
    return;
  }
  // A click on the track pages towards it.
  const double thumbStart = axis == Axis::vertical ? g->thumb.top : g->thumb.left;
  // Vertical example: thumb top at 100, press at 40 gives -1, so the position pages back by 0.8 of
  // the viewport. Reversed content flips the sign.
  double direction = along < thumbStart ? -1.0 : 1.0;
  if (isReversed(position->axisDirection())) direction = -direction;
  const ScrollMetrics m = position->metrics();
  position->animateTo(std::clamp(m.pixels + direction * 0.8 * m.viewportDimension, m.minScrollExtent,
                                 m.maxScrollExtent),
                      std::chrono::milliseconds(100));
}

void RawScrollbarState::onPointerMove(const PointerEvent& e) {
  auto position = position_.lock();
  if (!dragFrom_ || !position) return;
  const auto g = geometry();
  // A travel of zero or less means the thumb has no room to move, which also keeps the division
  // below defined.
  if (!g || g->thumbTravel <= 0) return;
  const Axis axis = axisOf(position->axisDirection());
  const double along = axis == Axis::vertical ? e.localPosition.dy : e.localPosition.dx;
  const ScrollMetrics m = position->metrics();
  // The thumb follows the pointer; the content moves by the same fraction.
  double delta = (along - *dragFrom_) * (m.maxScrollExtent - m.minScrollExtent) / g->thumbTravel;
  if (isReversed(position->axisDirection())) delta = -delta;
  position->jumpTo(std::clamp(dragPixels_ + delta, m.minScrollExtent, m.maxScrollExtent));
}

void RawScrollbarState::onPointerUp() {
  if (!dragFrom_) return;
  // Clearing the drag lets the fade timer fade again, since it only reschedules while a drag is
  // held.
  setState([&] { dragFrom_.reset(); });
  scheduleFade();
}

void RawScrollbarState::onHover(Offset local) {
  const auto g = geometry();
  // Hover counts only over the track of a visible bar; only a change triggers a rebuild.
  const bool over = g && opacity() > 0 && g->track.contains(local);
  if (over == hovered_) return;
  setState([&] { hovered_ = over; });
  if (over) show();
}

WidgetRef RawScrollbarState::build(BuildContext& context) {
  const RawScrollbar::Props& p = widget().props;
  WidgetRef child = p.child;
  if (!p.position) {
    // This one replaces the automatic scrollbar of the scrollable below.
    child = make<ScrollConfiguration>(
        {.behavior = ScrollConfiguration::withoutScrollbars(context), .child = std::move(child)});
  }
  auto painted = make<ScrollbarPaint>({.extents = extentsOf(position_.lock().get()), .look = look(), .child = child});
  auto listened = make<Listener>({
      .onPointerDown = [this](const PointerEvent& e) { onPointerDown(e); },
      .onPointerMove = [this](const PointerEvent& e) { onPointerMove(e); },
      .onPointerUp = [this](const PointerEvent&) { onPointerUp(); },
      .onPointerHover = [this](const PointerEvent& e) { onHover(e.localPosition); },
      .onPointerCancel = [this](const PointerEvent&) { onPointerUp(); },
      .behavior = HitTestBehavior::translucent,
      .child = make<MouseRegion>({.onExit =
                                      [this](const PointerEvent&) {
                                        // A point outside this widget's area, so hover state is
                                        // recomputed as the pointer leaves.
                                        onHover({-1, -1});
                                      },
                                  .opaque = false,
                                  .child = std::move(painted)}),
  });
  return make<NotificationListener<ScrollNotification>>({
      .onNotification =
          [this](const ScrollNotification& n) {
            // Depth 0 is the nearest scrollable, because nested ones add a level through
            // passScrollable; explicit sources always take priority.
            if (n.depth() == 0 && !explicitPosition()) {
              auto p = n.position.lock();
              if (p && p != position_.lock()) {
                follow(p);
                setState();
              }
            }
            return false;
          },
      .child = std::move(listened),
  });
}

}  // namespace ui
