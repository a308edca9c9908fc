/*
 * Implements the scaffold. ScaffoldState owns three animation controllers (start drawer, end
 * drawer and a sheet shown by code) whose ticks rebuild it. build gathers the body, sheet, bottom
 * bar, banner, app bar, snack bar and button into named slots for ScaffoldLayout, taking the
 * banner and snack bar with their progress from the enclosing ScaffoldMessengerScope. Drawers are
 * stacked over the layout as scrim plus sliding panel, or as an edge strip when closed. An open
 * drawer registers a back callback with the router's dispatcher and closes on Escape.
 */
#include "ui/material/components/scaffold.h"

#include "ui/animation/animation_controller.h"
#include "ui/framework/build_context.h"
#include "ui/focus/key_event.h"
#include "ui/framework/view_services.h"
#include "ui/material/components/drawer.h"
#include "ui/material/components/scaffold_messenger.h"
#include "ui/material/surface/material.h"
#include "ui/material/theme/theme.h"
#include "ui/rendering/render_custom_multi_child_layout.h"
#include "ui/widgets/effects/colored_box.h"
#include "ui/widgets/effects/fractional_translation.h"
#include "ui/widgets/effects/opacity.h"
#include "ui/widgets/effects/repaint_boundary.h"
#include "ui/widgets/input/dismissible.h"
#include "ui/widgets/input/focus.h"
#include "ui/widgets/input/gesture_detector.h"
#include "ui/widgets/layout/align.h"
#include "ui/widgets/layout/custom_multi_child_layout.h"
#include "ui/widgets/layout/positioned.h"
#include "ui/widgets/layout/stack.h"
#include "ui/widgets/navigation/back_button_dispatcher.h"
#include "ui/widgets/navigation/modal_route.h"
#include "ui/widgets/navigation/router.h"
#include "ui/widgets/scopes/directionality.h"
#include "ui/widgets/scopes/media_query.h"

#include <algorithm>
#include <utility>

namespace ui::material {
namespace {

// Places the scaffold's slots (see scaffold.h) in its full size.
class ScaffoldLayout final : public MultiChildLayoutDelegate {
 public:
  // Holds just the values the layout depends on; build makes a new one each time, and
  // shouldRelayout compares them field by field.
  ScaffoldLayout(FloatingActionButtonLocation location, std::optional<Offset> fixedFab, EdgeInsets minInsets,
                 TextDirection direction, bool extendBody, bool extendBehindAppBar, double snackBarProgress,
                 double bannerProgress, double sheetProgress)
      : location_(location), fixedFab_(fixedFab), minInsets_(minInsets), direction_(direction),
        extendBody_(extendBody), extendBehindAppBar_(extendBehindAppBar), snackBarProgress_(snackBarProgress),
        bannerProgress_(bannerProgress), sheetProgress_(sheetProgress) {}

  // Order matters here. The app bar and bottom bar fix contentTop and contentBottom, the sheet's
  // height shortens the body, and the sheet and snack bar heights feed the button's position.
  void performLayout(MultiChildLayoutContext& c, Size size) const override {
    // Tight width, with any height up to the scaffold's.
    const BoxConstraints fullWidth = {size.width, size.width, 0, size.height};
    const BoxConstraints loose = BoxConstraints::loose(size);
    double contentTop = 0;
    if (c.hasChild("appBar")) {
      contentTop = c.layoutChild("appBar", fullWidth).height;
      c.positionChild("appBar", {0, 0});
    }
    double bottomBar = 0;
    if (c.hasChild("bottomNavigationBar")) {
      bottomBar = c.layoutChild("bottomNavigationBar", fullWidth).height;
      c.positionChild("bottomNavigationBar", {0, size.height - bottomBar});
    }
    const double contentBottom = size.height - bottomBar;
    double sheet = 0;
    if (c.hasChild("bottomSheet")) {
      // The sheet may be no taller than the space between the bars.
      const Size s =
          c.layoutChild("bottomSheet", {size.width, size.width, 0, std::max(0.0, contentBottom - contentTop)});
      // A sheet shown by code rises from below as it comes in.
      sheet = s.height * sheetProgress_;
      c.positionChild("bottomSheet", {(size.width - s.width) / 2, contentBottom - sheet});
    }
    if (c.hasChild("body")) {
      const double top = extendBehindAppBar_ ? 0 : contentTop;
      // extendBody runs the body to the scaffold's bottom, behind the bottom bar, and then the
      // sheet doesn't shorten it either.
      const double bottom = extendBody_ ? size.height : contentBottom - sheet;
      const double h = std::max(0.0, bottom - top);
      // The body gets a tight size: 800 tall with a 56 app bar and an 80 bottom bar gives 664.
      c.layoutChild("body", {size.width, size.width, h, h});
      c.positionChild("body", {0, top});
    }
    if (c.hasChild("materialBanner")) {
      // It slides down from behind the app bar over the top of the body.
      const double h = c.layoutChild("materialBanner", fullWidth).height;
      // At progress 0 the banner's bottom is at contentTop, and at 1 its top is; build adds the
      // app bar slot after the banner's.
      c.positionChild("materialBanner", {0, contentTop - h * (1 - bannerProgress_)});
    }
    double snack = 0;
    if (c.hasChild("snackBar")) {
      // The snack bar chooses its own width and is centred.
      const Size s = c.layoutChild("snackBar", {0, size.width, 0, size.height});
      // It rises from below the content's bottom as it comes in.
      snack = s.height * snackBarProgress_;
      c.positionChild("snackBar", {(size.width - s.width) / 2, contentBottom - snack});
    }
    if (c.hasChild("fab")) {
      const Size fab = c.layoutChild("fab", loose);
      // A fixed offset from the props bypasses the location rules.
      c.positionChild("fab", fixedFab_ ? *fixedFab_
                                       : floatingActionButtonOffset(location_, {.scaffoldSize = size,
                                                                                .fabSize = fab,
                                                                                .contentTop = contentTop,
                                                                                .contentBottom = contentBottom,
                                                                                .bottomSheetHeight = sheet,
                                                                                .snackBarHeight = snack,
                                                                                .minInsets = minInsets_,
                                                                                .direction = direction_}));
    }
  }

  bool shouldRelayout(const MultiChildLayoutDelegate& old) const override {
    const auto* o = dynamic_cast<const ScaffoldLayout*>(&old);
    // A delegate of another type always relays out.
    return !o || o->location_ != location_ || o->fixedFab_ != fixedFab_ || !(o->minInsets_ == minInsets_) ||
           o->direction_ != direction_ || o->extendBody_ != extendBody_ ||
           o->extendBehindAppBar_ != extendBehindAppBar_ || o->snackBarProgress_ != snackBarProgress_ ||
           o->bannerProgress_ != bannerProgress_ || o->sheetProgress_ != sheetProgress_;
  }

 private:
  FloatingActionButtonLocation location_;
  std::optional<Offset> fixedFab_;
  EdgeInsets minInsets_;
  TextDirection direction_;
  bool extendBody_, extendBehindAppBar_;
  double snackBarProgress_;
  double bannerProgress_;
  double sheetProgress_;
};

}  // namespace

// Null when no scaffold encloses the context.
ScaffoldState* Scaffold::maybeOf(BuildContext& context) { return context.findAncestorStateOfType<ScaffoldState>(); }

std::unique_ptr<StateBase> Scaffold::createState() const { return std::make_unique<ScaffoldState>(); }

ScaffoldState::~ScaffoldState() = default;

void ScaffoldState::initState() {
  TickerHost& tickers = *ViewServices::of(context()).tickers;
  // Both drawers share one duration and rebuild the state on every tick.
  for (auto* slot : {&drawer_, &endDrawer_}) {
    *slot = std::make_unique<AnimationController>(tickers, AnimationController::Options{
                                                               .duration = Scaffold::kDrawerDuration});
    (*slot)->addListener([this] { setState(); });
  }
  // Open means fully out; the callbacks hear each change once.
  drawer_->addStatusListener([this](AnimationStatus s) {
    // Every status change rechecks whether a back callback is needed.
    updateBackCallback();
    const bool open = s == AnimationStatus::completed;
    // Only settled states report, and only a change: a drawer dragged half out and back to closed
    // never calls onDrawerChanged.
    if ((s == AnimationStatus::completed || s == AnimationStatus::dismissed) && open != drawerOpen_) {
      drawerOpen_ = open;
      if (widget().props.onDrawerChanged) widget().props.onDrawerChanged(open);
    }
  });
  endDrawer_->addStatusListener([this](AnimationStatus s) {
    updateBackCallback();
    const bool open = s == AnimationStatus::completed;
    if ((s == AnimationStatus::completed || s == AnimationStatus::dismissed) && open != endDrawerOpen_) {
      endDrawerOpen_ = open;
      if (widget().props.onEndDrawerChanged) widget().props.onEndDrawerChanged(open);
    }
  });
  sheetAnimation_ = std::make_unique<AnimationController>(
      tickers, AnimationController::Options{.duration = Scaffold::kBottomSheetDuration});
  sheetAnimation_->addListener([this] { setState(); });
  sheetAnimation_->addStatusListener([this](AnimationStatus s) {
    // Only a closing sheet finishes at dismissed; a drag down to 0 without closing leaves the
    // sheet in place.
    if (s == AnimationStatus::dismissed && sheet_.closing) finishBottomSheet();
  });
}

void ScaffoldState::showBottomSheet(WidgetRef sheet, std::function<void()> onClosed, bool enableDrag) {
  // A null widget is ignored.
  if (!sheet) return;
  // The new sheet replaces any shown one at once; the old sheet's onClosed runs afterwards,
  // without a closing animation.
  ShownSheet before = std::exchange(sheet_, {std::move(sheet), std::move(onClosed), enableDrag});
  // The rise starts again from 0.
  sheetAnimation_->forward(0.0);
  setState();
  if (before.onClosed) before.onClosed();
}

void ScaffoldState::closeBottomSheet() {
  if (!sheet_.widget || sheet_.closing) return;
  sheet_.closing = true;
  // At 0 there is nothing to animate; otherwise the dismissed status listener from initState
  // finishes the sheet.
  if (sheetAnimation_->value() == 0) finishBottomSheet();
  else sheetAnimation_->reverse();
}

void ScaffoldState::finishBottomSheet() {
  // Clears the slot before calling back, so onClosed may show another sheet.
  ShownSheet done = std::exchange(sheet_, {});
  setState();
  if (done.onClosed) done.onClosed();
}

WidgetRef ScaffoldState::buildShownSheet(BuildContext& context) {
  const ThemeData& theme = Theme::of(context);
  const BottomSheetThemeData& t = theme.bottomSheetTheme;
  const ColorScheme& cs = theme.colorScheme;
  const bool m3 = theme.useMaterial3;
  // Material 3 rounds the top corners by 28; the key lets the drag handlers read the sheet's
  // height.
  WidgetRef sheet = make<Material>({
      .elevation = t.elevation.value_or(m3 ? 1 : 0),
      .color = t.backgroundColor.value_or(m3 ? cs.surfaceContainerLow : cs.surface),
      .shadowColor = t.shadowColor,
      .surfaceTintColor = t.surfaceTintColor ? t.surfaceTintColor
                          : m3               ? std::optional<Color>(cs.surfaceTint)
                                             : std::nullopt,
      .shape = t.shape ? t.shape
               : m3    ? std::optional<ShapeBorder>(ShapeBorder::roundedRectangle(
                          BorderRadius::vertical(Radius::circular(28), Radius::circular(0))))
                       : std::nullopt,
      .clipBehavior = t.clipBehavior.value_or(Clip::none),
      .child = sheet_.widget,
      .key = sheetKey_,
  });
  // Without drag, the sheet is returned bare.
  if (!sheet_.enableDrag) return sheet;
  // Dragged down it follows the finger; released, it closes past half way
  // or when flung down, and otherwise rises again.
  return make<GestureDetector>({
      .onVerticalDragUpdate =
          [this](const DragUpdateDetails& d) {
            RenderBox* box = sheetKey_.currentRenderBox();
            if (sheet_.closing || !box || !box->hasSize() || box->size().height <= 0) return;
            // Deltas scale by the sheet's height: 30 px down a 300 px sheet lowers the value by
            // 0.1.
            sheetAnimation_->setValue(sheetAnimation_->value() - d.primaryDelta.value_or(0) / box->size().height);
          },
      .onVerticalDragEnd =
          [this](const DragEndDetails& d) {
            if (sheet_.closing) return;
            const double v = d.primaryVelocity.value_or(0);
            // A downward speed beyond kBottomSheetCloseVelocity closes the sheet, as does a slow
            // or still release below half; an upward fling raises it again.
            if (v > Scaffold::kBottomSheetCloseVelocity || (v >= 0 && sheetAnimation_->value() < 0.5))
              closeBottomSheet();
            else
              sheetAnimation_->forward();
          },
      .behavior = HitTestBehavior::opaque,
      .child = std::move(sheet),
  });
}

void ScaffoldState::dispose() {
  // Unregisters from the dispatcher before the controllers go.
  if (backCallback_) backDispatcher_->removeCallback(backCallback_);
  backCallback_ = 0;
  drawer_.reset();
  endDrawer_.reset();
  sheetAnimation_.reset();
}

// Any value above 0 counts, so a drawer mid-slide is open.
bool ScaffoldState::isDrawerOpen() const { return drawer_ && drawer_->value() > 0; }
bool ScaffoldState::isEndDrawerOpen() const { return endDrawer_ && endDrawer_->value() > 0; }

void ScaffoldState::openDrawer() {
  if (!hasDrawer()) return;
  // Opening one side closes the other.
  endDrawer_->reverse();
  drawer_->forward();
}

void ScaffoldState::closeDrawer() { drawer_->reverse(); }

void ScaffoldState::openEndDrawer() {
  if (!hasEndDrawer()) return;
  drawer_->reverse();
  endDrawer_->forward();
}

void ScaffoldState::closeEndDrawer() { endDrawer_->reverse(); }

bool ScaffoldState::closeShownDrawer() {
  // A drawer left open on a covered screen waits until its screen is back.
  if (!routeIsCurrent_) return false;
  // Forward or completed counts as shown; a drawer already closing is passed over, so a second
  // press can reach the other drawer or fall through.
  if (drawer_->status() != AnimationStatus::dismissed && drawer_->status() != AnimationStatus::reverse) {
    closeDrawer();
    return true;
  }
  if (endDrawer_->status() != AnimationStatus::dismissed && endDrawer_->status() != AnimationStatus::reverse) {
    closeEndDrawer();
    return true;
  }
  return false;
}

void ScaffoldState::updateBackCallback() {
  const bool shown = (drawer_ && drawer_->status() != AnimationStatus::dismissed) ||
                     (endDrawer_ && endDrawer_->status() != AnimationStatus::dismissed);
  // The callback exists exactly while a drawer is anywhere but dismissed and a dispatcher is
  // known.
  if (!shown && backCallback_) {
    backDispatcher_->removeCallback(backCallback_);
    backCallback_ = 0;
  } else if (shown && !backCallback_ && backDispatcher_) {
    // Added after the router's own, so asked before it.
    backCallback_ = backDispatcher_->addCallback([this] { return closeShownDrawer(); });
  }
}

// After a drag: a quick fling decides, otherwise the nearer state.
void ScaffoldState::settle(bool end, std::optional<double> velocity) {
  AnimationController& c = end ? *endDrawer_ : *drawer_;
  const bool rtl = Directionality::maybeOf(context()).value_or(TextDirection::ltr) == TextDirection::rtl;
  // onLeft holds for the start drawer in left-to-right text and the end drawer in right-to-left.
  const bool onLeft = end == rtl;
  const double v = velocity.value_or(0);
  constexpr double kMinFlingVelocity = 365;
  bool open = c.value() >= 0.5;
  // A fling of at least 365 towards the open side opens and away closes; otherwise a value of 0.5
  // or more opens.
  if (std::abs(v) >= kMinFlingVelocity) open = onLeft ? v > 0 : v < 0;
  if (open) c.forward();
  else c.reverse();
}

WidgetRef ScaffoldState::buildDrawer(BuildContext& context, bool end) {
  const Scaffold::Props& p = widget().props;
  AnimationController& c = end ? *endDrawer_ : *drawer_;
  const WidgetRef& panel = end ? p.endDrawer : p.drawer;
  // Uses the theme's or default width whatever the panel sets: a 36 px drag over 360 moves the
  // value by 0.1.
  const double width = Drawer::widthIn(context, std::nullopt);
  const bool rtl = Directionality::maybeOf(context).value_or(TextDirection::ltr) == TextDirection::rtl;
  const bool onLeft = end == rtl;
  // Dragging towards the open side opens; deltas scale by the panel width.
  auto onUpdate = [this, end, width, onLeft](const DragUpdateDetails& d) {
    AnimationController& ctl = end ? *endDrawer_ : *drawer_;
    const double delta = d.primaryDelta.value_or(d.delta.dx) / width;
    ctl.setValue(std::clamp(ctl.value() + (onLeft ? delta : -delta), 0.0, 1.0));
  };
  auto onEnd = [this, end](const DragEndDetails& d) { settle(end, d.primaryVelocity); };

  const double value = c.value();
  WidgetList layers;
  if (value == 0) {
    const bool enabled = end ? p.endDrawerEnableOpenDragGesture : p.drawerEnableOpenDragGesture;
    // With the drawer closed and the open gesture disabled, nothing is added.
    if (!enabled) return nullptr;
    // Closed: only a strip at the edge listens for the opening drag.
    const double edge = p.drawerEdgeDragWidth.value_or(Scaffold::kDrawerEdgeDragWidth) +
                        (onLeft ? MediaQuery::of(context).padding.left : MediaQuery::of(context).padding.right);
    Positioned::Props strip{.top = 0,
                            .bottom = 0,
                            .width = edge,
                            .child = make<GestureDetector>({.onHorizontalDragUpdate = onUpdate,
                                                            .onHorizontalDragEnd = onEnd,
                                                            .behavior = HitTestBehavior::translucent})};
    if (onLeft) strip.left = 0;
    else strip.right = 0;
    return make<Positioned>(std::move(strip));
  }
  const Color scrim = p.drawerScrimColor.value_or(
      Theme::of(context).drawerTheme.scrimColor.value_or(Color(0x8A000000)));
  layers.push_back(make<GestureDetector>({
      .onTap = [this, end] { end ? closeEndDrawer() : closeDrawer(); },
      .onHorizontalDragUpdate = onUpdate,
      .onHorizontalDragEnd = onEnd,
      .behavior = HitTestBehavior::opaque,
      .child = make<ColoredBox>({.color = scrim.scaleOpacity(value)}),
  }));
  WidgetRef drawerPanel = panel;
  // A Drawer placed as endDrawer is rebuilt with isEndDrawer set, so its rounded corners face
  // inwards.
  if (const auto* d = dynamic_cast<const Drawer*>(panel.get()); d && end && !d->props.isEndDrawer) {
    Drawer::Props dp = d->props;
    dp.isEndDrawer = true;
    drawerPanel = make<Drawer>(std::move(dp));
  }
  layers.push_back(make<Align>({
      .alignment = onLeft ? Alignment::centerLeft() : Alignment::centerRight(),
      .child = make<FractionalTranslation>({
          .translation = {onLeft ? value - 1.0 : 1.0 - value, 0},
          .child = make<GestureDetector>(
              {.onHorizontalDragUpdate = onUpdate, .onHorizontalDragEnd = onEnd, .child = drawerPanel}),
      }),
  }));
  // An opened drawer takes the focus, unless something on the screen holds it.
  return Positioned::fill(make<Focus>({
      .autofocus = true,
      .skipTraversal = true,
      .debugLabel = end ? "end drawer" : "drawer",
      .child = make<Stack>({.fit = StackFit::expand, .children = std::move(layers)}),
  }));
}

WidgetRef ScaffoldState::build(BuildContext& context) {
  const Scaffold::Props& p = widget().props;
  const ThemeData& theme = Theme::of(context);
  // Recorded on each build for closeShownDrawer.
  routeIsCurrent_ = ModalRoute::isCurrentOf(context);
  if (BackButtonDispatcher* dispatcher = Router::maybeBackButtonDispatcherOf(context); dispatcher != backDispatcher_) {
    // A new dispatcher, or none, drops the old registration and registers again if a drawer is
    // out.
    if (backCallback_) backDispatcher_->removeCallback(backCallback_);
    backCallback_ = 0;
    backDispatcher_ = dispatcher;
    updateBackCallback();
  }
  // Depending on the scope rebuilds the scaffold when its banner, snack bar or progress change.
  const auto* messenger = context.dependOnInheritedWidgetOfExactType<ScaffoldMessengerScope>();

  WidgetList slots;
  auto slot = [&](const char* id, const WidgetRef& child) {
    // Empty children get no slot, which performLayout checks with hasChild.
    if (child) slots.push_back(make<LayoutId>({.id = id, .child = child}));
  };
  // The body relays out and repaints on its own: without a layer of its own,
  // each of its layouts would record the whole page's surface again.
  slot("body", p.body ? make<RepaintBoundary>({.child = p.body}) : nullptr);
  // A sheet shown by code takes the place of props.bottomSheet.
  slot("bottomSheet", sheet_.widget ? buildShownSheet(context) : p.bottomSheet);
  // A sheet from props is always fully up.
  const double sheetProgress = sheet_.widget ? sheetAnimation_->value() : 1;
  slot("bottomNavigationBar", p.bottomNavigationBar);
  double bannerProgress = 0;
  if (messenger && messenger->props.banner) {
    bannerProgress = messenger->props.bannerProgress;
    // Swiped up, the banner goes at once and says so.
    ScaffoldMessengerState* owner = messenger->props.messenger;
    // Keyed on the banner object, so a new banner gets a fresh Dismissible.
    slot("materialBanner", make<Dismissible>({
                               .direction = DismissDirection::up,
                               .resizeDuration = std::nullopt,
                               .onDismissed =
                                   [owner](DismissDirection) {
                                     owner->removeCurrentMaterialBanner(MaterialBannerClosedReason::swipe);
                                   },
                               .child = messenger->props.banner,
                               .key = ObjectKey(messenger->props.banner.get()),
                           }));
  }
  slot("appBar", p.appBar);
  double snackProgress = 0;
  if (messenger && messenger->props.snackBar) {
    snackProgress = messenger->props.progress;
    // The snack bar fades with the same progress that slides it up.
    slot("snackBar", make<Opacity>({.opacity = snackProgress, .child = messenger->props.snackBar}));
  }
  slot("fab", p.floatingActionButton);

  const MediaQueryData& media = MediaQuery::of(context);
  WidgetList layers;
  layers.push_back(make<CustomMultiChildLayout>({
      .delegate = std::make_shared<ScaffoldLayout>(p.floatingActionButtonLocation, p.floatingActionButtonOffset,
                                                   media.padding,
                                                   Directionality::maybeOf(context).value_or(TextDirection::ltr),
                                                   p.extendBody, p.extendBodyBehindAppBar, snackProgress,
                                                   bannerProgress, sheetProgress),
      .children = std::move(slots),
  }));
  // Drawers stack above the layout, with the end drawer over the start one.
  if (p.drawer)
    if (WidgetRef d = buildDrawer(context, false)) layers.push_back(d);
  if (p.endDrawer)
    if (WidgetRef d = buildDrawer(context, true)) layers.push_back(d);

  // Escape from anywhere in the scaffold closes a drawer that is out.
  return make<Material>({
      .color = p.backgroundColor.value_or(theme.scaffoldBackgroundColor),
      .child = make<Focus>({
          .onKeyEvent =
              [this](FocusNode&, const KeyEvent& event) {
                // Only a key-down Escape acts; an ignored result lets the event go on.
                if (event.type != KeyEventType::down || event.logicalKey != LogicalKey::escape())
                  return KeyEventResult::ignored;
                return closeShownDrawer() ? KeyEventResult::handled : KeyEventResult::ignored;
              },
          .canRequestFocus = false,
          .skipTraversal = true,
          .debugLabel = "scaffold",
          .child = make<Stack>({.fit = StackFit::expand, .children = std::move(layers)}),
      }),
  });
}

}  // namespace ui::material
