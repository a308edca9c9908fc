/*
 * Implements the Scrollable widget and its state. initState creates one ScrollPosition, attaches
 * it to the controller, and sends its notifications from this state's context while mounted. build
 * wraps the viewport from viewportBuilder in layers, from the inside out: a depth-marking
 * notification listener, an optional scrollbar, a focus node for keys, a gesture detector for
 * drags and a pointer listener for trackpad pan-zoom and wheel signals. Each layer feeds the
 * position's drag calls, pointerScroll or animateTo. contentDelta turns screen movement into
 * offset change and flips it for reversed axes, and ensureVisible walks outward, revealing the
 * widget in each enclosing scrollable in turn.
 */
#include "ui/widgets/scrolling/scrollable.h"

#include "ui/focus/key_event.h"
#include "ui/framework/view_services.h"
#include "ui/gestures/gesture_binding.h"
#include "ui/rendering/render_abstract_viewport.h"
#include "ui/widgets/animation/ticker_mode.h"
#include "ui/widgets/input/focus.h"
#include "ui/widgets/input/gesture_detector.h"
#include "ui/widgets/input/listener.h"
#include "ui/widgets/scrolling/clamping_scroll_physics.h"
#include "ui/widgets/scrolling/scroll_configuration.h"
#include "ui/widgets/scrolling/scrollbar.h"

#include <algorithm>
#include <chrono>

#include <qnamespace.h>

namespace ui {

namespace {

// Arrow keys move by a line; page keys by most of the viewport.
constexpr double kKeyLineStep = 50.0;
// With a 500 pixel viewport a page key moves 400, so 100 pixels of the old view stay in sight.
constexpr double kKeyPageFraction = 0.8;
constexpr Duration kKeyScrollDuration = std::chrono::milliseconds(100);

}  // namespace

std::unique_ptr<StateBase> Scrollable::createState() const { return std::make_unique<ScrollableState>(); }

ScrollableState* Scrollable::maybeOf(const BuildContext& context) {
  return context.findAncestorStateOfType<ScrollableState>();
}

// The loop stops when no enclosing scrollable remains or a context has no render object; every
// level gets the same options and starts its own animation from its own current metrics.
void Scrollable::ensureVisible(BuildContext& context, EnsureVisibleOptions options) {
  const RenderObject* target = context.findRenderObject();
  ScrollableState* scrollable = maybeOf(context);
  // Innermost first; each outer one then reveals the inner scrollable.
  while (scrollable && target) {
    scrollable->reveal(*target, options);
    // From here on the target is this scrollable's own render object, so the next outer scrollable
    // scrolls to show the whole inner one.
    target = scrollable->context().findRenderObject();
    scrollable = maybeOf(scrollable->context());
  }
}

void ScrollableState::reveal(const RenderObject& target, const EnsureVisibleOptions& options) {
  const RenderAbstractViewport* viewport = RenderAbstractViewport::of(target.parent());
  // Before the first layout there is no range to compute against, so nothing moves.
  if (!viewport || !position_->hasContentDimensions()) return;
  const ScrollMetrics m = position_->metrics();
  double to = m.pixels;
  if (options.alignment) {
    to = viewport->offsetToReveal(target, *options.alignment);
  } else {
    // Example with a 100 pixel viewport and a target spanning 300..350: atLeading is 300 and
    // atTrailing 250. At 320 it scrolls back to 300, at 200 it scrolls on to 250, and at 270 it
    // stays. A target spanning 300..450 gives atTrailing 350 > 300, so it shows at 300.
    const double atLeading = viewport->offsetToReveal(target, 0.0);
    const double atTrailing = viewport->offsetToReveal(target, 1.0);
    // Taller than the viewport: its leading edge wins.
    if (m.pixels > atLeading || atTrailing > atLeading) to = atLeading;
    else if (m.pixels < atTrailing) to = atTrailing;
  }
  // Targets near the ends would ask for an offset past the range. Equal offsets start no
  // animation; a zero duration (the default) makes animateTo jump.
  to = std::clamp(to, m.minScrollExtent, m.maxScrollExtent);
  if (to == m.pixels) return;
  position_->animateTo(to, options.duration, options.curve);
}

// Explicit widget physics wins, then the ScrollConfiguration's, then a new ClampingScrollPhysics
// built on each call.
ScrollPhysicsRef ScrollableState::effectivePhysics() const {
  if (widget().props.physics) return widget().props.physics;
  if (behavior_.physics) return behavior_.physics;
  return std::make_shared<const ClampingScrollPhysics>();
}

// The position starts with the widget's physics or clamping physics; the behavior's physics
// arrives only later, when didChangeDependencies calls setPhysics.
void ScrollableState::initState() {
  const Scrollable::Props& props = widget().props;
  position_ = std::make_shared<ScrollPosition>(ScrollPosition::Options{
      .physics = props.physics ? props.physics : std::make_shared<const ClampingScrollPhysics>(),
      .tickers = &TickerMode::tickersOf(context()),
      .initialPixels = props.controller ? props.controller->initialScrollOffset() : 0.0,
      .initialPixelsFor = props.controller ? std::function<double(double)>([c = props.controller](double viewport) {
        // The controller is asked again once the first viewport extent is known, so it can choose
        // a start from that extent.
        return c->initialScrollOffsetFor(viewport);
      })
                                           : std::function<double(double)>(),
      .axisDirection = props.axisDirection});
  // Dropping notifications after unmount keeps dispatch from an unmounted context; dispose also
  // clears the notifier.
  position_->setNotifier([this](const ScrollNotification& n) {
    if (mounted()) n.dispatch(context());
  });
  attach(props.controller);
  // Focus comes from a pointer down in build rather than from tab traversal.
  focus_.setSkipTraversal(true);
}

void ScrollableState::didChangeDependencies() {
  behavior_ = ScrollConfiguration::of(context());
  position_->setPhysics(effectivePhysics());
}

void ScrollableState::didUpdateWidget(const Scrollable& old) {
  (void)old;
  const Scrollable::Props& props = widget().props;
  // Controllers are compared by pointer; attach detaches the old one before attaching the new one.
  if (props.controller != attached_) attach(props.controller);
  position_->setPhysics(effectivePhysics());
  position_->setAxisDirection(props.axisDirection);
}

void ScrollableState::attach(ScrollController* controller) {
  const auto alive = attachedAlive_.lock();
  // The liveness token expires when its controller is destroyed, so a controller that went first
  // is never called to detach.
  if (attached_ && alive && *alive) attached_->detach(*position_);
  attached_ = controller;
  attachedAlive_ = controller ? controller->liveness() : std::weak_ptr<const bool>();
  if (attached_) attached_->attach(position_);
}

void ScrollableState::dispose() {
  // Detaching first means the controller no longer lists a position that is about to stop.
  attach(nullptr);
  // The viewport may hold the position a little longer; it must neither
  // move nor send notifications from a tree being taken down.
  position_->setNotifier(nullptr);
  position_->goIdle();
}

// For a downward axis, a finger moving up 10 pixels gives delta -10 and offset change +10, showing
// later content; for an upward axis it gives -10.
double ScrollableState::contentDelta(double delta) const {
  // Content following the pointer towards the screen's start shows what
  // comes after it, unless the content grows the other way.
  return isReversed(widget().props.axisDirection) ? delta : -delta;
}

void ScrollableState::handleSignal(const PointerEvent& event) {
  if (!event.isSignal()) return;
  double delta = axis() == Axis::vertical ? event.scrollDelta.dy : event.scrollDelta.dx;
  // A plain wheel over a horizontal list scrolls it.
  if (axis() == Axis::horizontal && delta == 0) delta = event.scrollDelta.dy;
  // Reversed content grows the other way, so the same wheel turn means the opposite offset change.
  if (isReversed(widget().props.axisDirection)) delta = -delta;
  const ScrollMetrics m = position_->metrics();
  // A zero delta is ignored, and so is any physics that refuses user offsets.
  if (delta == 0 || !position_->physics().shouldAcceptUserOffset(m)) return;
  // At the maximum of 400 a delta of 50 clamps to 400; nothing is registered, and the signal stays
  // free for an outer scrollable.
  const double target = std::clamp(m.pixels + delta, m.minScrollExtent, m.maxScrollExtent);
  // At its end it leaves the wheel to an enclosing scrollable.
  if (target == m.pixels) return;
  const ViewServicesData* services = ViewServices::maybeOf(context());
  if (!services || !services->gestures) return;
  std::weak_ptr<ScrollPosition> weak = position_;
  // The handler runs later, through the signal resolver; the weak pointer skips it if the position
  // is gone by then. pointerScroll clamps again against the range at that time.
  services->gestures->signalResolver().registerHandler(event, [weak, delta](const PointerEvent&) {
    if (auto p = weak.lock()) p->pointerScroll(delta);
  });
}

bool ScrollableState::handleKey(const KeyEvent& event) {
  // Key releases never scroll; any other event type does, and a false return lets the key go on to
  // other handlers.
  if (event.type == KeyEventType::up) return false;
  const ScrollMetrics m = position_->metrics();
  if (!position_->hasContentDimensions() || !position_->physics().shouldAcceptUserOffset(m)) return false;
  const bool vertical = axis() == Axis::vertical;
  const int64_t key = event.logicalKey.id;
  // The sign keeps Down and Right moving towards the screen's end on reversed axes. Example:
  // pixels 100, viewport 500, PageDown gives 500 before clamping.
  const double sign = isReversed(widget().props.axisDirection) ? -1.0 : 1.0;
  std::optional<double> target;
  if (key == (vertical ? Qt::Key_Down : Qt::Key_Right)) target = m.pixels + sign * kKeyLineStep;
  else if (key == (vertical ? Qt::Key_Up : Qt::Key_Left)) target = m.pixels - sign * kKeyLineStep;
  else if (key == Qt::Key_PageDown) target = m.pixels + sign * kKeyPageFraction * m.viewportDimension;
  else if (key == Qt::Key_PageUp) target = m.pixels - sign * kKeyPageFraction * m.viewportDimension;
  else if (key == Qt::Key_Home) target = m.minScrollExtent;
  else if (key == Qt::Key_End) target = m.maxScrollExtent;
  if (!target) return false;
  // Clamping keeps the animation inside the range, so Home and End simply animate to the extents.
  position_->animateTo(std::clamp(*target, m.minScrollExtent, m.maxScrollExtent), kKeyScrollDuration,
                       Curves::easeInOut);
  return true;
}

WidgetRef ScrollableState::build(BuildContext& context) {
  const Scrollable::Props& props = widget().props;
  // Without a builder, the content is an empty widget reference.
  WidgetRef viewport = props.viewportBuilder ? props.viewportBuilder(context, position_) : WidgetRef{};
  // Notifications of scrollables nested in this one are one level deeper
  // for everyone above.
  WidgetRef content = make<NotificationListener<ScrollNotification>>({
      .onNotification =
          [](const ScrollNotification& n) {
            n.passScrollable();
            // False lets the notification keep bubbling to listeners above.
            return false;
          },
      .child = std::move(viewport),
  });
  // The scrollbar gets the position directly, so it follows it without waiting for notifications
  // and does not strip scrollbars below.
  if (behavior_.scrollbars) content = make<RawScrollbar>({.position = position_, .child = std::move(content)});

  GestureDetector::Props gestures;
  // The physics is probed with made-up metrics whose maximum is 1, so the answer shows whether it
  // allows user drags at all, whatever the current content. Without that, no drag recognizer is
  // installed.
  const bool draggable = position_->physics().shouldAcceptUserOffset({.maxScrollExtent = 1.0});
  if (draggable) {
    auto start = [this](const DragStartDetails& d) { position_->dragStart(d); };
    auto update = [this](const DragUpdateDetails& d) {
      // A missing primary delta or velocity counts as zero.
      position_->dragUpdate(contentDelta(d.primaryDelta.value_or(0)));
    };
    auto end = [this](const DragEndDetails& d) { position_->dragEnd(contentDelta(d.primaryVelocity.value_or(0))); };
    auto cancel = [this] { position_->dragCancel(); };
    if (axis() == Axis::vertical) {
      gestures.onVerticalDragStart = start;
      gestures.onVerticalDragUpdate = update;
      gestures.onVerticalDragEnd = end;
      gestures.onVerticalDragCancel = cancel;
    } else {
      gestures.onHorizontalDragStart = start;
      gestures.onHorizontalDragUpdate = update;
      gestures.onHorizontalDragEnd = end;
      gestures.onHorizontalDragCancel = cancel;
    }
  }
  // Opaque lets drags starting on empty parts of the viewport still scroll.
  gestures.behavior = HitTestBehavior::opaque;
  // Only the pointer kinds the behavior lists start drags.
  gestures.supportedDevices = behavior_.dragDevices;
  gestures.child = make<Focus>({.focusNode = &focus_,
                                .onKeyEvent =
                                    [this](FocusNode&, const KeyEvent& e) {
                                      return handleKey(e) ? KeyEventResult::handled : KeyEventResult::ignored;
                                    },
                                .child = std::move(content)});

  // Translucent, so pointer events also reach the gesture detector and the content below.
  return make<Listener>({
      .onPointerDown =
          [this](const PointerEvent&) {
            // Keys scroll what was clicked last, unless focus is already inside.
            if (!focus_.hasFocus()) focus_.requestFocus();
          },
      .onPointerPanZoomStart =
          [this](const PointerEvent& e) { position_->dragStart({.globalPosition = e.position}); },
      .onPointerPanZoomUpdate =
          [this](const PointerEvent& e) {
            // Trackpad pan-zoom acts as a drag along this axis, and its end passes zero velocity,
            // so no fling is handed on.
            position_->dragUpdate(contentDelta(axis() == Axis::vertical ? e.panDelta.dy : e.panDelta.dx));
          },
      .onPointerPanZoomEnd = [this](const PointerEvent&) { position_->dragEnd(0); },
      .onPointerSignal = [this](const PointerEvent& e) { handleSignal(e); },
      .behavior = HitTestBehavior::translucent,
      .child = make<GestureDetector>(std::move(gestures)),
  });
}

}  // namespace ui
