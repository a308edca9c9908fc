// The layout of a material screen: an app bar at the top, the body, a
// bottom navigation bar, a persistent bottom sheet above it, snack bars from
// the nearest ScaffoldMessenger, the floating action button at one of its
// locations, and a drawer and end drawer that slide in over a scrim (opened
// by code, the app bar's menu button or a drag from the screen's edge).
// showBottomSheet puts up a persistent sheet by code; the floating button
// moves above whichever sheet shows.
#pragma once

#include "ui/foundation/color.h"
#include "ui/framework/state.h"
#include "ui/scheduler/clock.h"
#include "ui/material/components/floating_action_button_location.h"

#include <functional>
#include <memory>
#include <optional>

namespace ui {
class AnimationController;
class BackButtonDispatcher;
}

namespace ui::material {

class ScaffoldState;

class Scaffold final : public StatefulWidget {
 public:
  static constexpr Duration kDrawerDuration = std::chrono::milliseconds(246);
  static constexpr double kDrawerEdgeDragWidth = 20;
  static constexpr Duration kBottomSheetDuration = std::chrono::milliseconds(250);
  // Downward speed (logical pixels per second) that closes a dragged sheet.
  static constexpr double kBottomSheetCloseVelocity = 700;

  struct Props {
    WidgetRef appBar = {};
    WidgetRef body = {};
    WidgetRef floatingActionButton = {};
    FloatingActionButtonLocation floatingActionButtonLocation = FloatingActionButtonLocation::endFloat;
    // A fixed top-left corner for the button, in place of the location.
    std::optional<Offset> floatingActionButtonOffset = {};
    WidgetRef drawer = {};
    WidgetRef endDrawer = {};
    WidgetRef bottomNavigationBar = {};
    WidgetRef bottomSheet = {};
    std::optional<Color> backgroundColor = {};
    // The body reaches under the bottom bar / the app bar.
    bool extendBody = false;
    bool extendBodyBehindAppBar = false;
    std::optional<Color> drawerScrimColor = {};
    std::optional<double> drawerEdgeDragWidth = {};
    bool drawerEnableOpenDragGesture = true;
    bool endDrawerEnableOpenDragGesture = true;
    std::function<void(bool)> onDrawerChanged = {};
    std::function<void(bool)> onEndDrawerChanged = {};
    Key key = {};
  };
  explicit Scaffold(Props p) : StatefulWidget(p.key), props(std::move(p)) {}
  std::unique_ptr<StateBase> createState() const override;
  // The nearest scaffold, or null.
  static ScaffoldState* maybeOf(BuildContext& context);
  const Props props;
};

class ScaffoldState final : public State<Scaffold> {
 public:
  ~ScaffoldState() override;
  void initState() override;
  void dispose() override;
  WidgetRef build(BuildContext& context) override;

  bool hasDrawer() const { return widget().props.drawer != nullptr; }
  bool hasEndDrawer() const { return widget().props.endDrawer != nullptr; }
  bool isDrawerOpen() const;
  bool isEndDrawerOpen() const;
  void openDrawer();
  void closeDrawer();
  void openEndDrawer();
  void closeEndDrawer();

  // Shows `sheet` at the bottom, over the bottom sheet of the props, on a
  // surface of the bottom sheet theme; it slides up, and (with `enableDrag`)
  // a drag down past half way or a quick one closes it. A sheet shown
  // before goes at once. `onClosed` hears when the sheet has gone.
  void showBottomSheet(WidgetRef sheet, std::function<void()> onClosed = {}, bool enableDrag = true);
  // Slides the shown sheet down, then reports it closed.
  void closeBottomSheet();
  bool isBottomSheetShown() const { return sheet_.widget != nullptr; }

 private:
  WidgetRef buildDrawer(BuildContext& context, bool end);
  void settle(bool end, std::optional<double> velocity);
  // While a drawer is out, Back closes it before anything is popped.
  void updateBackCallback();
  bool closeShownDrawer();
  WidgetRef buildShownSheet(BuildContext& context);
  void finishBottomSheet();

  std::unique_ptr<AnimationController> drawer_;
  std::unique_ptr<AnimationController> endDrawer_;
  bool drawerOpen_ = false;
  bool endDrawerOpen_ = false;
  // Where Back requests come from, and whether this scaffold's route is on
  // top (as of the last build).
  BackButtonDispatcher* backDispatcher_ = nullptr;
  int backCallback_ = 0;
  bool routeIsCurrent_ = true;

  struct ShownSheet {
    WidgetRef widget;
    std::function<void()> onClosed;
    bool enableDrag = true;
    bool closing = false;
  };
  ShownSheet sheet_;
  std::unique_ptr<AnimationController> sheetAnimation_;
  GlobalKey sheetKey_{"persistent bottom sheet"};
};

}  // namespace ui::material
