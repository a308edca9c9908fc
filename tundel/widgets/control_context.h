// The wrapping every control's widget gets from ControlWidget: the control's
// own theme scope. Controls whose internals set "skip_inherited_notifier"
// get none, and ControlWidget does not listen to them: they build with their
// parent. Read next: control_widget.h.
#pragma once

#include "tundel/models/control.h"
#include "ui/framework/widget.h"

namespace tundel {

// Whether the control's internals set "skip_inherited_notifier".
bool skipsInheritedNotifier(const Control& control);

// `widget` inside the control's own theme scope, when it asks for one
// ("theme", "dark_theme", "theme_mode"); the page and controls that skip the
// notifier get `widget` unchanged.
ui::WidgetRef withControlTheme(const ControlRef& control, ui::BuildContext& context, ui::WidgetRef widget);

}  // namespace tundel
