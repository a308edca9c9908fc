/*
 * Turns pointer, keyboard and focus events into ink feedback on the nearest ink surface. Each
 * event updates a widget-state controller, switches one of three highlight layers on or off, and
 * starts, confirms or cancels a ripple. Highlights sit in a fixed array indexed by highlight type,
 * and ripples sit in an owned list, with one raw pointer to the press still in progress. Finished
 * ink is freed by a post-frame callback that a liveness token turns into a no-op after dispose.
 */
#include "ui/material/ink/ink_well.h"

#include "ui/focus/focus_manager.h"
#include "ui/focus/key_event.h"
#include "ui/framework/build_context.h"
#include "ui/framework/view_services.h"
#include "ui/material/ink/ink_highlight.h"
#include "ui/material/ink/ink_ripple.h"
#include "ui/material/ink/ink_surface.h"
#include "ui/material/theme/theme.h"
#include "ui/scheduler/frame_scheduler.h"
#include "ui/widgets/input/focus.h"
#include "ui/widgets/input/gesture_detector.h"
#include "ui/widgets/input/mouse_region.h"
#include "ui/widgets/semantics/semantics.h"

#include <array>
#include <memory>
#include <vector>

namespace ui::material {
namespace {

// These values double as indices into highlights_, and HighlightType(i) maps back from an index,
// so their order must match that three-slot array.
enum class HighlightType { pressed, hover, focus };

class InkWellState final : public State<InkWell> {
 public:
  void initState() override {
    // The state owns a controller only when none is supplied; controller() relies on exactly one
    // of the two being present.
    if (!widget().props.statesController) ownController_ = std::make_unique<WidgetStatesController>();
    controller().update(WidgetState::disabled, !widget().enabled());
  }

  void didUpdateWidget(const InkWell& old) override {
    if (old.props.statesController != widget().props.statesController) {
      // Switching controllers re-creates or drops the owned one, then copies hover, focus and
      // disabled into the new one; pressed is not carried over.
      ownController_ = widget().props.statesController ? nullptr : std::make_unique<WidgetStatesController>();
      syncStates();
    }
    if (old.enabled() != widget().enabled()) {
      controller().update(WidgetState::disabled, !widget().enabled());
      // Disabling mid-press ends the press here, because the gesture callbacks that would end it
      // are no longer wired up.
      if (!widget().enabled()) {
        controller().update(WidgetState::pressed, false);
        updateHighlight(HighlightType::pressed, false);
      }
      // hovering_ keeps following the pointer while disabled, so re-enabling restores the hover
      // layer without a new enter event.
      updateHighlight(HighlightType::hover, hovering_ && widget().enabled());
      updateFocusHighlight();
    }
    // Colours may have changed with the widget.
    for (int i = 0; i < 3; ++i)
      if (highlights_[i]) highlights_[i]->setColor(highlightColor(HighlightType(i)));
  }

  void dispose() override {
    *alive_ = false;
    // alive_ is already false, so pending cleanups return early; clearing the containers destroys
    // every highlight and ripple.
    highlights_ = {};
    splashes_.clear();
  }

  WidgetRef build(BuildContext& context) override {
    const InkWell::Props& p = widget().props;
    // Looking up the scope both fetches the surface controller and registers a dependency, so this
    // state rebuilds when the scope's controller changes.
    ink_ = InkSurfaceScope::of(context);
    const ThemeData& theme = Theme::of(context);
    themeColors_ = {theme.highlightColor, theme.hoverColor, theme.focusColor, theme.splashColor};
    const bool enabled = widget().enabled();
    // The cursor is resolved against the current states; if nothing matches, an enabled well uses
    // the click cursor and a disabled one uses MouseCursor::defer().
    const MouseCursor cursor = p.mouseCursor.resolve(controller().states())
                                   .value_or(enabled ? MouseCursor(SystemMouseCursor::click) : MouseCursor::defer());
    GestureDetector::Props gestures{.behavior = HitTestBehavior::opaque, .child = p.child};
    // A disabled well still hit-tests opaquely but wires no gesture callbacks, so presses on it do
    // nothing.
    if (enabled) {
      gestures.onTapDown = [this](const TapDownDetails& d) { handleTapDown(d); };
      // Tap-up only forwards to the user; the press itself is ended by onTap or onTapCancel.
      gestures.onTapUp = [this](const TapUpDetails& d) {
        if (widget().props.onTapUp) widget().props.onTapUp(d);
      };
      gestures.onTap = [this] { handleTap(); };
      gestures.onTapCancel = [this] { handleTapCancel(); };
      if (p.onDoubleTap) gestures.onDoubleTap = [this] { handleConfirmed(widget().props.onDoubleTap); };
      if (p.onLongPress) gestures.onLongPress = [this] { handleConfirmed(widget().props.onLongPress); };
      if (p.onSecondaryTap) gestures.onSecondaryTap = p.onSecondaryTap;
    }
    return make<MouseRegion>({
        .onEnter = [this](const PointerEvent&) { handleHover(true); },
        .onExit = [this](const PointerEvent&) { handleHover(false); },
        .cursor = cursor,
        .opaque = false,
        .child = make<Focus>({
            .focusNode = p.focusNode,
            .autofocus = p.autofocus,
            .onKeyEvent = [this](FocusNode&, const KeyEvent& e) { return handleKey(e); },
            .onFocusChange = [this](bool focused) { handleFocus(focused); },
            .canRequestFocus = enabled && p.canRequestFocus,
            .child = withSemantics(make<GestureDetector>(std::move(gestures)),
                                   {.onTap = enabled ? [this] { handleTap(); } : std::function<void()>(),
                                    .onLongPress = enabled && p.onLongPress ? p.onLongPress : nullptr}),
        }),
    });
  }

 private:
  WidgetStatesController& controller() {
    return widget().props.statesController ? *widget().props.statesController : *ownController_;
  }

  void syncStates() {
    controller().update(WidgetState::hovered, hovering_ && widget().enabled());
    controller().update(WidgetState::focused, focused_);
    controller().update(WidgetState::disabled, !widget().enabled());
  }

  RenderBox* referenceBox() const { return context().findRenderBox(); }

  InkShape inkShape(HighlightType type) const {
    const InkWell::Props& p = widget().props;
    // Every highlight kind gets the same shape; props.radius, when set, replaces the default
    // circle radius.
    InkShape shape{.kind = p.highlightShape, .borderRadius = p.borderRadius, .customBorder = p.customBorder};
    if (p.radius) shape.circleRadius = *p.radius;
    (void)type;
    return shape;
  }

  // The state layer colour: the overlay colour of that state, the widget's
  // own colour of that kind, then the theme's.
  Color highlightColor(HighlightType type) const {
    const InkWell::Props& p = widget().props;
    // Each case resolves overlayColor against that one state alone. For example, a hover with no
    // hovered overlay and no hoverColor takes the theme's hover colour from the last build.
    switch (type) {
      case HighlightType::pressed:
        return p.overlayColor.resolve({WidgetState::pressed})
            .value_or(p.highlightColor.value_or(themeColors_.highlight));
      case HighlightType::hover:
        return p.overlayColor.resolve({WidgetState::hovered}).value_or(p.hoverColor.value_or(themeColors_.hover));
      case HighlightType::focus:
        return p.overlayColor.resolve({WidgetState::focused}).value_or(p.focusColor.value_or(themeColors_.focus));
    }
    return {};
  }

  Duration fadeDuration(HighlightType type) const {
    // Hover fades over props.hoverDuration (50 ms by default); the pressed and focus layers use a
    // fixed 200 ms.
    return type == HighlightType::hover ? widget().props.hoverDuration : std::chrono::milliseconds(200);
  }

  TickerHost* tickers() const {
    const ViewServicesData* services = ViewServices::maybeOf(context());
    // Without view services there is no ticker host, and callers then create no ink.
    return services ? services->tickers : nullptr;
  }

  void updateHighlight(HighlightType type, bool value) {
    auto& highlight = highlights_[std::size_t(type)];
    // onHighlightChanged fires only for the pressed layer, and only when the requested value
    // differs from whether the layer is active, so repeated true calls notify once. It fires even
    // when no ink can be created below.
    if (type == HighlightType::pressed && widget().props.onHighlightChanged &&
        value != (highlight && highlight->active()))
      widget().props.onHighlightChanged(value);
    if (value) {
      // A highlight that has not finished is re-activated instead of rebuilt; a finished one is
      // replaced, and the unique_ptr destroys it.
      if (highlight && !highlight->finished()) {
        highlight->activate();
        return;
      }
      TickerHost* host = tickers();
      if (!host || ink_.expired()) return;
      highlight = std::make_unique<InkHighlight>(
          ink_, [this] { return referenceBox(); }, *host,
          InkHighlight::Options{.color = highlightColor(type),
                                .shape = inkShape(type),
                                .fadeDuration = fadeDuration(type),
                                .onRemoved = [this] { scheduleCleanup(); }});
    } else if (highlight && highlight->active()) {
      highlight->deactivate();
    }
  }

  void startSplash(Offset position) {
    TickerHost* host = tickers();
    if (!host || ink_.expired()) return;
    const InkWell::Props& p = widget().props;
    // The splash colour comes from the pressed overlay first, then splashColor, then the theme's
    // splash colour.
    const Color color =
        p.overlayColor.resolve({WidgetState::pressed}).value_or(p.splashColor.value_or(themeColors_.splash));
    auto ripple = std::make_unique<InkRipple>(
        ink_, [this] { return referenceBox(); }, *host,
        InkRipple::Options{.position = position,
                           .color = color,
                           .contained = p.containedInkWell,
                           .clip = inkShape(HighlightType::pressed),
                           .radius = p.radius,
                           .onRemoved = [this] { scheduleCleanup(); }});
    // currentSplash_ does not own the ripple; splashes_ does, and cleanup never erases the ripple
    // it points to.
    currentSplash_ = ripple.get();
    splashes_.push_back(std::move(ripple));
  }

  // Finished ink is dropped after the frame: its own animation callback is
  // still on the stack when it reports that it is done.
  void scheduleCleanup() {
    TickerHost* host = tickers();
    if (!host) return;
    std::weak_ptr<bool> alive = alive_;
    // The callback holds only a weak reference to alive_, so it returns early once the state is
    // disposed or destroyed.
    host->scheduler().addPostFrameCallback([this, alive](Duration) {
      const auto token = alive.lock();
      if (!token || !*token) return;
      // Finished ripples are erased except the current one, which keeps currentSplash_ from
      // dangling.
      std::erase_if(splashes_, [this](const std::unique_ptr<InkRipple>& s) {
        return s->finished() && s.get() != currentSplash_;
      });
      for (auto& h : highlights_)
        if (h && h->finished()) h.reset();
    });
    // Requesting a frame makes the post-frame callback run even when nothing else is animating.
    host->scheduler().scheduleFrame();
  }

  void handleTapDown(const TapDownDetails& details) {
    startSplash(details.localPosition);
    controller().update(WidgetState::pressed, true);
    updateHighlight(HighlightType::pressed, true);
    if (widget().props.onTapDown) widget().props.onTapDown(details);
  }

  void endPress() {
    controller().update(WidgetState::pressed, false);
    updateHighlight(HighlightType::pressed, false);
  }

  void handleTap() {
    // Clearing currentSplash_ lets a later cleanup erase this ripple once it finishes.
    if (currentSplash_) currentSplash_->confirm();
    currentSplash_ = nullptr;
    endPress();
    if (widget().props.onTap) widget().props.onTap();
  }

  void handleTapCancel() {
    // A cancelled press fades its ripple quickly, then ends the press as a tap does, but calls
    // onTapCancel instead.
    if (currentSplash_) currentSplash_->cancel();
    currentSplash_ = nullptr;
    endPress();
    if (widget().props.onTapCancel) widget().props.onTapCancel();
  }

  void handleConfirmed(const InkWell::Fn& callback) {
    if (currentSplash_) currentSplash_->confirm();
    currentSplash_ = nullptr;
    endPress();
    if (callback) callback();
  }

  void handleHover(bool hovering) {
    if (hovering_ == hovering) return;
    hovering_ = hovering;
    const bool active = hovering && widget().enabled();
    controller().update(WidgetState::hovered, active);
    updateHighlight(HighlightType::hover, active);
    if (widget().props.onHover) widget().props.onHover(hovering);
    // Rebuilding re-resolves the mouse cursor against the new hovered state.
    setState();
  }

  // The focus layer shows only when focus came from the keyboard.
  void updateFocusHighlight() {
    const ViewServicesData* services = ViewServices::maybeOf(context());
    const bool keyboard = services && services->focus &&
                          services->focus->highlightMode() == FocusHighlightMode::keyboard;
    // The focus layer needs the focus manager to be in keyboard highlight mode; without view
    // services or a focus manager it stays off.
    updateHighlight(HighlightType::focus, focused_ && keyboard && widget().enabled());
  }

  void handleFocus(bool focused) {
    // focused_ is kept even while disabled, so re-enabling can bring the focus layer back.
    focused_ = focused;
    controller().update(WidgetState::focused, focused);
    updateFocusHighlight();
    if (widget().props.onFocusChange) widget().props.onFocusChange(focused);
  }

  // Enter and space activate a focused ink well like a tap.
  KeyEventResult handleKey(const KeyEvent& e) {
    if (!widget().enabled() || e.type != KeyEventType::down) return KeyEventResult::ignored;
    if (!(e.logicalKey == LogicalKey::enter() || e.logicalKey == LogicalKey::numpadEnter() ||
          e.logicalKey == LogicalKey::space()))
      return KeyEventResult::ignored;
    // The splash starts at the box centre, for example (50, 20) for a 100×40 box, and handleTap
    // confirms it at once. Without a render box the tap still fires, but with no ripple.
    if (RenderBox* box = referenceBox()) startSplash(Rect::fromOffsetSize({}, box->size()).center());
    handleTap();
    return KeyEventResult::handled;
  }

  std::unique_ptr<WidgetStatesController> ownController_;
  std::weak_ptr<InkController> ink_;
  // The theme's ink colours as of the last build.
  struct ThemeInkColors {
    Color highlight, hover, focus, splash;
  } themeColors_;
  std::array<std::unique_ptr<InkHighlight>, 3> highlights_;
  std::vector<std::unique_ptr<InkRipple>> splashes_;
  InkRipple* currentSplash_ = nullptr;
  bool hovering_ = false;
  bool focused_ = false;
  // Held in a shared_ptr so post-frame callbacks can outlive this state and still check it.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace

bool InkWell::enabled() const {
  // Only these six callbacks enable the well; onTapCancel, onHover, onFocusChange or
  // onHighlightChanged alone leave it disabled.
  return props.onTap || props.onTapDown || props.onTapUp || props.onDoubleTap || props.onLongPress ||
         props.onSecondaryTap;
}

std::unique_ptr<StateBase> InkWell::createState() const { return std::make_unique<InkWellState>(); }

}  // namespace ui::material
