// The build wraps the content from the inside out:
//   1. a gesture detector holding a handler for each subscribed gesture only;
//   2. a pointer listener counting pointers for "multi_tap" / "multi_long_press";
//   3. a pointer listener for right-button pans and wheel scrolls;
//   4. a mouse region for the cursor and hover;
// and shows an error box when no subscription asked for any of them.
#include "tundel/controls/gesture_detector_control.h"

#include "tundel/controls/layout_control.h"
#include "tundel/utils/event_payloads.h"
#include "tundel/utils/mouse_cursor.h"
#include "tundel/utils/widget_enums.h"
#include "tundel/widgets/control_children.h"
#include "tundel/widgets/error_control.h"
#include "ui/foundation/debug_print.h"
#include "ui/framework/view_services.h"
#include "ui/input/timer_queue.h"
#include "ui/widgets/input/gesture_detector.h"
#include "ui/widgets/input/listener.h"
#include "ui/widgets/input/mouse_region.h"

#include <algorithm>
#include <array>

namespace tundel {

// Only the press that brings the count to exactly minTouches reports true, after which counting
// restarts at zero. Example with minTouches 2: the first down gives count 1 and no report; the
// second gives count 2, reports true and resets to 0. With minTouches 0 no press reports, because
// the count is at least 1 after the increment.
std::optional<bool> MultiTouchCounter::pointerDown() {
  if (++count_ != minTouches_) return std::nullopt;
  count_ = 0;
  return true;
}

// Every lift or cancel resets the count and reports an incomplete multi-pointer tap as false.
bool MultiTouchCounter::pointerUp() {
  count_ = 0;
  return false;
}

// Only an update that passes moves the reference time. Example: with a last time of 1000 and an
// interval of 50, now 1050 is refused, while 1051 passes and becomes the new reference. With an
// interval of 0, a second update in the same millisecond is still refused.
bool UpdateThrottle::allow(int64_t nowMs, int64_t intervalMs) {
  if (nowMs - lastMs_ <= intervalMs) return false;
  lastMs_ = nowMs;
  return true;
}

namespace {

using ui::GestureDetector;
using Props = GestureDetector::Props;
template <class D>
using On = GestureDetector::On<D>;
using Fn = GestureDetector::Fn;

// Every event the detector of step 1 serves ("tap_move" only makes the
// detector exist: nothing of that name is ever sent; nor are the force
// presses, as no pointer here reports pressure).
constexpr std::array kDetectorEvents = {
    "tap", "tap_down", "tap_up", "tap_cancel", "tap_move", "secondary_tap", "secondary_tap_down",
    "secondary_tap_up", "secondary_tap_cancel", "tertiary_tap_down", "tertiary_tap_up", "tertiary_tap_cancel",
    "double_tap", "double_tap_down", "double_tap_cancel", "long_press_down", "long_press_start",
    "long_press_move_update", "long_press_end", "long_press", "long_press_up", "long_press_cancel",
    "secondary_long_press_down", "secondary_long_press_start", "secondary_long_press_move_update",
    "secondary_long_press_end", "secondary_long_press", "secondary_long_press_up", "secondary_long_press_cancel",
    "tertiary_long_press_down", "tertiary_long_press_start", "tertiary_long_press_move_update",
    "tertiary_long_press_end", "tertiary_long_press", "tertiary_long_press_up", "tertiary_long_press_cancel",
    "horizontal_drag_down", "horizontal_drag_start", "horizontal_drag_update", "horizontal_drag_end",
    "horizontal_drag_cancel", "vertical_drag_down", "vertical_drag_start", "vertical_drag_update",
    "vertical_drag_end", "vertical_drag_cancel", "pan_down", "pan_start", "pan_update", "pan_end", "pan_cancel",
    "scale_start", "scale_update", "scale_end", "force_press_start", "force_press_peak", "force_press_update",
    "force_press_end",
};

// The handler slots of one button's long press.
struct LongPressSlots {
  // The text placed before "long_press" to form the event names; every other member points at the
  // Props slot that its event fills.
  const char* prefix;
  On<ui::LongPressDownDetails> Props::*down;
  Fn Props::*cancel;
  Fn Props::*press;
  On<ui::LongPressStartDetails> Props::*start;
  On<ui::LongPressMoveUpdateDetails> Props::*moveUpdate;
  Fn Props::*up;
  On<ui::LongPressEndDetails> Props::*end;
};
// One row per mouse button. detectorProps walks these rows and fills each slot from the matching
// event name, for example "secondary_" plus "long_press_end".
constexpr LongPressSlots kLongPresses[] = {
    {"", &Props::onLongPressDown, &Props::onLongPressCancel, &Props::onLongPress, &Props::onLongPressStart,
     &Props::onLongPressMoveUpdate, &Props::onLongPressUp, &Props::onLongPressEnd},
    {"secondary_", &Props::onSecondaryLongPressDown, &Props::onSecondaryLongPressCancel,
     &Props::onSecondaryLongPress, &Props::onSecondaryLongPressStart, &Props::onSecondaryLongPressMoveUpdate,
     &Props::onSecondaryLongPressUp, &Props::onSecondaryLongPressEnd},
    {"tertiary_", &Props::onTertiaryLongPressDown, &Props::onTertiaryLongPressCancel, &Props::onTertiaryLongPress,
     &Props::onTertiaryLongPressStart, &Props::onTertiaryLongPressMoveUpdate, &Props::onTertiaryLongPressUp,
     &Props::onTertiaryLongPressEnd},
};

// Where a drag of one kind is: the reference of the next update's deltas.
struct DragTrack {
  // Rate-limits this kind's updates and is started at the mount time in initState.
  UpdateThrottle throttle;
  // Positions of the last sent update, or of the start, from which the next update's deltas are
  // measured.
  ui::Offset previousLocal, previousGlobal;
};

// The handler slots of one kind of drag, and its track in the state.
enum class DragKind { horizontal, vertical, pan };
struct DragSlots {
  const char* name;
  // The kind indexes drags_, so the enumerator values must stay 0 to 2, matching the three entries
  // of kDrags and the array size.
  DragKind kind;
  On<ui::DragDownDetails> Props::*down;
  On<ui::DragStartDetails> Props::*start;
  On<ui::DragUpdateDetails> Props::*update;
  On<ui::DragEndDetails> Props::*end;
  Fn Props::*cancel;
};
// Each name is the prefix of all of that kind's events; for example, "pan" gives "pan_down"
// through "pan_cancel".
constexpr DragSlots kDrags[] = {
    {"horizontal_drag", DragKind::horizontal, &Props::onHorizontalDragDown, &Props::onHorizontalDragStart,
     &Props::onHorizontalDragUpdate, &Props::onHorizontalDragEnd, &Props::onHorizontalDragCancel},
    {"vertical_drag", DragKind::vertical, &Props::onVerticalDragDown, &Props::onVerticalDragStart,
     &Props::onVerticalDragUpdate, &Props::onVerticalDragEnd, &Props::onVerticalDragCancel},
    {"pan", DragKind::pan, &Props::onPanDown, &Props::onPanStart, &Props::onPanUpdate, &Props::onPanEnd,
     &Props::onPanCancel},
};

// The payload of a drag down: "l" holds the local position and "g" holds the global one, each as
// an offset map.
ValueMap dragDownToMap(const ui::DragDownDetails& d) {
  ValueMap map;
  map.set("l", offsetToMap(d.localPosition));
  map.set("g", offsetToMap(d.globalPosition));
  return map;
}

// Sends events of one control; handlers keep it weakly, as they may be
// called after the control has left the tree.
struct Sender {
  // When lock() fails, the event is dropped silently.
  std::weak_ptr<Control> control;
  void operator()(const std::string& name, Value data = {}) const {
    if (ControlRef c = control.lock()) c->triggerEvent(name, data);
  }
};

// Holds what the handlers built in build() read and update between events: the last tap down, the
// drag tracks, the hover and right-pan positions with their throttles, the multi-touch counter and
// the pending multi-long-press timer.
class GestureDetectorControlState final : public ui::State<GestureDetectorControl> {
 public:
  // The throttles start at mount time, so an update that arrives within the interval right after
  // mounting is held back.
  void initState() override {
    const int64_t now = nowMs();
    for (DragTrack& track : drags_) track.throttle = UpdateThrottle(now);
    hoverThrottle_ = UpdateThrottle(now);
    rightPanThrottle_ = UpdateThrottle(now);
  }

  // A pending multi-long-press timer must not fire once the state is gone, because its callback
  // writes to this object.
  void dispose() override { cancelMultiLongPress(); }

  ui::WidgetRef build(ui::BuildContext&) override {
    const ControlRef& c = widget().control();
    ui::debugPrint([&] { return "GestureDetector build: " + std::to_string(c->id()); });
    return buildOrErrorBox(*c, [&] { return ui::make<LayoutControl>({.control = c, .child = buildDetector()}); });
  }

 private:
  ui::WidgetRef buildDetector() {
    const Control& c = *widget().control();
    const auto on = [&c](std::string_view name) { return c.hasEventHandler(name); };
    ui::WidgetRef result = buildWidget(c, "content");
    bool wrapped = false;

    // 1. The recognisers, one per subscribed gesture.
    if (std::any_of(kDetectorEvents.begin(), kDetectorEvents.end(), on)) {
      result = ui::make<GestureDetector>(detectorProps(c, std::move(result)));
      wrapped = true;
    }
    // 2. Pointers counted for multi-pointer taps.
    if (on("multi_tap") || on("multi_long_press")) {
      // The minimum is read on each build, but setting it does not reset pointers already counted.
      // When "multi_tap_touches" is missing it is 0, which never completes.
      multiTouch_.setMinTouches(int(c.getInt("multi_tap_touches", 0)));
      result = ui::make<ui::Listener>({
          .onPointerDown = [this](const ui::PointerEvent&) {
            // Only a completing press reports; earlier presses are just counted.
            if (auto report = multiTouch_.pointerDown()) multiTouch(*report);
          },
          .onPointerUp = [this](const ui::PointerEvent&) { multiTouch(multiTouch_.pointerUp()); },
          .onPointerCancel = [this](const ui::PointerEvent&) { multiTouch(multiTouch_.pointerUp()); },
          .behavior = ui::HitTestBehavior::translucent,
          .child = std::move(result),
      });
      wrapped = true;
    }
    // 3. Right-button pans and wheel scrolls.
    if (on("scroll") || on("right_pan_start") || on("right_pan_update") || on("right_pan_end")) {
      result = rightPanAndScroll(std::move(result));
      wrapped = true;
    }
    // 4. Cursor and hover.
    const std::optional<ui::MouseCursor> cursor = getMouseCursor(c);
    // A cursor property alone is enough to add the region, even without any hover handlers.
    if (cursor || on("hover") || on("enter") || on("exit")) {
      result = hoverRegion(c, cursor, std::move(result));
      wrapped = true;
    }
    if (!wrapped) return errorControl("GestureDetector should have at least one event handler defined");
    return result;
  }

  // Each slot gets a handler only when its event is subscribed and is left empty otherwise.
  // Handlers hold a Sender copy, and the tap and drag handlers also write into this state's
  // fields.
  Props detectorProps(const Control& c, ui::WidgetRef child) {
    const auto on = [&c](const std::string& name) { return c.hasEventHandler(name); };
    const Sender send{widget().control()};
    Props g;
    g.behavior = ui::HitTestBehavior::translucent;
    g.trackpadScrollCausesScale = c.getBool("trackpad_scroll_causes_scale");
    g.supportedDevices = allowedDevices(c);
    g.child = std::move(child);

    // A payload-carrying handler for `name`, when subscribed.
    const auto with = [&]<class D>(const std::string& name, ValueMap (*toMap)(const D&)) -> On<D> {
      if (!on(name)) return {};
      // The name and converter are captured by value, because the handler runs after this call's
      // locals are gone.
      return [send, name, toMap](const D& d) { send(name, toMap(d)); };
    };
    const auto plain = [&](const std::string& name) -> Fn {
      if (!on(name)) return {};
      return [send, name] { send(name); };
    };

    // The tap sends the payload of the last tap down, which is kept even
    // when "tap_down" itself is not wanted.
    if (on("tap_down") || on("tap")) {
      const bool sendDown = on("tap_down");
      g.onTapDown = [this, send, sendDown](const ui::TapDownDetails& d) {
        // Stored before sending, so the tap that follows can carry this down's position.
        lastTapDown_ = d;
        if (sendDown) send("tap_down", tapDownToMap(d));
      };
    }
    if (on("tap")) {
      // When no down has been recorded, the tap is sent with an empty value.
      g.onTap = [this, send] { send("tap", lastTapDown_ ? Value(tapDownToMap(*lastTapDown_)) : Value()); };
    }
    g.onTapUp = with("tap_up", tapUpToMap);
    g.onTapCancel = plain("tap_cancel");
    g.onSecondaryTapDown = with("secondary_tap_down", tapDownToMap);
    g.onSecondaryTapUp = with("secondary_tap_up", tapUpToMap);
    g.onSecondaryTap = plain("secondary_tap");
    g.onSecondaryTapCancel = plain("secondary_tap_cancel");
    g.onTertiaryTapDown = with("tertiary_tap_down", tapDownToMap);
    g.onTertiaryTapUp = with("tertiary_tap_up", tapUpToMap);
    g.onTertiaryTapCancel = plain("tertiary_tap_cancel");
    g.onDoubleTapDown = with("double_tap_down", tapDownToMap);
    g.onDoubleTap = plain("double_tap");
    g.onDoubleTapCancel = plain("double_tap_cancel");

    // Example: the "secondary_" row fills onSecondaryLongPressDown from
    // "secondary_long_press_down" and onSecondaryLongPress from "secondary_long_press".
    for (const LongPressSlots& s : kLongPresses) {
      const std::string p = std::string(s.prefix) + "long_press";
      g.*s.down = with(p + "_down", longPressDownToMap);
      g.*s.cancel = plain(p + "_cancel");
      g.*s.press = plain(p);
      g.*s.start = with(p + "_start", longPressStartToMap);
      g.*s.moveUpdate = with(p + "_move_update", longPressMoveUpdateToMap);
      g.*s.up = plain(p + "_up");
      g.*s.end = with(p + "_end", longPressEndToMap);
    }

    // One interval in milliseconds covers all three drag kinds; when it is missing it is 0.
    const int64_t interval = c.getInt("drag_interval", 0);
    for (const DragSlots& s : kDrags) {
      const std::string name = s.name;
      // Points into drags_, so each kind keeps its track across rebuilds even though new handlers
      // are made every time.
      DragTrack* track = &drags_[size_t(s.kind)];
      g.*s.down = with(name + "_down", dragDownToMap);
      // The start is the reference of the first update's deltas.
      if (on(name + "_start") || on(name + "_update")) {
        const bool sendStart = on(name + "_start");
        // Also installed for "_update" alone, with sendStart false, so that each new drag resets
        // the reference positions without sending a start.
        g.*s.start = [send, name, track, sendStart](const ui::DragStartDetails& d) {
          track->previousLocal = d.localPosition;
          track->previousGlobal = d.globalPosition;
          if (sendStart) send(name + "_start", dragStartToMap(d));
        };
      }
      if (on(name + "_update")) {
        g.*s.update = [this, send, name, track, interval](const ui::DragUpdateDetails& d) {
          // A refused update neither sends nor moves the reference, so the next update let through
          // measures its deltas from the last sent position.
          if (!track->throttle.allow(nowMs(), interval)) return;
          send(name + "_update", dragUpdateToMap(d, track->previousLocal, track->previousGlobal));
          track->previousLocal = d.localPosition;
          track->previousGlobal = d.globalPosition;
        };
      }
      g.*s.end = with(name + "_end", dragEndToMap);
      g.*s.cancel = plain(name + "_cancel");
    }

    g.onScaleStart = with("scale_start", scaleStartToMap);
    g.onScaleUpdate = with("scale_update", scaleUpdateToMap);
    g.onScaleEnd = with("scale_end", scaleEndToMap);
    return g;
  }

  // Absent means every device; names that are not device kinds are dropped.
  static std::optional<std::set<ui::PointerDeviceKind>> allowedDevices(const Control& c) {
    const Value value = c.get<Value>("allowed_devices");
    const ValueList* list = value.asList();
    // An absent or non-list value gives nullopt.
    if (!list) return std::nullopt;
    std::set<ui::PointerDeviceKind> kinds;
    for (const Value& name : *list)
      if (auto kind = parsePointerDeviceKind(name)) kinds.insert(*kind);
    return kinds;
  }

  // The right-pan state lives in this object, which is why the listener's lambdas capture this.
  ui::WidgetRef rightPanAndScroll(ui::WidgetRef child) {
    const Sender send{widget().control()};
    const int64_t interval = widget().control()->getInt("drag_interval", 0);
    // Only a mouse with exactly the secondary button pans.
    const auto rightButtonOnly = [](const ui::PointerEvent& e) {
      // Buttons are compared for equality, so a press with the primary or another button also held
      // does not count.
      return e.kind == ui::PointerDeviceKind::mouse && e.buttons == ui::kSecondaryButton;
    };
    return ui::make<ui::Listener>({
        .onPointerDown =
            [this, send, rightButtonOnly](const ui::PointerEvent& e) {
              if (!rightButtonOnly(e)) return;
              rightPanActive_ = true;
              rightPanPrevious_ = e.localPosition;
              send("right_pan_start", pointerEventToMap(e));
            },
        .onPointerMove =
            [this, send, rightButtonOnly, interval](const ui::PointerEvent& e) {
              // Moves are ignored while no pan is active, or once another button joins the
              // secondary one.
              if (!rightPanActive_ || !rightButtonOnly(e)) return;
              // Throttled with "drag_interval", the same value that the detector's drags use.
              if (!rightPanThrottle_.allow(nowMs(), interval)) return;
              // Measured from the last sent position, which on the first move is the down
              // position.
              send("right_pan_update", pointerEventToMap(e, rightPanPrevious_));
              rightPanPrevious_ = e.localPosition;
            },
        .onPointerUp =
            [this, send](const ui::PointerEvent& e) {
              // Any pointer up ends an active pan, whatever its device or buttons.
              if (!rightPanActive_) return;
              rightPanActive_ = false;
              send("right_pan_end", pointerEventToMap(e));
            },
        .onPointerSignal =
            [send](const ui::PointerEvent& e) {
              // Only scroll signals are forwarded.
              if (e.type == ui::PointerEventType::scroll) send("scroll", pointerScrollToMap(e));
            },
        .behavior = ui::HitTestBehavior::translucent,
        .child = std::move(child),
    });
  }

  ui::WidgetRef hoverRegion(const Control& c, std::optional<ui::MouseCursor> cursor, ui::WidgetRef child) {
    const Sender send{widget().control()};
    // With no cursor property, the region defers the cursor.
    ui::MouseRegion::Props region{.cursor = cursor.value_or(ui::MouseCursor::defer()), .opaque = false};
    // Entering is the reference of the first hover's delta.
    if (c.hasEventHandler("enter") || c.hasEventHandler("hover")) {
      const bool sendEnter = c.hasEventHandler("enter");
      region.onEnter = [this, send, sendEnter](const ui::PointerEvent& e) {
        hoverPrevious_ = e.localPosition;
        if (sendEnter) send("enter", pointerEventToMap(e));
      };
    }
    if (c.hasEventHandler("exit"))
      region.onExit = [send](const ui::PointerEvent& e) { send("exit", pointerEventToMap(e)); };
    if (c.hasEventHandler("hover")) {
      const int64_t interval = c.getInt("hover_interval", 0);
      // Throttled by "hover_interval", which is 0 when missing and kept apart from the drag
      // interval.
      region.onHover = [this, send, interval](const ui::PointerEvent& e) {
        if (!hoverThrottle_.allow(nowMs(), interval)) return;
        // Measured from the last sent hover, or from the entry point before the first one.
        send("hover", pointerEventToMap(e, hoverPrevious_));
        hoverPrevious_ = e.localPosition;
      };
    }
    region.child = std::move(child);
    return ui::make<ui::MouseRegion>(std::move(region));
  }

  // A long press of several pointers is a second of them staying down.
  void multiTouch(bool complete) {
    const Control& c = *widget().control();
    // Every report goes to "multi_tap", with "ct" true when minTouches was reached and false when
    // a pointer lifted.
    if (c.hasEventHandler("multi_tap")) Sender{widget().control()}("multi_tap", ValueMap{{"ct", complete}});
    if (!c.hasEventHandler("multi_long_press")) return;
    // Any report first cancels a pending long press, so a lift within the second sends no
    // "multi_long_press", and a new completion restarts the timer.
    cancelMultiLongPress();
    // Without a timer queue, a multi-pointer long press is never reported.
    if (!complete || !timers()) return;
    multiLongPressTimer_ = timers()->start(std::chrono::seconds(1), [this, send = Sender{widget().control()}] {
      // Cleared first, so that a later cancel does not target a timer that has already fired.
      multiLongPressTimer_ = 0;
      send("multi_long_press");
    });
  }

  void cancelMultiLongPress() {
    // An id of 0 means no timer is pending.
    if (multiLongPressTimer_ && timers_) timers_->cancel(multiLongPressTimer_);
    multiLongPressTimer_ = 0;
  }

  // The view's timers, kept from the first lookup so that dispose() finds
  // them when the element is already on its way out.
  ui::TimerQueue* timers() {
    // Looked up only while mounted, and a null result is tried again on the next call.
    if (!timers_ && mounted()) {
      const ui::ViewServicesData* services = ui::ViewServices::maybeOf(context());
      timers_ = services ? services->timers : nullptr;
    }
    return timers_;
  }

  // The view's clock in whole milliseconds (the fake clock in tests).
  int64_t nowMs() {
    ui::TimerQueue* t = timers();
    if (!t) return 0;
    return std::chrono::duration_cast<std::chrono::milliseconds>(t->clock().now()).count();
  }

  // The last tap down seen, which "tap" sends again; empty until the first down.
  std::optional<ui::TapDownDetails> lastTapDown_;
  std::array<DragTrack, 3> drags_;
  UpdateThrottle hoverThrottle_, rightPanThrottle_;
  ui::Offset hoverPrevious_;
  bool rightPanActive_ = false;
  ui::Offset rightPanPrevious_;
  // Starts at 0; each build that needs it sets the real minimum from "multi_tap_touches".
  MultiTouchCounter multiTouch_{0};
  int multiLongPressTimer_ = 0;
  ui::TimerQueue* timers_ = nullptr;
};

}  // namespace

// Each new state starts with no tap down, no pan active and no timer pending.
std::unique_ptr<ui::StateBase> GestureDetectorControl::createState() const {
  return std::make_unique<GestureDetectorControlState>();
}

}  // namespace tundel
