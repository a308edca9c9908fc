// The wrapping every control's widget gets from ControlWidget: a dependency
// on the control (so that a notify rebuilds exactly the control's own
// widget) and the control's own theme scope. Controls whose internals set
// "skip_inherited_notifier" get neither. Read next: control_widget.h.
#pragma once

#include "tundel/models/control.h"
#include "ui/framework/widget.h"

#include <functional>

namespace tundel {

using ControlBuilder = std::function<ui::WidgetRef(ui::BuildContext&)>;

// Whether the control's internals set "skip_inherited_notifier".
bool skipsInheritedNotifier(const Control& control);

// `builder` behind the control's notifier and theme scope.
ui::WidgetRef withControlContext(const ControlRef& control, ControlBuilder builder);
// `builder` rebuilt whenever the control notifies.
ui::WidgetRef withControlInheritedNotifier(const ControlRef& control, ControlBuilder builder);
// `widget` inside the control's own theme scope, when it asks for one
// ("theme", "dark_theme", "theme_mode"); the page and controls that skip the
// notifier get `widget` unchanged.
ui::WidgetRef withControlTheme(const ControlRef& control, ui::BuildContext& context, ui::WidgetRef widget);

}  // namespace tundel
