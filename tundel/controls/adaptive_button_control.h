// AdaptiveButtonControl: what "Button", "AdaptiveButton" and the other
// material button types map to. An adaptive control on an Apple platform
// becomes the iOS-style button; everything else the material button.
// Read next: button_control.h, cupertino_button_control.h.
#pragma once

#include "tundel/models/control.h"
#include "ui/framework/widget.h"

namespace tundel {

class AdaptiveButtonControl final : public ui::StatelessWidget {
 public:
  AdaptiveButtonControl(ControlRef control, ui::Key key)
      : ui::StatelessWidget(std::move(key)), control(std::move(control)) {}
  ui::WidgetRef build(ui::BuildContext& context) const override;
  const ControlRef control;
};

// Whether `control` (or its nearest ancestor that says) is adaptive and the
// theme's platform is iOS or macOS.
bool usesCupertinoForm(ui::BuildContext& context, const Control& control);

}  // namespace tundel
