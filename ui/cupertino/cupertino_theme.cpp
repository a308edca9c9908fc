#include "ui/cupertino/cupertino_theme.h"

#include "ui/framework/build_context.h"
#include "ui/material/theme/theme.h"

namespace ui::cupertino {

CupertinoThemeData CupertinoTheme::of(BuildContext& context) {
  if (const auto* scope = context.dependOnInheritedWidgetOfExactType<CupertinoTheme>()) return scope->props.data;
  const material::ThemeData& theme = material::Theme::of(context);
  if (theme.cupertinoOverrideTheme) return *theme.cupertinoOverrideTheme;
  return CupertinoThemeData::fromMaterial(theme);
}

}  // namespace ui::cupertino
