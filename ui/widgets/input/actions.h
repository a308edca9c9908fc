// Intents and actions: a key binding (shortcuts.h) or a control names an
// intent ("activate", "dismiss", "move the caret one word left"); the
// nearest Actions widget above the focused widget with an enabled action
// for that intent's type carries it out. Intents are plain objects, so they
// carry their arguments. Buttons bind ActivateIntent, dialogs DismissIntent,
// editable text the intents of ui/widgets/editing/text_editing_intents.h.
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

// What runs for an intent, and whether it can run now. A disabled action
// is passed over: an action further up may take the intent, and a key
// bound to it goes on to other handlers (Ctrl+C in an empty selection).
struct Action {
  std::function<void(const Intent&)> invoke = {};
  // None: always enabled.
  std::function<bool(const Intent&)> isEnabled = {};
  bool enabledFor(const Intent& intent) const { return invoke && (!isEnabled || isEnabled(intent)); }
};

class Actions final : public InheritedWidget {
 public:
  using Handler = std::function<void(const Intent&)>;
  struct Props {
    std::map<std::type_index, Action> actions = {};
    WidgetRef child = {};
    Key key = {};
  };
  explicit Actions(Props p) : InheritedWidget(p.key), props(std::move(p)) {}
  const WidgetRef& childWidget() const override { return props.child; }
  bool updateShouldNotify(const InheritedWidget&) const override { return false; }

  // One entry of Props::actions: Actions::on<ActivateIntent>([]{ ... }).
  template <typename I>
  static std::pair<const std::type_index, Action> on(std::function<void()> fn) {
    return {std::type_index(typeid(I)), Action{[fn = std::move(fn)](const Intent&) { fn(); }}};
  }
  // An entry that reads the intent's arguments, optionally enabled only
  // when `enabled` says so.
  template <typename I>
  static std::pair<const std::type_index, Action> onIntent(std::function<void(const I&)> fn,
                                                           std::function<bool(const I&)> enabled = {}) {
    Action action{[fn = std::move(fn)](const Intent& i) { fn(static_cast<const I&>(i)); }};
    if (enabled) action.isEnabled = [enabled = std::move(enabled)](const Intent& i) { return enabled(static_cast<const I&>(i)); };
    return {std::type_index(typeid(I)), std::move(action)};
  }
  // Runs the nearest enabled action of the intent's type at or above
  // `context`. False when none is enabled.
  static bool invoke(const BuildContext& context, const Intent& intent);
  // Whether invoke() would run something.
  static bool isEnabled(const BuildContext& context, const Intent& intent);
  const Props props;

 private:
  static const Action* find(const BuildContext& context, const Intent& intent);
};

}  // namespace ui
