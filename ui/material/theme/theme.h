// The theme scope: material components below read their ThemeData through
// Theme::of(context) and rebuild when it changes. Without a scope they get
// the material 3 light theme. AnimatedTheme (animated_theme.h) blends
// between themes.
#pragma once

#include "ui/framework/inherited_widget.h"
#include "ui/material/theme/theme_data.h"

#include <memory>

namespace ui::material {

using ThemeRef = std::shared_ptr<const ThemeData>;

class Theme final : public InheritedWidget {
 public:
  struct Props {
    ThemeRef data = {};
    WidgetRef child = {};
    Key key = {};
  };
  explicit Theme(Props p) : InheritedWidget(p.key), props(std::move(p)) {}
  const WidgetRef& childWidget() const override { return props.child; }
  // Dependents rebuild only when the theme's contents change, not when a
  // rebuild hands an equal theme in a new object.
  bool updateShouldNotify(const InheritedWidget& old) const override;

  // The nearest theme, subscribing `context`.
  static const ThemeData& of(BuildContext& context);
  static const ThemeData* maybeOf(BuildContext& context);
  // The theme used where no scope is given.
  static const ThemeData& fallback();

  const Props props;
};

}  // namespace ui::material
