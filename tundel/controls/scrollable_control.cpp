/*
 * Wraps a control's content so that it scrolls: a scroll view that the content fills at least, a
 * configured scroll bar, auto-scrolling to the end as the content grows, the "scroll_to" method,
 * and a throttled "scroll" event. withScroll decides whether the wrapper is needed at all, and the
 * state's build reads the control's properties again on every build. A listener on the controller
 * keeps an at-end flag. When a metrics notification shows the extent has grown while that flag is
 * set, a post-frame callback jumps or animates to the new end. Callbacks that can outlive the
 * state hold a weak pointer to alive_, which dispose resets.
 */
#include "tundel/controls/scrollable_control.h"

#include "tundel/backend/tundel_backend.h"
#include "tundel/controls/method_handler_binding.h"
#include "tundel/models/control_key.h"
#include "tundel/utils/animations.h"
#include "tundel/utils/durations.h"
#include "tundel/utils/numbers.h"
#include "tundel/utils/widget_enums.h"
#include "ui/foundation/debug_print.h"
#include "ui/framework/element.h"
#include "ui/framework/notification.h"
#include "ui/framework/view_services.h"
#include "ui/scheduler/frame_scheduler.h"
#include "ui/widgets/builders/layout_builder.h"
#include "ui/widgets/layout/constrained_box.h"
#include "ui/widgets/scrolling/scroll_notification.h"
#include "ui/widgets/scrolling/scrollable.h"
#include "ui/widgets/scrolling/scrollbar.h"
#include "ui/widgets/scrolling/single_child_scroll_view.h"

#include <QCoroTask>

#include <algorithm>
#include <map>

namespace tundel {
namespace {

// Within this distance of the end the view counts as at the end again.
constexpr double kAtEndSlack = 40;
// Moves smaller than this are layout noise, not the user scrolling.
constexpr double kMoveTolerance = 0.5;
// Used when "auto_scroll_animation" is absent or does not parse: one second with the ease curve.
const ImplicitAnimation kAutoScrollAnimation{std::chrono::seconds(1), ui::Curves::ease};

// Maps a mode to scroll-bar defaults. Adaptive and always show the thumb, and hidden makes the bar
// zero thick, so it is never visible. Auto sets nothing and leaves every field to the toolkit.
ScrollbarConfiguration configurationFor(ScrollMode mode) {
  switch (mode) {
    case ScrollMode::adaptive:
    case ScrollMode::always: return {.thumbVisibility = true};
    case ScrollMode::hidden: return {.thickness = 0.0};
    case ScrollMode::auto_: break;
  }
  return {};
}

// Gives the direction name sent in the "user" event's data; idle and any other value come out as
// "idle".
const char* directionName(ui::ScrollDirection direction) {
  switch (direction) {
    case ui::ScrollDirection::forward: return "forward";
    case ui::ScrollDirection::reverse: return "reverse";
    case ui::ScrollDirection::idle: break;
  }
  return "idle";
}

// The kind name a notification is throttled under, and the event data it
// sends (null for kinds that send none).
std::pair<const char*, Value> describe(const ui::ScrollNotification& n) {
  // Every kind starts from the four metrics. with() adds "event_type" and moves the map out, so it
  // runs at most once per notification.
  ValueMap data{{"pixels", n.metrics.pixels},
                {"min_scroll_extent", n.metrics.minScrollExtent},
                {"max_scroll_extent", n.metrics.maxScrollExtent},
                {"viewport_dimension", n.metrics.viewportDimension}};
  const auto with = [&](const char* kind) {
    data.set("event_type", Value(kind));
    return std::pair<const char*, Value>{kind, Value(std::move(data))};
  };
  // The first matching cast decides the kind. Metrics and unknown kinds return a null value:
  // onNotification still records their time but never sends them.
  if (dynamic_cast<const ui::ScrollStartNotification*>(&n)) return with("start");
  if (const auto* u = dynamic_cast<const ui::ScrollUpdateNotification*>(&n)) {
    data.set("scroll_delta", Value(u->scrollDelta));
    return with("update");
  }
  if (dynamic_cast<const ui::ScrollEndNotification*>(&n)) return with("end");
  if (const auto* u = dynamic_cast<const ui::UserScrollNotification*>(&n)) {
    data.set("direction", Value(directionName(u->direction)));
    return with("user");
  }
  if (const auto* o = dynamic_cast<const ui::OverscrollNotification*>(&n)) {
    data.set("overscroll", Value(o->overscroll));
    data.set("velocity", Value(o->velocity));
    return with("overscroll");
  }
  if (dynamic_cast<const ui::ScrollMetricsNotification*>(&n)) return {"metrics", Value()};
  return {"other", Value()};
}

// Lays the content out at least as long as the viewport along the axis, so
// that short content still spreads over the visible extent.
ui::WidgetRef fillViewport(ui::Axis axis, ui::ScrollController* controller, ui::WidgetRef content) {
  // LayoutBuilder supplies the viewport's constraints. On a bounded axis the content's minimum
  // becomes the viewport's maximum, e.g. vertical with maxHeight 600 gives minHeight 600. An
  // unbounded axis keeps the default constraints.
  return ui::make<ui::LayoutBuilder>({
      .builder = [axis, controller, content](ui::BuildContext&, const ui::BoxConstraints& outer) -> ui::WidgetRef {
        ui::BoxConstraints inner;
        if (axis == ui::Axis::vertical && outer.hasBoundedHeight()) inner.minHeight = outer.maxHeight;
        if (axis == ui::Axis::horizontal && outer.hasBoundedWidth()) inner.minWidth = outer.maxWidth;
        return ui::make<ui::SingleChildScrollView>({
            .scrollDirection = axis,
            .controller = controller,
            .child = ui::make<ui::ConstrainedBox>({.constraints = inner, .child = content}),
        });
      },
  });
}

// Holds its own controller for when none is passed, the at-end flag, the last extent seen, and the
// last send time of each event kind.
class ScrollableControlState final : public ui::State<ScrollableControl> {
 public:
  // The method handler and the position listener are set up before the first build, so "scroll_to"
  // and end tracking work from the start.
  void initState() override {
    bindMethods();
    attachController();
  }

  // Rebinds only when the control is a different one. Resubscribes when the passed controller
  // changes, because controller() may then return another object.
  void didUpdateWidget(const ScrollableControl& old) override {
    if (!methods_.isBoundTo(widget().props.control)) bindMethods();
    if (old.props.controller != widget().props.controller) attachController();
  }

  // Resetting alive_ expires the weak pointers that post-frame callbacks and the method handler
  // hold, so later calls do nothing.
  void dispose() override {
    alive_.reset();
    methods_.reset();
    positionListener_.reset();
  }

  ui::WidgetRef build(ui::BuildContext& context) override {
    const ControlRef& c = widget().props.control;
    ui::debugPrint([&] { return "ScrollableControl build: " + std::to_string(c->id()); });
    // scheduler_ and backend_ are refreshed on every build. scheduleEndScroll and revealKey do
    // nothing while these are still null.
    scheduler_ = &ui::ViewServices::of(context).tickers->scheduler();
    backend_ = TundelBackend::of(context);
    autoScroll_ = c->getBool("auto_scroll");
    // Without a configuration there is neither a scroll bar nor a scroll view, and the child is
    // used as it is.
    const std::optional<ScrollbarConfiguration> config = parseScrollbarConfiguration(rawProperty(*c, "scroll"));
    ui::WidgetRef result = widget().props.child;
    if (config) {
      // Lists pass wrapIntoScrollView false because they scroll on their own; the scroll bar then
      // drives their controller.
      if (widget().props.wrapIntoScrollView)
        result = fillViewport(widget().props.axis, controller(), std::move(result));
      result = scrollbar(*config, std::move(result));
    }
    // Every build with auto_scroll schedules an end scroll. atEnd_ starts true, so the first frame
    // goes to the end.
    if (autoScroll_) {
      animation_ = getAnimation(*c, "auto_scroll_animation").value_or(kAutoScrollAnimation);
      scheduleEndScroll();
    }
    // The listener is added only when auto-scroll or a "scroll" handler needs notifications.
    // Returning false lets each notification keep bubbling to outer listeners.
    if (autoScroll_ || c->hasEventHandler("scroll"))
      result = ui::make<ui::NotificationListener<ui::ScrollNotification>>({
          .onNotification = [this](const ui::ScrollNotification& n) {
            onNotification(n);
            return false;
          },
          .child = std::move(result),
      });
    return result;
  }

 private:
  // The passed controller wins; otherwise the state's own is used. This way the scroll view, the
  // scroll bar and the position listener all share one controller.
  ui::ScrollController* controller() {
    return widget().props.controller ? widget().props.controller : &ownController_;
  }

  void attachController() {
    positionListener_ = ui::ListenerSubscription(*controller(), [this] { onPositionChanged(); });
  }

  // Only fields that are set override the RawScrollbar's defaults. Thickness also sets the hover
  // thickness, so the hidden mode stays at zero under the pointer. The orientation is copied even
  // when unset.
  ui::WidgetRef scrollbar(const ScrollbarConfiguration& config, ui::WidgetRef child) {
    ui::RawScrollbar::Props props{.controller = controller(), .child = std::move(child)};
    if (config.thumbVisibility) props.thumbVisibility = *config.thumbVisibility;
    if (config.trackVisibility) props.trackVisibility = *config.trackVisibility;
    if (config.thickness) props.thickness = props.hoverThickness = *config.thickness;
    if (config.radius) props.radius = *config.radius;
    if (config.interactive) props.interactive = *config.interactive;
    props.side = config.orientation;
    return ui::make<ui::RawScrollbar>(std::move(props));
  }

  // Moving back clears the at-end flag; coming within reach of the end sets it.
  void onPositionChanged() {
    const ui::ScrollController& c = *controller();
    // position() needs exactly one attached position. With none, or with several, the flag is left
    // as it is.
    if (c.positions().size() != 1) return;
    const ui::ScrollPosition& p = c.position();
    const double pixels = p.pixels();
    // With the tolerance 0.5 and the slack 40: last 500, now 499.4 is below 499.5, so the flag is
    // cleared. With max 1000, now 965 is at least 960, so the flag is set. A tiny move back
    // changes nothing.
    if (pixels < lastPixels_ - kMoveTolerance)
      atEnd_ = false;
    else if (p.hasContentDimensions() && pixels >= p.maxScrollExtent() - kAtEndSlack)
      atEnd_ = true;
    lastPixels_ = pixels;
  }

  void onNotification(const ui::ScrollNotification& n) {
    // Only notifications from the nearest scrollable (depth 0) count; those of nested scrollables
    // are ignored.
    if (n.depth() != 0) return;
    // Scrolls only when the view was at the end and the max extent grew by more than the tolerance
    // since the last end scroll, e.g. from 800 to 820.
    if (autoScroll_ && dynamic_cast<const ui::ScrollMetricsNotification*>(&n) &&
        n.metrics.maxScrollExtent > lastMaxExtent_ + kMoveTolerance && atEnd_)
      scheduleEndScroll();
    const ControlRef& c = widget().props.control;
    if (!c->hasEventHandler("scroll")) return;
    auto [kind, data] = describe(n);
    // "scroll_interval" defaults to 10 ms. A kind that comes within the interval of its own last
    // send is dropped, not delayed: with a send at 100, one at 108 is dropped and one at 111 goes
    // out. Each kind keeps its own time, so a "start" is never held back by an "update".
    const int64_t nowMs = std::chrono::duration_cast<std::chrono::milliseconds>(scheduler_->clock().now()).count();
    const int64_t interval = parseInt(rawProperty(*c, "scroll_interval"), int64_t(10));
    const auto last = lastSent_.find(kind);
    if (last != lastSent_.end() && nowMs - last->second <= interval) return;
    // The time is recorded before the null check, so metrics and unknown kinds are throttled too
    // even though they are never sent.
    lastSent_[kind] = nowMs;
    if (data.isNull()) return;
    ui::debugPrint([&] { return "ScrollNotification " + std::to_string(c->id()) + " event"; });
    c->triggerEvent("scroll", data);
  }

  // Once per frame, after it, so that the new layout's extent is used.
  void scheduleEndScroll() {
    // The flag folds repeated calls within a frame into one callback; without a scheduler, from
    // before the first build, nothing is scheduled.
    if (endScrollScheduled_ || !scheduler_) return;
    endScrollScheduled_ = true;
    scheduler_->addPostFrameCallback([this, alive = std::weak_ptr<bool>(alive_)](ui::Duration) {
      if (alive.expired()) return;
      endScrollScheduled_ = false;
      ui::ScrollController& c = *controller();
      // The scheduled flag is cleared before these checks, so a frame without content dimensions
      // still lets the next call schedule again.
      if (c.positions().size() != 1 || !c.position().hasContentDimensions()) return;
      // lastMaxExtent_ is updated even when the view is not at the end, so later growth is
      // measured from the extent seen here.
      const double end = c.position().maxScrollExtent();
      lastMaxExtent_ = end;
      if (atEnd_) {
        // An animation duration shorter than ui::Duration(1) jumps instead of animating.
        if (animation_.duration < ui::Duration(1))
          c.jumpTo(end);
        else
          c.animateTo(end, animation_.duration, animation_.curve);
      }
      // The flag is set after every end-scroll callback. The next growth therefore scrolls again
      // unless the position listener sees the user move back in between.
      atEnd_ = true;
    });
    // Without a frame to follow, the callback would wait for an unrelated one.
    scheduler_->scheduleFrame();
  }

  // The handler captures a weak copy of alive_. After dispose it still runs but skips the scroll.
  void bindMethods() {
    methods_.bind(widget().props.control, [this, alive = std::weak_ptr<bool>(alive_)](std::string name, Value args) {
      return invokeMethod(this, alive, std::move(name), std::move(args));
    });
  }

  // Static, so that it uses self only after checking alive. Names other than "scroll_to" are
  // accepted and ignored, and every call returns a null value.
  static QCoro::Task<Value> invokeMethod(ScrollableControlState* self, std::weak_ptr<bool> alive, std::string name,
                                         Value args) {
    ui::debugPrint([&] { return "ScrollableControl." + name + "(" + args.debugString() + ")"; });
    if (name == "scroll_to" && !alive.expired()) self->scrollTo(args);
    co_return Value();
  }

  // A negative "duration" counts as zero; anything under 1 ms jumps, and the curve defaults to
  // ease. "scroll_key" is tried first, then "offset", then "delta". A negative offset counts back
  // from the end: with max 1000, -1 gives 1000 and -101 gives 900. Example: delta 300 at pixels
  // 900 gives 1200, which is clamped to 1000.
  void scrollTo(const Value& args) {
    const int64_t micros = parseDuration(args["duration"]).value_or(Duration{}).microseconds;
    const ui::Duration duration(std::max<int64_t>(micros, 0));
    const ui::CurveRef curve = parseCurve(args["curve"], ui::Curves::ease);
    const bool animated = duration >= std::chrono::milliseconds(1);
    // When a key is revealed, "offset" and "delta" are ignored.
    if (revealKey(args["scroll_key"], animated ? duration : ui::Duration{0}, curve)) return;
    ui::ScrollController& c = *controller();
    if (c.positions().size() != 1) return;
    const ui::ScrollPosition& p = c.position();
    std::optional<double> target;
    if (const std::optional<double> offset = parseDouble(args["offset"]))
      target = *offset < 0 ? p.maxScrollExtent() + *offset + 1 : *offset;
    else if (const std::optional<double> delta = parseDouble(args["delta"]))
      target = p.pixels() + *delta;
    if (!target) return;
    // std::max keeps the upper bound at least at the lower one, as std::clamp requires.
    target = std::clamp(*target, p.minScrollExtent(), std::max(p.minScrollExtent(), p.maxScrollExtent()));
    if (animated)
      c.animateTo(*target, duration, curve);
    else
      c.jumpTo(*target);
  }

  // Scrolls the built control registered under that scroll key into view;
  // false when no such control is built.
  bool revealKey(const Value& value, ui::Duration duration, ui::CurveRef curve) {
    // Looks up the key's string form in the backend's scroll-key map. The global key found there
    // has no element while its control is not mounted, so the call then returns false.
    if (value.isNull() || !backend_) return false;
    const std::optional<ControlKey> key = parseKey(value);
    if (!key) return false;
    const auto found = backend_->scrollKeys().find(key->toString());
    if (found == backend_->scrollKeys().end()) return false;
    ui::Element* target = ui::GlobalKey::fromKey(found->second).currentElement();
    if (!target) return false;
    ui::Scrollable::ensureVisible(*target, {.duration = duration, .curve = curve});
    return true;
  }

  // Used only while the widget passes no controller.
  ui::ScrollController ownController_;
  ui::ListenerSubscription positionListener_;
  MethodHandlerBinding methods_;
  ui::FrameScheduler* scheduler_ = nullptr;
  TundelBackend* backend_ = nullptr;
  bool autoScroll_ = false;
  // Starts true, so auto-scroll goes to the end on the first frame.
  bool atEnd_ = true;
  bool endScrollScheduled_ = false;
  // The max extent seen by the last end-scroll callback; growth beyond it by more than the
  // tolerance triggers auto-scroll.
  double lastMaxExtent_ = 0;
  double lastPixels_ = 0;
  ImplicitAnimation animation_ = kAutoScrollAnimation;
  // Last send time in milliseconds, keyed by the kind name from describe().
  std::map<std::string, int64_t> lastSent_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace

// True means auto, and a string is a mode name. A map takes its "mode" (auto when absent) and then
// each override that parses: {"mode": "hidden", "thickness": 4} gives thickness 4 in place of 0.
// An override that does not parse keeps the mode's default. An unknown mode, false, null or a
// number gives nothing.
std::optional<ScrollbarConfiguration> parseScrollbarConfiguration(const Value& value) {
  if (value == Value(true)) return configurationFor(ScrollMode::auto_);
  if (value.asString()) {
    const std::optional<ScrollMode> mode = parseScrollMode(value);
    if (!mode) return std::nullopt;
    return configurationFor(*mode);
  }
  if (!value.asMap()) return std::nullopt;
  const Value& modeName = value["mode"];
  const std::optional<ScrollMode> mode = modeName.isNull() ? ScrollMode::auto_ : parseScrollMode(modeName);
  if (!mode) return std::nullopt;
  ScrollbarConfiguration config = configurationFor(*mode);
  if (auto v = parseBool(value["thumb_visibility"])) config.thumbVisibility = v;
  if (auto v = parseBool(value["track_visibility"])) config.trackVisibility = v;
  if (auto v = parseDouble(value["thickness"])) config.thickness = v;
  if (auto v = parseDouble(value["radius"])) config.radius = v;
  if (auto v = parseBool(value["interactive"])) config.interactive = v;
  if (auto v = parseScrollbarOrientation(value["orientation"])) config.orientation = v;
  return config;
}

std::unique_ptr<ui::StateBase> ScrollableControl::createState() const {
  return std::make_unique<ScrollableControlState>();
}

// Runs the same three tests that decide whether any scrolling is needed. The key is built from the
// control id, so a different control at the same place gets a fresh state.
ui::WidgetRef withScroll(const ControlRef& control, ui::Axis axis, ui::WidgetRef child) {
  if (!parseScrollbarConfiguration(rawProperty(*control, "scroll")) && !control->getBool("auto_scroll") &&
      !control->hasEventHandler("scroll"))
    return child;
  return ui::make<ScrollableControl>({
      .control = control,
      .axis = axis,
      .child = std::move(child),
      .key = ui::ValueKey("control_" + std::to_string(control->id())),
  });
}

}  // namespace tundel
