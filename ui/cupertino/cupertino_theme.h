// The iOS-style theme scope. Without one, or below a material theme set
// inside it, iOS-style widgets use the material theme's iOS override, else
// the theme derived from the material theme.
#pragma once

#include "ui/cupertino/cupertino_theme_data.h"
#include "ui/framework/inherited_widget.h"

namespace ui::cupertino {

class CupertinoTheme final : public InheritedWidget {
 public:
  struct Props {
    CupertinoThemeData data = {};
    WidgetRef child = {};
    Key key = {};
  };
  explicit CupertinoTheme(Props p) : InheritedWidget(p.key), props(std::move(p)) {}
  const WidgetRef& childWidget() const override { return props.child; }
  bool updateShouldNotify(const InheritedWidget& old) const override {
    return !(static_cast<const CupertinoTheme&>(old).props.data == props.data);
  }
  static CupertinoThemeData of(BuildContext& context);
  const Props props;
};

}  // namespace ui::cupertino
