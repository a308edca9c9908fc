#include "ui/widgets/input/shortcuts.h"

#include "ui/focus/focus_manager.h"
#include "ui/framework/view_services.h"
#include "ui/widgets/input/focus.h"

#include <QtCore/qnamespace.h>

namespace ui {

bool SingleActivator::accepts(const KeyEvent& event) const {
  if (event.type == KeyEventType::up) return false;
  LogicalKey key = event.logicalKey.synonym();
  // Qt reports Shift+Tab as Backtab.
  if (key == LogicalKey::backtab()) key = LogicalKey::tab();
  if (key != trigger) return false;
  const KeyModifiers& m = event.modifiers;
  return m.control == control && m.shift == shift && m.alt == alt && m.meta == meta;
}

WidgetRef Shortcuts::build(BuildContext& context) const {
  auto bindings = props.shortcuts;
  FocusManager* manager = nullptr;
  if (const ViewServicesData* s = ViewServices::maybeOf(context)) manager = s->focus;
  return make<Focus>({
      .onKeyEvent =
          [bindings, manager](FocusNode& node, const KeyEvent& event) {
            for (const auto& b : bindings) {
              if (!b.intent || !b.activator.accepts(event)) continue;
              // Actions are looked up from the focused widget, so those between
              // it and these shortcuts take part.
              FocusNode* primary = manager ? manager->primaryFocus() : nullptr;
              const BuildContext* from = primary && primary->context() ? primary->context() : node.context();
              if (from && Actions::invoke(*from, *b.intent)) return KeyEventResult::handled;
            }
            return KeyEventResult::ignored;
          },
      .canRequestFocus = false,
      .skipTraversal = true,
      .debugLabel = "shortcuts",
      .child = props.child,
  });
}

const std::vector<ShortcutBinding>& defaultShortcuts() {
  static const std::vector<ShortcutBinding> shortcuts = [] {
    auto activate = std::make_shared<const ActivateIntent>();
    return std::vector<ShortcutBinding>{
        {{LogicalKey::enter()}, activate},
        {{LogicalKey::numpadEnter()}, activate},
        {{LogicalKey::space()}, activate},
        {{LogicalKey::escape()}, std::make_shared<const DismissIntent>()},
        {{LogicalKey::tab()}, std::make_shared<const NextFocusIntent>()},
        {{.trigger = LogicalKey::tab(), .shift = true}, std::make_shared<const PreviousFocusIntent>()},
    };
  }();
  return shortcuts;
}

namespace {
// The focus traversal actions need the view's focus manager.
class DefaultActions final : public StatelessWidget {
 public:
  struct Props {
    WidgetRef child = {};
  };
  explicit DefaultActions(Props p) : props(std::move(p)) {}
  WidgetRef build(BuildContext& context) const override {
    FocusManager* manager = nullptr;
    if (const ViewServicesData* s = ViewServices::maybeOf(context)) manager = s->focus;
    return make<Actions>({
        .actions = {Actions::on<NextFocusIntent>([manager] {
                      if (manager) manager->traverse(TraversalDirection::next);
                    }),
                    Actions::on<PreviousFocusIntent>([manager] {
                      if (manager) manager->traverse(TraversalDirection::previous);
                    })},
        .child = props.child,
    });
  }
  const Props props;
};
}  // namespace

WidgetRef withDefaultShortcuts(WidgetRef child) {
  return make<Shortcuts>(
      {.shortcuts = defaultShortcuts(), .child = make<DefaultActions>({.child = std::move(child)})});
}

}  // namespace ui
