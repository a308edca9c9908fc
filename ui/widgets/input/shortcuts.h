// Shortcuts: key combinations bound to intents for the subtree. A key event
// bubbling up from the focused widget that matches a binding is turned into
// its intent and handed to the actions above the focused widget; when no
// enabled action takes it, the key goes on up.
// `defaultShortcuts()` are the ones every view applies to keys nothing else
// handled (Enter and Space activate, Escape dismisses, Tab and Shift+Tab
// move focus).
#pragma once

#include "ui/focus/key_event.h"
#include "ui/framework/widget.h"
#include "ui/widgets/input/actions.h"

#include <memory>
#include <set>
#include <string>
#include <variant>
#include <vector>

namespace ui {

// A key plus exactly these modifiers.
struct SingleActivator {
  LogicalKey trigger = {};
  bool control = false;
  bool shift = false;
  bool alt = false;
  bool meta = false;
  // Down and repeat events of the trigger with exactly these modifiers.
  bool accepts(const KeyEvent& event) const;
};

// Every key of the set held, and no other (modifiers by their generic
// form): the event's own key must be one of them.
struct LogicalKeySet {
  std::set<LogicalKey> keys = {};
  bool accepts(const KeyEvent& event, const HardwareKeyboard& keyboard) const;
};

// The typed character, whatever key and Shift state made it ('?' on any
// layout); Control, Alt and Meta must match.
struct CharacterActivator {
  std::string character = {};
  bool control = false;
  bool alt = false;
  bool meta = false;
  bool accepts(const KeyEvent& event) const;
};

class ShortcutActivator {
 public:
  ShortcutActivator(SingleActivator a) : activator_(a) {}
  ShortcutActivator(LogicalKeySet a) : activator_(std::move(a)) {}
  ShortcutActivator(CharacterActivator a) : activator_(std::move(a)) {}
  // `keyboard` (the keys held now) is needed by key sets; without it they
  // never match.
  bool accepts(const KeyEvent& event, const HardwareKeyboard* keyboard = nullptr) const;

 private:
  std::variant<SingleActivator, LogicalKeySet, CharacterActivator> activator_;
};

struct ShortcutBinding {
  ShortcutActivator activator;
  std::shared_ptr<const Intent> intent;
};

class Shortcuts final : public StatelessWidget {
 public:
  struct Props {
    std::vector<ShortcutBinding> shortcuts = {};
    WidgetRef child = {};
    Key key = {};
  };
  explicit Shortcuts(Props p) : StatelessWidget(p.key), props(std::move(p)) {}
  WidgetRef build(BuildContext& context) const override;
  const Props props;
};

const std::vector<ShortcutBinding>& defaultShortcuts();

// The defaults plus the focus traversal actions, around `child`: for a
// subtree that must see them before its ancestors' key handlers.
WidgetRef withDefaultShortcuts(WidgetRef child);

}  // namespace ui
