// IconButtonControl: the four material icon buttons (standard, filled,
// filled tonal, outlined), optionally a toggle showing "selected_icon" when
// selected; the iOS-style button when adaptive on an Apple platform. Sends
// click, long press, hover, focus and blur and answers the "focus" method.
// Read next: button_handlers.h, ui/material/buttons/icon_button.h.
#pragma once

#include "tundel/models/control.h"
#include "ui/framework/widget.h"

namespace tundel {

class IconButtonControl final : public ui::StatelessWidget {
 public:
  IconButtonControl(ControlRef control, ui::Key key) : ui::StatelessWidget(std::move(key)), control(std::move(control)) {}
  ui::WidgetRef build(ui::BuildContext& context) const override;
  const ControlRef control;
};

}  // namespace tundel
