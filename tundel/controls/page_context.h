// PageContext: what a page tells the views and nested pages below it — the
// design (material or iOS-style), the theme mode and the platform brightness.
// Dependents rebuild when any of the three changes.
#pragma once

#include "ui/foundation/widget_options.h"
#include "ui/framework/build_context.h"
#include "ui/framework/inherited_widget.h"
#include "ui/widgets/scopes/media_query.h"

#include <optional>

namespace tundel {

enum class PageDesign { material, cupertino };

struct PageContextData {
  PageDesign design = PageDesign::material;
  std::optional<ui::ThemeMode> themeMode = {};
  ui::Brightness platformBrightness = ui::Brightness::light;
  bool operator==(const PageContextData&) const = default;

  // Whether the dark theme applies: dark mode, or the system's (or no) mode
  // on a dark platform.
  bool isDark() const {
    if (themeMode == ui::ThemeMode::dark) return true;
    if (themeMode == ui::ThemeMode::light) return false;
    return platformBrightness == ui::Brightness::dark;
  }
};

class PageContext final : public ui::InheritedWidget {
 public:
  struct Props {
    PageContextData data = {};
    ui::WidgetRef child = {};
    ui::Key key = {};
  };
  explicit PageContext(Props p) : ui::InheritedWidget(p.key), props(std::move(p)) {}
  const ui::WidgetRef& childWidget() const override { return props.child; }
  bool updateShouldNotify(const ui::InheritedWidget& old) const override {
    return static_cast<const PageContext&>(old).props.data != props.data;
  }
  // The nearest page's data, subscribing `context`; null outside any page.
  static const PageContextData* maybeOf(ui::BuildContext& context) {
    const auto* scope = context.dependOnInheritedWidgetOfExactType<PageContext>();
    return scope ? &scope->props.data : nullptr;
  }
  const Props props;
};

}  // namespace tundel
