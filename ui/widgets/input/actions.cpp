/*
 * Looks up the nearest Actions ancestor whose map holds an enabled action for an intent's dynamic
 * type, and then runs that action or reports whether one exists.
 */
#include "ui/widgets/input/actions.h"

namespace ui {

const Action* Actions::find(const BuildContext& context, const Intent& intent) {
  const std::type_index type(typeid(intent));
  const Action* found = nullptr;
  auto check = [&](const BuildContext& e) {
    if (const auto* a = dynamic_cast<const Actions*>(&e.widget())) {
      auto it = a->props.actions.find(type);
      if (it != a->props.actions.end() && it->second.enabledFor(intent)) {
        found = &it->second;
        // Returning false stops the walk; a disabled or missing entry lets the search continue
        // upward.
        return false;
      }
    }
    return true;
  };
  // The context itself is checked before its ancestors.
  if (check(context)) context.visitAncestors([&](BuildContext& e) { return check(e); });
  return found;
}

bool Actions::invoke(const BuildContext& context, const Intent& intent) {
  const Action* action = find(context, intent);
  // With no enabled action anywhere up the tree, nothing runs.
  if (!action) return false;
  // The action may rebuild the tree that holds it.
  const auto run = action->invoke;
  run(intent);
  return true;
}

bool Actions::isEnabled(const BuildContext& context, const Intent& intent) { return find(context, intent) != nullptr; }

}  // namespace ui
