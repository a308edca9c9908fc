// Intents and actions: a key binding (shortcuts.h) or a control names an
// intent ("activate", "dismiss"); the nearest Actions widget above the
// focused widget that handles that intent's type carries it out. Buttons
// bind ActivateIntent, dialogs DismissIntent.
#pragma once

#include "ui/framework/inherited_widget.h"

#include <functional>
#include <map>
#include <typeindex>

namespace ui {

class Intent {
 public:
  virtual ~Intent() = default;
};
// Press the focused control (Enter, Space).
class ActivateIntent final : public Intent {};
// Close the enclosing dialog, menu or sheet (Escape).
class DismissIntent final : public Intent {};
// Move focus (Tab, Shift+Tab).
class NextFocusIntent final : public Intent {};
class PreviousFocusIntent final : public Intent {};

class Actions final : public InheritedWidget {
 public:
  using Handler = std::function<void(const Intent&)>;
  struct Props {
    std::map<std::type_index, Handler> actions = {};
    WidgetRef child = {};
    Key key = {};
  };
  explicit Actions(Props p) : InheritedWidget(p.key), props(std::move(p)) {}
  const WidgetRef& childWidget() const override { return props.child; }
  bool updateShouldNotify(const InheritedWidget&) const override { return false; }

  // One entry of Props::actions: Actions::on<ActivateIntent>([]{ ... }).
  template <typename I>
  static std::pair<const std::type_index, Handler> on(std::function<void()> fn) {
    return {std::type_index(typeid(I)), [fn = std::move(fn)](const Intent&) { fn(); }};
  }
  // Runs the nearest handler of the intent's type at or above `context`.
  // False when none handles it.
  static bool invoke(const BuildContext& context, const Intent& intent);
  const Props props;
};

}  // namespace ui
