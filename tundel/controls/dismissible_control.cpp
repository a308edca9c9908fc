/*
 * Builds a Dismissible from the control's content, backgrounds, direction, thresholds and
 * durations, and turns its callbacks into "dismiss", "resize" and "update" events. When the
 * backend handles "confirm_dismiss", a swipe first calls confirm. confirm stores the toolkit's
 * decide callback, starts a 300-second timer from the view's TimerQueue and sends the event. The
 * backend answers through the "confirm_dismiss" method, which reaches answer; the timer answers
 * "no" instead if nothing arrives. alive_ guards the method coroutine against a state that has
 * already been disposed.
 */
#include "tundel/controls/dismissible_control.h"

#include "tundel/controls/layout_control.h"
#include "tundel/controls/method_handler_binding.h"
#include "tundel/utils/durations.h"
#include "tundel/utils/numbers.h"
#include "tundel/utils/widget_enums.h"
#include "tundel/widgets/control_children.h"
#include "tundel/widgets/error_control.h"
#include "ui/foundation/debug_print.h"
#include "ui/framework/view_services.h"
#include "ui/input/timer_queue.h"
#include "ui/widgets/input/dismissible.h"

#include <QCoroTask>

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace tundel {
namespace {

constexpr auto kConfirmTimeout = std::chrono::seconds(300);

// The final return covers values outside the listed enumerators, which a switch with no default
// would otherwise leave without a result.
std::string directionName(ui::DismissDirection direction) {
  switch (direction) {
    case ui::DismissDirection::vertical: return "vertical";
    case ui::DismissDirection::horizontal: return "horizontal";
    case ui::DismissDirection::endToStart: return "endToStart";
    case ui::DismissDirection::startToEnd: return "startToEnd";
    case ui::DismissDirection::up: return "up";
    case ui::DismissDirection::down: return "down";
    case ui::DismissDirection::none: return "none";
  }
  return "none";
}

ValueMap directionEvent(ui::DismissDirection direction) { return ValueMap{{"direction", directionName(direction)}}; }

// A negative duration becomes zero: -5000 microseconds gives 0.
ui::Duration toUiDuration(Duration d) { return ui::Duration(std::max<int64_t>(d.microseconds, 0)); }

// Entries whose key is no direction, or "none", are left out; a value that
// is not a number counts as 0.
std::map<ui::DismissDirection, double> parseThresholds(const Value& value) {
  std::map<ui::DismissDirection, double> thresholds;
  const ValueMap* map = value.asMap();
  if (!map) return thresholds;
  for (const auto& [key, fraction] : *map) {
    // The key is wrapped in a Value so it goes through the same parser as "dismiss_direction". For
    // example, {"startToEnd": 0.3, "none": 0.5, "sideways": 1} keeps only startToEnd with 0.3.
    const auto direction = parseDismissDirection(Value(key));
    if (!direction || *direction == ui::DismissDirection::none) continue;
    thresholds[*direction] = parseDouble(fraction, 0.0);
  }
  return thresholds;
}

class DismissibleControlState final : public ui::State<DismissibleControl> {
 public:
  void initState() override { bindMethods(); }

  void didUpdateWidget(const DismissibleControl&) override {
    // The handler is rebound only when the widget now carries a different control, so an ordinary
    // rebuild keeps the existing binding.
    if (!methods_.isBoundTo(widget().control())) bindMethods();
  }

  void dispose() override {
    // alive_ is reset first so that a method call still in flight sees it expired and does not
    // touch this state.
    alive_.reset();
    methods_.reset();
    // An unanswered confirmation stays unanswered: the toolkit's dismissible
    // is gone with this state.
    cancelTimeout();
    pending_ = nullptr;
  }

  ui::WidgetRef build(ui::BuildContext& context) override {
    const ControlRef& c = widget().control();
    ui::debugPrint([&] { return "Dismissible build: " + std::to_string(c->id()); });
    // The timer queue is fetched on the first build that finds ViewServices and kept after that.
    // Without it, a confirmation starts no timeout.
    timers(context);
    return buildOrErrorBox(*c, [&]() -> ui::WidgetRef {
      ui::WidgetRef content = buildWidget(*c, "content");
      if (!content) return errorControl("Dismissible.content must be visible");
      std::weak_ptr<Control> weak = c;
      ui::Dismissible::Props props{
          .background = buildWidget(*c, "background"),
          .secondaryBackground = buildWidget(*c, "secondary_background"),
          .direction = parseDismissDirection(c->get<Value>("dismiss_direction"), ui::DismissDirection::horizontal)
                           .value_or(ui::DismissDirection::horizontal),
          .dismissThresholds = parseThresholds(c->get<Value>("dismiss_thresholds")),
          .movementDuration = toUiDuration(
              *getDuration(*c, "movement_duration", Duration::fromMilliseconds(200))),
          .resizeDuration = toUiDuration(*getDuration(*c, "resize_duration", Duration::fromMilliseconds(300))),
          .crossAxisEndOffset = parseDouble(c->get<Value>("cross_axis_end_offset"), 0.0),
          .child = std::move(content),
          .key = ui::ValueKey(c->id()),
      };
      // The confirmation callback is installed only when the backend handles the event, so no
      // swipe waits on an event nobody handles.
      if (c->hasEventHandler("confirm_dismiss")) {
        props.confirmDismiss = [this, weak](ui::DismissDirection direction, std::function<void(bool)> decide) {
          confirm(weak, direction, std::move(decide));
        };
      }
      // Always installed; it locks the weak control so that a removed control sends nothing.
      props.onDismissed = [weak](ui::DismissDirection direction) {
        if (ControlRef s = weak.lock()) s->triggerEvent("dismiss", directionEvent(direction));
      };
      if (c->hasEventHandler("resize")) {
        props.onResize = [weak] {
          if (ControlRef s = weak.lock()) s->triggerEvent("resize");
        };
      }
      if (c->hasEventHandler("update")) {
        props.onUpdate = [weak](const ui::DismissUpdateDetails& d) {
          ControlRef s = weak.lock();
          if (!s) return;
          // The "update" payload holds the direction, the swipe progress, and whether the
          // threshold is reached now and was reached before.
          ValueMap event = directionEvent(d.direction);
          event.set("progress", Value(d.progress));
          event.set("reached", Value(d.reached));
          event.set("previous_reached", Value(d.previousReached));
          s->triggerEvent("update", Value(std::move(event)));
        };
      }
      return ui::make<LayoutControl>({.control = c, .child = ui::make<ui::Dismissible>(std::move(props))});
    });
  }

 private:
  void bindMethods() {
    // The handler captures a weak view of alive_, not ownership, so it cannot keep the state's
    // guard alive after dispose.
    methods_.bind(widget().control(), [this, alive = std::weak_ptr<bool>(alive_)](std::string name, Value args) {
      return invokeMethod(this, alive, std::move(name), std::move(args));
    });
  }

  static QCoro::Task<Value> invokeMethod(DismissibleControlState* self, std::weak_ptr<bool> alive,
                                         std::string name, Value args) {
    ui::debugPrint("Dismissible." + name + "(" + args.debugString() + ")");
    // "confirm_dismiss" is the only method handled; any other name makes the task throw.
    if (name != "confirm_dismiss") throw std::runtime_error("Unknown Dismissible method: " + name);
    // A missing or non-boolean "dismiss" argument counts as false.
    if (!alive.expired()) self->answer(args["dismiss"].toBool(false));
    co_return Value();
  }

  // Asks the backend; the answer comes through the method, or "no" when it
  // does not come in time.
  void confirm(const std::weak_ptr<Control>& weak, ui::DismissDirection direction,
               std::function<void(bool)> decide) {
    // A new request first settles any earlier one with false, so at most one decide callback is
    // ever pending.
    answer(false);
    pending_ = std::move(decide);
    if (timers_) timeout_ = timers_->start(kConfirmTimeout, [this] {
      // timeout_ is cleared before answer runs, so its cancelTimeout does not cancel a timer that
      // has already fired.
      timeout_ = 0;
      answer(false);
    });
    // The event is sent after pending_ is set, so an answer that arrives during triggerEvent still
    // finds the callback.
    if (ControlRef s = weak.lock()) s->triggerEvent("confirm_dismiss", directionEvent(direction));
  }

  // Completes the pending confirmation, if there is one.
  void answer(bool dismiss) {
    cancelTimeout();
    // pending_ is emptied before the call, so each decide runs once, even if it calls back into
    // answer.
    if (auto decide = std::exchange(pending_, nullptr)) decide(dismiss);
  }

  void cancelTimeout() {
    if (timeout_ && timers_) timers_->cancel(timeout_);
    timeout_ = 0;
  }

  void timers(ui::BuildContext& context) {
    if (timers_) return;
    const ui::ViewServicesData* services = ui::ViewServices::maybeOf(context);
    timers_ = services ? services->timers : nullptr;
  }

  MethodHandlerBinding methods_;
  std::function<void(bool)> pending_;
  // The running timer's id, or 0 when no timer is running.
  int timeout_ = 0;
  ui::TimerQueue* timers_ = nullptr;
  // Only its lifetime matters: dispose resets it, and the method handler checks it through a weak
  // pointer.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace

std::unique_ptr<ui::StateBase> DismissibleControl::createState() const {
  return std::make_unique<DismissibleControlState>();
}

}  // namespace tundel
