#include "ui/cupertino/cupertino_theme.h"

#include "ui/framework/build_context.h"
#include "ui/framework/widget.h"
#include "ui/material/theme/theme.h"

#include <typeinfo>

namespace ui::cupertino {

CupertinoThemeData CupertinoTheme::of(BuildContext& context) {
  const auto* scope = context.dependOnInheritedWidgetOfExactType<CupertinoTheme>();
  const material::ThemeData* material = material::Theme::maybeOf(context);
  // Of the two scopes the nearer decides: a material theme inside an
  // iOS-style one (a part of the screen themed on its own) restyles the
  // iOS-style widgets below it too.
  if (scope && material) {
    bool iosStyleNearer = false;
    context.visitAncestors([&](BuildContext& ancestor) {
      const Widget& widget = ancestor.widget();
      iosStyleNearer = typeid(widget) == typeid(CupertinoTheme);
      return !iosStyleNearer && typeid(widget) != typeid(material::Theme);
    });
    if (iosStyleNearer) return scope->props.data;
  } else if (scope) {
    return scope->props.data;
  }
  const material::ThemeData& theme = material ? *material : material::Theme::fallback();
  if (theme.cupertinoOverrideTheme) return *theme.cupertinoOverrideTheme;
  return CupertinoThemeData::fromMaterial(theme);
}

}  // namespace ui::cupertino
