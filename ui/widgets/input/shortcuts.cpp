/*
 * Implements shortcut matching and the Shortcuts widget. Each activator kind tests a key event in
 * its own way, and ShortcutActivator dispatches to the matching kind. Shortcuts installs a Focus
 * that cannot take focus itself. Its key handler tries the bindings in order and invokes the first
 * intent an action accepts, looked up from the focused widget. defaultShortcuts builds its table
 * once, and withDefaultShortcuts pairs that table with actions that move focus through the view's
 * focus manager.
 */
#include "ui/widgets/input/shortcuts.h"

#include "ui/focus/focus_manager.h"
#include "ui/framework/view_services.h"
#include "ui/widgets/input/focus.h"

#include <QtCore/qnamespace.h>

namespace ui {

bool SingleActivator::accepts(const KeyEvent& event) const {
  // Key-up events never trigger; down and repeat events do.
  if (event.type == KeyEventType::up) return false;
  LogicalKey key = event.logicalKey.synonym();
  // Qt reports Shift+Tab as Backtab.
  if (key == LogicalKey::backtab()) key = LogicalKey::tab();
  if (key != trigger) return false;
  const KeyModifiers& m = event.modifiers;
  // All four modifiers must match both ways: a Tab binding with shift false rejects Shift+Tab, so
  // the two can carry different intents.
  return m.control == control && m.shift == shift && m.alt == alt && m.meta == meta;
}

bool LogicalKeySet::accepts(const KeyEvent& event, const HardwareKeyboard& keyboard) const {
  if (event.type == KeyEventType::up) return false;
  std::set<LogicalKey> wanted;
  for (LogicalKey k : keys) wanted.insert(k.synonym());
  // The event's own key must be in the set, so pressing an unrelated key while the set is held
  // does not fire it.
  if (!wanted.count(event.logicalKey.synonym())) return false;
  std::set<LogicalKey> held;
  for (LogicalKey k : keyboard.pressedKeys()) held.insert(k.synonym());
  // The event's key is added so the match does not depend on whether pressedKeys already lists it.
  held.insert(event.logicalKey.synonym());
  // Modifiers count by state too: a host may not report their key events.
  const KeyModifiers& m = event.modifiers;
  const std::pair<bool, LogicalKey> modifiers[] = {{m.shift, LogicalKey{Qt::Key_Shift}},
                                                   {m.control, LogicalKey{Qt::Key_Control}},
                                                   {m.alt, LogicalKey{Qt::Key_Alt}},
                                                   {m.meta, LogicalKey{Qt::Key_Meta}}};
  for (const auto& [down, key] : modifiers) {
    if (down) held.insert(key);
    else held.erase(key);
  }
  // Exact equality: any extra held key, modifiers included, makes the set fail.
  return held == wanted;
}

bool CharacterActivator::accepts(const KeyEvent& event) const {
  // An empty character never matches. Shift is not compared because it already shaped the
  // character.
  if (event.type == KeyEventType::up || character.empty() || event.character != character) return false;
  const KeyModifiers& m = event.modifiers;
  return m.control == control && m.alt == alt && m.meta == meta;
}

bool ShortcutActivator::accepts(const KeyEvent& event, const HardwareKeyboard* keyboard) const {
  return std::visit(
      [&](const auto& a) {
        using A = std::decay_t<decltype(a)>;
        // Key sets need the held keys; with no keyboard they fail.
        if constexpr (std::is_same_v<A, LogicalKeySet>) return keyboard && a.accepts(event, *keyboard);
        else return a.accepts(event);
      },
      activator_);
}

WidgetRef Shortcuts::build(BuildContext& context) const {
  // Copied so the handler still holds the bindings after this widget is gone.
  auto bindings = props.shortcuts;
  FocusManager* manager = nullptr;
  if (const ViewServicesData* s = ViewServices::maybeOf(context)) manager = s->focus;
  return make<Focus>({
      .onKeyEvent =
          [bindings, manager](FocusNode& node, const KeyEvent& event) {
            for (const auto& b : bindings) {
              // Bindings without an intent are skipped. A match whose action declines falls
              // through to the next binding in list order.
              if (!b.intent || !b.activator.accepts(event, manager ? &manager->keyboard() : nullptr)) continue;
              // Actions are looked up from the focused widget, so those between
              // it and these shortcuts take part.
              FocusNode* primary = manager ? manager->primaryFocus() : nullptr;
              // Falls back to this Focus's own context when nothing has focus or the focused node
              // has no context.
              const BuildContext* from = primary && primary->context() ? primary->context() : node.context();
              if (from && Actions::invoke(*from, *b.intent)) return KeyEventResult::handled;
            }
            // Ignored lets the key continue to ancestor handlers.
            return KeyEventResult::ignored;
          },
      .canRequestFocus = false,
      .skipTraversal = true,
      .debugLabel = "shortcuts",
      .child = props.child,
  });
}

const std::vector<ShortcutBinding>& defaultShortcuts() {
  // Built on the first call and shared after that; Enter, numpad Enter and Space share one
  // ActivateIntent.
  static const std::vector<ShortcutBinding> shortcuts = [] {
    auto activate = std::make_shared<const ActivateIntent>();
    return std::vector<ShortcutBinding>{
        {SingleActivator{LogicalKey::enter()}, activate},
        {SingleActivator{LogicalKey::numpadEnter()}, activate},
        {SingleActivator{LogicalKey::space()}, activate},
        {SingleActivator{LogicalKey::escape()}, std::make_shared<const DismissIntent>()},
        {SingleActivator{LogicalKey::tab()}, std::make_shared<const NextFocusIntent>()},
        {SingleActivator{.trigger = LogicalKey::tab(), .shift = true}, std::make_shared<const PreviousFocusIntent>()},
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
    // The manager is captured at build time; without view services the traversal actions do
    // nothing.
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
