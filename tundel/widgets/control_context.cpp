#include "tundel/widgets/control_context.h"

#include "tundel/backend/tundel_backend.h"
#include "tundel/theme/theme_decoder.h"
#include "tundel/utils/widget_enums.h"
#include "ui/material/theme/theme.h"
#include "ui/widgets/builders/listenable_builder.h"

#include <memory>

namespace tundel {

bool skipsInheritedNotifier(const Control& control) {
  const ValueMap* internals = control.internals();
  return internals && (*internals)["skip_inherited_notifier"] == Value(true);
}

namespace {

// The control's theme of the brightness in effect: "dark_theme" when dark,
// else "theme", over `parent` when one is given.
ui::WidgetRef themed(const ValueMap& props, ui::BuildContext& context, ui::Brightness brightness,
                     const ui::material::ThemeData* parent, ui::WidgetRef widget) {
  const Value& value = brightness == ui::Brightness::dark ? props["dark_theme"] : props["theme"];
  return ui::make<ui::material::Theme>({
      .data = std::make_shared<const ui::material::ThemeData>(parseTheme(value, &context, brightness, parent)),
      .child = std::move(widget),
  });
}

}  // namespace

ui::WidgetRef withControlTheme(const ControlRef& control, ui::BuildContext& context, ui::WidgetRef widget) {
  // 1. The page applies its themes itself.
  if (skipsInheritedNotifier(*control)) return widget;
  TundelBackend* backend = TundelBackend::of(context);
  if (backend && backend->page().get() == control.get()) return widget;

  // 2. Only a control that names a theme or a mode gets a scope.
  const ValueMap& props = control->properties();
  const std::optional<ui::ThemeMode> mode = getThemeMode(*control);
  if (props["theme"].isNull() && props["dark_theme"].isNull() && !mode) return widget;

  // 3-4. Without a mode the theme builds on the enclosing one, in its
  // brightness; a mode starts afresh in the brightness it names.
  if (!mode) {
    const ui::material::ThemeData& inherited = ui::material::Theme::of(context);
    return themed(props, context, inherited.brightness(), &inherited, std::move(widget));
  }
  if (*mode != ui::ThemeMode::system || !backend) {
    const ui::Brightness brightness = *mode == ui::ThemeMode::dark ? ui::Brightness::dark : ui::Brightness::light;
    return themed(props, context, brightness, nullptr, std::move(widget));
  }
  // "system" follows the platform's brightness as the session learns it.
  return ui::make<ui::ListenableBuilder>({
      .listenable = backend,
      .builder =
          [control, backend](ui::BuildContext& inner, const ui::WidgetRef& child) {
            return themed(control->properties(), inner, backend->platformBrightness(), nullptr, child);
          },
      .child = std::move(widget),
  });
}

}  // namespace tundel
