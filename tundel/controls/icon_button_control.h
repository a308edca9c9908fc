// IconButtonControl: the four material icon buttons (standard, filled,
// filled tonal, outlined), optionally a toggle showing "selected_icon" when
// selected; the iOS-style button when adaptive on an Apple platform. Sends
// click, long press, hover, focus and blur and answers the "focus" method.
// Read next: button_handlers.h, ui/material/buttons/icon_button.h.
#pragma once

#include "tundel/models/control.h"
#include "ui/framework/state.h"

namespace tundel {

class IconButtonControl final : public ui::StatefulWidget {
 public:
  IconButtonControl(ControlRef control, ui::Key key) : ui::StatefulWidget(std::move(key)), control(std::move(control)) {}
  std::unique_ptr<ui::StateBase> createState() const override;
  const ControlRef control;
};

}  // namespace tundel
