/*
 * Resolves the ambient icon theme by layering the fallback, then the app theme's icon theme, then
 * the nearest IconTheme scope. It also builds new scopes that merge given data over that result.
 */
#include "ui/material/icon/icon_theme.h"

#include "ui/framework/build_context.h"
#include "ui/material/theme/theme.h"

namespace ui::material {

IconThemeData IconTheme::of(BuildContext& context) {
  IconThemeData data = IconThemeData::fallback().merge(Theme::of(context).iconTheme);
  // Only the nearest scope is read; scopes made by merge already carry the outer theme. Depending
  // on it rebuilds the caller when its data changes.
  if (const auto* scope = context.dependOnInheritedWidgetOfExactType<IconTheme>())
    data = data.merge(scope->props.data);
  return data;
}

WidgetRef IconTheme::merge(BuildContext& context, const IconThemeData& data, WidgetRef child) {
  return make<IconTheme>({.data = of(context).merge(data), .child = std::move(child)});
}

}  // namespace ui::material
