#include "ui/widgets/input/actions.h"

namespace ui {

bool Actions::invoke(const BuildContext& context, const Intent& intent) {
  const std::type_index type(typeid(intent));
  Handler found;
  auto check = [&](const BuildContext& e) {
    if (const auto* a = dynamic_cast<const Actions*>(&e.widget())) {
      auto it = a->props.actions.find(type);
      if (it != a->props.actions.end() && it->second) {
        found = it->second;
        return false;
      }
    }
    return true;
  };
  if (check(context)) context.visitAncestors([&](BuildContext& e) { return check(e); });
  if (!found) return false;
  found(intent);
  return true;
}

}  // namespace ui
