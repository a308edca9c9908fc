/*
 * Implements the theme scope's lookup and change test, falling back to a light theme built once on
 * first use when there is no scope or it carries no data.
 */
#include "ui/material/theme/theme.h"

#include "ui/framework/build_context.h"

namespace ui::material {

bool Theme::updateShouldNotify(const InheritedWidget& old) const {
  const ThemeRef& before = static_cast<const Theme&>(old).props.data;
  if (before == props.data) return false;
  // Equal pointers, both null included, already returned false; here exactly one side is null, so
  // dependents rebuild.
  if (!before || !props.data) return true;
  return !(*before == *props.data);
}

const ThemeData* Theme::maybeOf(BuildContext& context) {
  const auto* w = context.dependOnInheritedWidgetOfExactType<Theme>();
  return w && w->props.data ? w->props.data.get() : nullptr;
}

const ThemeData& Theme::fallback() {
  static const ThemeData theme = ThemeData::light();
  return theme;
}

const ThemeData& Theme::of(BuildContext& context) {
  const ThemeData* theme = maybeOf(context);
  return theme ? *theme : fallback();
}

}  // namespace ui::material
