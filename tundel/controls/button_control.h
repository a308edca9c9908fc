// ButtonControl: the material buttons — elevated ("Button",
// "AdaptiveButton"), filled, filled tonal, outlined and text — with an
// optional icon before the content, a style from the control, and click,
// long press, hover, focus and blur events. Owns the button's focus node
// and answers the "focus" method. Read next: adaptive_button_control.h,
// button_handlers.h, ui/material/buttons/material_button_props.h.
#pragma once

#include "tundel/models/control.h"
#include "ui/framework/state.h"

namespace tundel {

class ButtonControl final : public ui::StatefulWidget {
 public:
  ButtonControl(ControlRef control, ui::Key key) : ui::StatefulWidget(std::move(key)), control(std::move(control)) {}
  std::unique_ptr<ui::StateBase> createState() const override;
  const ControlRef control;
};

}  // namespace tundel
