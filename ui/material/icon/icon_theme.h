// The icon look of a subtree (colour, size, opacity, the variable-font
// axes). Icon::build reads it through IconTheme::of, which merges the
// nearest scope over the theme's icon theme over the icon defaults.
#pragma once

#include "ui/framework/inherited_widget.h"
#include "ui/material/theme/icon_theme_data.h"

namespace ui::material {

class IconTheme final : public InheritedWidget {
 public:
  struct Props {
    IconThemeData data = {};
    WidgetRef child = {};
    Key key = {};
  };
  explicit IconTheme(Props p) : InheritedWidget(p.key), props(std::move(p)) {}
  const WidgetRef& childWidget() const override { return props.child; }
  bool updateShouldNotify(const InheritedWidget& old) const override {
    return !(static_cast<const IconTheme&>(old).props.data == props.data);
  }
  // A scope over `child` whose data is the ambient icon theme with the
  // fields of `data` replacing it.
  static WidgetRef merge(BuildContext& context, const IconThemeData& data, WidgetRef child);
  // Every field set: defaults, then the theme's icon theme, then scopes.
  static IconThemeData of(BuildContext& context);

  const Props props;
};

}  // namespace ui::material
