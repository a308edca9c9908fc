#include "tundel/controls/control_scaffold.h"

#include "tundel/utils/colors.h"
#include "tundel/widgets/control_children.h"
#include "ui/material/components/scaffold.h"

#include <cctype>
#include <functional>

namespace tundel {

using ui::material::FloatingActionButtonLocation;

std::optional<FloatingActionButtonLocation> parseFabLocation(const Value& value) {
  static const std::pair<const char*, FloatingActionButtonLocation> kNames[] = {
      {"starttop", FloatingActionButtonLocation::startTop},
      {"ministarttop", FloatingActionButtonLocation::miniStartTop},
      {"centertop", FloatingActionButtonLocation::centerTop},
      {"minicentertop", FloatingActionButtonLocation::miniCenterTop},
      {"endtop", FloatingActionButtonLocation::endTop},
      {"miniendtop", FloatingActionButtonLocation::miniEndTop},
      {"startfloat", FloatingActionButtonLocation::startFloat},
      {"ministartfloat", FloatingActionButtonLocation::miniStartFloat},
      {"centerfloat", FloatingActionButtonLocation::centerFloat},
      {"minicenterfloat", FloatingActionButtonLocation::miniCenterFloat},
      {"endfloat", FloatingActionButtonLocation::endFloat},
      {"miniendfloat", FloatingActionButtonLocation::miniEndFloat},
      {"startdocked", FloatingActionButtonLocation::startDocked},
      {"ministartdocked", FloatingActionButtonLocation::miniStartDocked},
      {"centerdocked", FloatingActionButtonLocation::centerDocked},
      {"minicenterdocked", FloatingActionButtonLocation::miniCenterDocked},
      {"enddocked", FloatingActionButtonLocation::endDocked},
      {"minienddocked", FloatingActionButtonLocation::miniEndDocked},
      {"endcontained", FloatingActionButtonLocation::endContained},
  };
  const std::string* text = value.asString();
  if (!text) return std::nullopt;
  std::string name;
  for (unsigned char c : *text)
    if (c != '_') name += char(std::tolower(c));
  for (const auto& [known, location] : kNames)
    if (name == known) return location;
  return std::nullopt;
}

ui::WidgetRef buildControlScaffold(const Control& control, const ThemeColors& colors, ControlScaffoldSlots slots) {
  // A drawer that closes tells its control.
  auto dismissOnClose = [](ControlRef drawer) -> std::function<void(bool)> {
    if (!drawer) return {};
    return [weak = std::weak_ptr<Control>(drawer)](bool open) {
      if (auto d = weak.lock(); d && !open) d->triggerEventWithoutSubscribers("dismiss");
    };
  };
  ui::WidgetRef bottomBar = buildWidget(control, "navigation_bar");
  if (!bottomBar) bottomBar = buildWidget(control, "bottom_appbar");
  return ui::make<ui::material::Scaffold>({
      .appBar = std::move(slots.appBar),
      .body = std::move(slots.body),
      .floatingActionButton = buildWidget(control, "floating_action_button"),
      .floatingActionButtonLocation = parseFabLocation(control.get<Value>("floating_action_button_location"))
                                          .value_or(FloatingActionButtonLocation::endFloat),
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
  static const std::pair<std::string_view, Method> kMethods[] = {
      {"show_drawer", &ui::material::ScaffoldState::openDrawer},
      {"close_drawer", &ui::material::ScaffoldState::closeDrawer},
      {"show_end_drawer", &ui::material::ScaffoldState::openEndDrawer},
      {"close_end_drawer", &ui::material::ScaffoldState::closeEndDrawer},
  };
  for (const auto& [known, method] : kMethods) {
    if (name != known) continue;
    if (scaffold) (scaffold->*method)();
    return true;
  }
  return false;
}

}  // namespace tundel
