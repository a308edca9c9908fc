/*
 * Chooses between the iOS-style and the material button for a control, picking the iOS-style one
 * only when the control is adaptive and the theme targets iOS or macOS.
 */
#include "tundel/controls/adaptive_button_control.h"

#include "tundel/controls/button_control.h"
#include "tundel/controls/cupertino_button_control.h"
#include "ui/material/theme/theme.h"

namespace tundel {

bool usesCupertinoForm(ui::BuildContext& context, const Control& control) {
  // An unset adaptive flag counts as false, so the material form is the default.
  if (!control.adaptive().value_or(false)) return false;
  const ui::TargetPlatform platform = ui::material::Theme::of(context).platform;
  return platform == ui::TargetPlatform::iOS || platform == ui::TargetPlatform::macOS;
}

ui::WidgetRef AdaptiveButtonControl::build(ui::BuildContext& context) const {
  if (usesCupertinoForm(context, *control)) return std::make_shared<const CupertinoButtonControl>(control, ui::Key());
  // Only the material button is keyed by the control id, for example "control_7" for id 7.
  return std::make_shared<const ButtonControl>(control, ui::ValueKey("control_" + std::to_string(control->id())));
}

}  // namespace tundel
