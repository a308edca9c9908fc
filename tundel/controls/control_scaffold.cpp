/*
 * Builds the material scaffold for controls with scaffold slots, reading the shared child slots
 * and settings from the control, and maps the four drawer method names onto the scaffold state.
 */
#include "tundel/controls/control_scaffold.h"

#include "tundel/utils/colors.h"
#include "tundel/utils/floating_action_button_location.h"
#include "tundel/widgets/control_children.h"
#include "ui/material/components/scaffold.h"

#include <functional>

namespace tundel {

ui::WidgetRef buildControlScaffold(const Control& control, const ThemeColors& colors, ControlScaffoldSlots slots) {
  // A drawer that closes tells its control.
  auto dismissOnClose = [](ControlRef drawer) -> std::function<void(bool)> {
    // No drawer gives an empty callback. The weak pointer keeps the drawer control from being
    // held, and only a change to closed sends "dismiss", even with no subscriber.
    if (!drawer) return {};
    return [weak = std::weak_ptr<Control>(drawer)](bool open) {
      if (auto d = weak.lock(); d && !open) d->triggerEventWithoutSubscribers("dismiss");
    };
  };
  const FloatingActionButtonPlacement fab = parseFloatingActionButtonLocation(
      control.get<Value>("floating_action_button_location"));
  // When both are set, "navigation_bar" wins over "bottom_appbar".
  ui::WidgetRef bottomBar = buildWidget(control, "navigation_bar");
  if (!bottomBar) bottomBar = buildWidget(control, "bottom_appbar");
  return ui::make<ui::material::Scaffold>({
      .appBar = std::move(slots.appBar),
      .body = std::move(slots.body),
      .floatingActionButton = buildWidget(control, "floating_action_button"),
      .floatingActionButtonLocation = fab.location,
      .floatingActionButtonOffset = fab.offset,
      .drawer = buildWidget(control, "drawer"),
      .endDrawer = buildWidget(control, "end_drawer"),
      .bottomNavigationBar = std::move(bottomBar),
      .bottomSheet = buildWidget(control, "bottom_sheet"),
      .backgroundColor = parseColor(control.get<Value>("bgcolor"), &colors),
      .onDrawerChanged = dismissOnClose(control.child("drawer")),
      .onEndDrawerChanged = dismissOnClose(control.child("end_drawer")),
      .key = std::move(slots.key),
  });
}

bool runDrawerMethod(ui::material::ScaffoldState* scaffold, std::string_view name) {
  using Method = void (ui::material::ScaffoldState::*)();
  // Each name maps to a member-function pointer on the scaffold state, so one loop covers all four
  // methods.
  static const std::pair<std::string_view, Method> kMethods[] = {
      {"show_drawer", &ui::material::ScaffoldState::openDrawer},
      {"close_drawer", &ui::material::ScaffoldState::closeDrawer},
      {"show_end_drawer", &ui::material::ScaffoldState::openEndDrawer},
      {"close_end_drawer", &ui::material::ScaffoldState::closeEndDrawer},
  };
  for (const auto& [known, method] : kMethods) {
    if (name != known) continue;
    // A null scaffold still reports the name as known, so the caller can treat the method as
    // handled while no state exists.
    if (scaffold) (scaffold->*method)();
    return true;
  }
  return false;
}

}  // namespace tundel
