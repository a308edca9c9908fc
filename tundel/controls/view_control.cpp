/*
 * Builds one View of a page. Inside out: a column of its controls, padded; on the page's last
 * view, the page's overlay, dialogs and measurements stacked over it; a scaffold; the boot screen
 * on top while the session loads or has an error; then direction, decorations and a PopScope. The
 * state rebuilds on session loading or error changes and on changes to the watched overlay and
 * dialogs controls, and takes method calls for drawers and "confirm_pop" answers. A blocked pop
 * asks the backend and keeps one PendingPop with a timeout; a yes sets forcePop_ until a
 * post-frame callback has popped the route. alive_ guards callbacks that outlive dispose.
 */
#include "tundel/controls/view_control.h"

#include "tundel/backend/tundel_backend.h"
#include "tundel/controls/control_scaffold.h"
#include "tundel/controls/page_control.h"
#include "tundel/theme/theme_colors.h"
#include "tundel/utils/box_decoration.h"
#include "tundel/utils/colors.h"
#include "tundel/utils/edge_insets.h"
#include "tundel/utils/layout_enums.h"
#include "tundel/widgets/control_children.h"
#include "tundel/widgets/page_media.h"
#include "tundel/widgets/tundel_boot_screen.h"
#include "ui/animation/ticker.h"
#include "ui/foundation/debug_print.h"
#include "ui/framework/view_services.h"
#include "ui/input/timer_queue.h"
#include "ui/material/components/scaffold.h"
#include "ui/scheduler/frame_scheduler.h"
#include "ui/widgets/layout/container.h"
#include "ui/widgets/layout/flex.h"
#include "ui/widgets/layout/padding.h"
#include "ui/widgets/layout/stack.h"
#include "ui/widgets/navigation/modal_route.h"
#include "ui/widgets/navigation/navigator.h"
#include "ui/widgets/navigation/pop_scope.h"
#include "ui/widgets/scopes/directionality.h"
#include "ui/widgets/scrolling/single_child_scroll_view.h"

#include <algorithm>

namespace tundel {
namespace {

// A pop of the view waiting for the backend's answer.
struct PendingPop {
  // Weak, so an unanswered question does not keep a route alive after it is gone.
  std::weak_ptr<ui::Route> route;
  // Id from the TimerQueue; 0 means that no timer was started.
  int timer = 0;
};

class ViewControlState final : public ui::State<ViewControl> {
 public:
  void initState() override {
    ui::debugPrint("View.initState: " + label());
    backend_ = TundelBackend::of(context());
    if (backend_) {
      loading_ = backend_->isLoading();
      error_ = backend_->error();
      sessionListener_ = backend_->addListener([this] {
        // Only a real change of loading or error rebuilds; other session notifications are
        // ignored.
        if (backend_->isLoading() == loading_ && backend_->error() == error_) return;
        setState([this] {
          loading_ = backend_->isLoading();
          error_ = backend_->error();
        });
      });
    }
    listenToMethods();
  }

  void didUpdateWidget(const ViewControl& old) override {
    ui::debugPrint("View.didUpdateWidget: " + label());
    // The method listener is registered on a control, so a new control means unregistering from
    // the old one and registering on the new one.
    if (old.props.control != control()) {
      old.props.control->removeInvokeMethodListener(methodListener_);
      listenToMethods();
    }
  }

  void dispose() override {
    ui::debugPrint("View.dispose: " + label());
    alive_.reset();
    // Cancels the confirm_pop timer, so it cannot fire after the state is gone.
    abortPendingPop();
    if (backend_ && sessionListener_) backend_->removeListener(sessionListener_);
    unwatch(overlay_);
    unwatch(dialogs_);
    control()->removeInvokeMethodListener(methodListener_);
  }

  ui::WidgetRef build(ui::BuildContext& context) override;

 private:
  // A page control whose changes rebuild this view (overlay, dialogs).
  struct Watched {
    ControlRef control;
    ListenerId listener = 0;
  };

  const ControlRef& control() const { return widget().props.control; }
  std::string label() const { return std::to_string(control()->id()); }

  void listenToMethods() {
    methodListener_ = control()->addInvokeMethodListener(
        [this, alive = std::weak_ptr<bool>(alive_)](std::string name, Value args) -> QCoro::Task<Value> {
          // The call is handled synchronously and answered at once with an empty Value; after
          // dispose it is dropped but still answered.
          if (!alive.expired()) onMethod(name, args);
          return []() -> QCoro::Task<Value> { co_return Value(); }();
        });
  }

  void onMethod(const std::string& name, const Value& args) {
    ui::debugPrint("View." + name + "(" + args.debugString() + ")");
    ui::material::ScaffoldState* scaffold = scaffoldKey_.currentState<ui::material::ScaffoldState>();
    if (name == "confirm_pop") {
      const bool* shouldPop = args["should_pop"].asBool();
      // A missing or non-boolean should_pop counts as false, so the view stays.
      answerPop(shouldPop && *shouldPop);
    } else {
      runDrawerMethod(scaffold, name);  // other names are ignored
    }
  }

  void watch(Watched& slot, const ControlRef& target) {
    // Watching the same control again does nothing, so build can call this on every pass without
    // registering again.
    if (slot.control == target) return;
    unwatch(slot);
    slot.control = target;
    // Any change of the watched control rebuilds the view through an empty setState.
    if (target) slot.listener = target->addListener([this] { setState([] {}); });
  }
  static void unwatch(Watched& slot) {
    if (slot.control) slot.control->removeListener(slot.listener);
    // Clears both the control and the listener id, so a second unwatch does nothing.
    slot = {};
  }

  // Pop confirmation, steps 1-3: ask the backend, at most one question at a time.
  void onPopInvoked(bool didPop) {
    ui::debugPrint("Page.onPopInvokedWithResult()");
    // A pop that already happened, or a view without a confirm_pop handler, needs no question.
    if (didPop || !control()->hasEventHandler("confirm_pop")) return;
    // A new blocked pop replaces any unanswered one and cancels its timer.
    abortPendingPop();
    ui::ModalRoute* route = ui::ModalRoute::of(context());
    pending_ = std::make_shared<PendingPop>();
    // Without a modal route the pending pop has no route, so a yes sets forcePop_ but the frame
    // callback finds nothing to pop.
    if (route) pending_->route = route->shared_from_this();
    // Without a timer queue the question has no timeout; it waits until it is answered or
    // replaced.
    if (ui::TimerQueue* timers = ui::ViewServices::of(context()).timers) {
      timers_ = timers;
      pending_->timer = timers->start(ViewControl::kConfirmPopTimeout, [this, alive = std::weak_ptr<bool>(alive_),
                                                                        pending = std::weak_ptr<PendingPop>(pending_)] {
        // The weak pending pointer lets the timer of a replaced or answered question see that it
        // is stale and do nothing.
        if (alive.expired() || pending_ != pending.lock()) return;
        pending_->timer = 0;
        pending_.reset();  // no answer in time: the view stays
      });
    }
    control()->triggerEventWithoutSubscribers("confirm_pop");
  }

  void abortPendingPop() {
    if (!pending_) return;
    if (pending_->timer && timers_) timers_->cancel(pending_->timer);
    pending_.reset();
  }

  // Step 4: the answer.
  void answerPop(bool shouldPop) {
    if (!pending_) return;
    // A copy is kept because abortPendingPop resets pending_, and its route is still needed below.
    std::shared_ptr<PendingPop> pending = pending_;
    abortPendingPop();
    // A refused pop, or a state that is no longer mounted, just drops the question.
    if (!shouldPop || !mounted()) return;
    ControlRef page = control()->parent();
    const std::vector<ControlRef> views = page ? page->children("views") : std::vector<ControlRef>{};
    if (!views.empty() && views.front() == control()) {
      // The first view: the whole application is asked to go back.
      ui::debugPrint("SystemNavigator.pop");
      return;
    }
    // forcePop_ makes the next build's PopScope allow the pop; it is cleared again after the
    // frame.
    setState([this] { forcePop_ = true; });
    const ui::ViewServicesData* services = ui::ViewServices::maybeOf(context());
    if (!services || !services->tickers) return;
    services->tickers->scheduler().addPostFrameCallback(
        [this, alive = std::weak_ptr<bool>(alive_), route = pending->route](ui::Duration) {
          // The route may have gone meanwhile; an expired route, or one without a navigator, is
          // skipped.
          if (std::shared_ptr<ui::Route> shown = route.lock(); shown && shown->navigator()) {
            ui::NavigatorState* navigator = shown->navigator();
            // The current route is popped normally; a route covered by others is removed from the
            // navigator directly.
            if (shown->isCurrent()) {
              navigator->pop();
            } else {
              navigator->removeRoute(*shown);
            }
          }
          // Clears forcePop_ so that later pops are guarded again.
          if (!alive.expired() && mounted()) setState([this] { forcePop_ = false; });
        });
  }

  TundelBackend* backend_ = nullptr;
  ui::ListenerId sessionListener_ = 0;
  bool loading_ = false;
  std::string error_;
  ListenerId methodListener_ = 0;
  Watched overlay_;
  Watched dialogs_;
  ui::GlobalKey scaffoldKey_{"view scaffold"};
  std::shared_ptr<PendingPop> pending_;
  ui::TimerQueue* timers_ = nullptr;
  bool forcePop_ = false;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

// Each step wraps the result of the one before, so later steps draw around or over earlier ones.
ui::WidgetRef ViewControlState::build(ui::BuildContext& context) {
  ui::debugPrint("View.build: " + label());
  const Control& view = *control();
  const SchemeColors colors = themeColorsOf(context);
  ControlRef page = view.parent();
  const std::vector<ControlRef> views = page ? page->children("views") : std::vector<ControlRef>{};
  // Only the last of the page's views carries the overlay, dialogs and page measurements; a view
  // without a page is never last.
  const bool isLast = !views.empty() && views.back() == control();

  // 1. Body: the visible controls in a column, scrolling when asked to.
  ui::WidgetRef body = ui::make<ui::Column>({
      .mainAxisAlignment = getMainAxisAlignment(view, "vertical_alignment").value_or(ui::MainAxisAlignment::start),
      .mainAxisSize = view.get<Value>("scroll").isNull() ? ui::MainAxisSize::max : ui::MainAxisSize::min,
      .crossAxisAlignment =
          getCrossAxisAlignment(view, "horizontal_alignment").value_or(ui::CrossAxisAlignment::start),
      .spacing = view.getDouble("spacing", 10),
      .children = buildWidgets(view, "controls"),
  });
  // A non-null "scroll" makes the column take its minimum height inside a scroll view; null keeps
  // the column filling the height.
  if (!view.get<Value>("scroll").isNull()) body = ui::make<ui::SingleChildScrollView>({.child = body});

  // 3. Layers: the padded body; over the last view the page's overlay and
  // dialogs, and the page's measurements.
  ui::WidgetList layers{ui::make<ui::Padding>({
      .padding = getEdgeInsets(view, "padding").value_or(ui::EdgeInsets::all(10)),
      .child = body,
  })};
  // A view that is not last passes null and so unwatches, which stops it rebuilding on overlay and
  // dialog changes.
  watch(overlay_, page && isLast ? page->child("_overlay") : nullptr);
  watch(dialogs_, page && isLast ? page->child("_dialogs") : nullptr);
  for (const Watched* layer : {&overlay_, &dialogs_}) {
    if (!layer->control) continue;
    // Overlay children are added before dialog children, so dialogs draw on top of the overlay.
    for (ui::WidgetRef& child : buildWidgets(*layer->control, "controls")) layers.push_back(std::move(child));
  }
  if (isLast) layers.push_back(ui::make<PageMedia>({.page = page}));
  // StackFit::expand makes every layer fill the whole view.
  ui::WidgetRef content = ui::make<ui::Stack>({.fit = ui::StackFit::expand, .children = std::move(layers)});

  // 5-6. The scaffold; a closing drawer tells its control.
  ui::WidgetRef result = buildControlScaffold(view, colors,
                                              {
                                                  .appBar = buildWidget(view, "appbar", {}, true),
                                                  .body = content,
                                                  .key = scaffoldKey_,
                                              });

  // 8. The boot screen over the view while the session loads or failed.
  if (backend_ && (loading_ || !error_.empty())) {
    // The boot screen covers the scaffold while the scaffold stays built underneath.
    result = ui::make<ui::Stack>({
        .fit = ui::StackFit::expand,
        .children = {result, resolveBootScreen(backend_->extensions(), backend_->bootScreenOptions(),
                                               backend_->bootStatus())},
    });
  }

  // 9. Direction from the page.
  const bool rtl = page && page->getBool("rtl");
  result = ui::make<ui::Directionality>({
      .textDirection = rtl ? ui::TextDirection::rtl : ui::TextDirection::ltr,
      .child = result,
  });

  // 10. Decorations around the whole view.
  auto decoration = getBoxDecoration(view, "decoration", &colors);
  auto foreground = getBoxDecoration(view, "foreground_decoration", &colors);
  // The Container is added only when at least one of the two decorations is set.
  if (decoration || foreground) {
    std::optional<ui::BoxDecoration> back, front;
    if (decoration) back = decoration->decoration;
    if (foreground) front = foreground->decoration;
    result = ui::make<ui::Container>({.decoration = back, .foregroundDecoration = front, .child = result});
  }

  // 11. The pop guard.
  return ui::make<ui::PopScope>({
      .canPop = forcePop_ || view.getBool("can_pop", true),
      .onPopInvokedWithResult = [this, alive = std::weak_ptr<bool>(alive_)](
                                    bool didPop, const std::any&) {
        // After dispose the callback does nothing, so no question is asked for a view that is
        // gone.
        if (!alive.expired()) onPopInvoked(didPop);
      },
      .child = result,
  });
}

}  // namespace

std::unique_ptr<ui::StateBase> ViewControl::createState() const { return std::make_unique<ViewControlState>(); }

}  // namespace tundel
