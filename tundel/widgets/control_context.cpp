#include "tundel/widgets/control_context.h"

#include "tundel/backend/tundel_backend.h"
#include "tundel/utils/widget_enums.h"
#include "tundel/widgets/control_inherited_notifier.h"
#include "ui/widgets/builders/builder.h"

namespace tundel {

bool skipsInheritedNotifier(const Control& control) {
  const ValueMap* internals = control.internals();
  return internals && (*internals)["skip_inherited_notifier"] == Value(true);
}

ui::WidgetRef withControlContext(const ControlRef& control, ControlBuilder builder) {
  if (skipsInheritedNotifier(*control)) return ui::make<ui::Builder>({.builder = std::move(builder)});
  return ui::make<ui::Builder>({.builder = [control, builder = std::move(builder)](ui::BuildContext& context) {
    return withControlTheme(control, context, withControlInheritedNotifier(control, builder));
  }});
}

ui::WidgetRef withControlInheritedNotifier(const ControlRef& control, ControlBuilder builder) {
  if (skipsInheritedNotifier(*control)) return ui::make<ui::Builder>({.builder = std::move(builder)});
  return ui::make<ControlInheritedNotifier>({
      .control = control,
      .child = ui::make<ui::Builder>({.builder = [builder = std::move(builder)](ui::BuildContext& context) {
        ControlInheritedNotifier::of(context);
        return builder(context);
      }}),
  });
}

ui::WidgetRef withControlTheme(const ControlRef& control, ui::BuildContext& context, ui::WidgetRef widget) {
  // 1. The page applies its themes itself.
  if (skipsInheritedNotifier(*control)) return widget;
  const TundelBackend* backend = TundelBackend::of(context);
  if (backend && backend->page().get() == control.get()) return widget;

  // 2. Only a control that names a theme or a mode gets a scope.
  const ValueMap& props = control->properties();
  if (props["theme"].isNull() && props["dark_theme"].isNull() && !getThemeMode(*control)) return widget;

  // 3-5. The toolkit has no theme data yet to decode into and scope: the
  // control shows in the enclosing look until it has.
  return widget;
}

}  // namespace tundel
