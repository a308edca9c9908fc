// Shortcuts: key combinations bound to intents for the subtree. A key event
// bubbling up from the focused widget that matches a binding is turned into
// its intent and handed to the actions above the focused widget.
// `defaultShortcuts()` are the ones every view applies to keys nothing else
// handled (Enter and Space activate, Escape dismisses, Tab and Shift+Tab
// move focus).
#pragma once

#include "ui/focus/key_event.h"
#include "ui/framework/widget.h"
#include "ui/widgets/input/actions.h"

#include <memory>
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

struct ShortcutBinding {
  SingleActivator activator;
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
