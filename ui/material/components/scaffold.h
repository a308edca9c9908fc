// The layout of a material screen: an app bar at the top, the body, a
// bottom navigation bar, a persistent bottom sheet above it, snack bars from
// the nearest ScaffoldMessenger, the floating action button at one of its
// locations, and a drawer and end drawer that slide in over a scrim (opened
// by code, the app bar's menu button or a drag from the screen's edge).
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
}

namespace ui::material {

class ScaffoldState;

class Scaffold final : public StatefulWidget {
 public:
  static constexpr Duration kDrawerDuration = std::chrono::milliseconds(246);
  static constexpr double kDrawerEdgeDragWidth = 20;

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

 private:
  WidgetRef buildDrawer(BuildContext& context, bool end);
  void settle(bool end, std::optional<double> velocity);

  std::unique_ptr<AnimationController> drawer_;
  std::unique_ptr<AnimationController> endDrawer_;
  bool drawerOpen_ = false;
  bool endDrawerOpen_ = false;
};

}  // namespace ui::material
