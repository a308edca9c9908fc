// IconControl: a glyph of the material or iOS-style icon fonts (or an extension's), with the variable-font axes. Read next: layout_control.h.
#pragma once

#include "tundel/controls/control_stateless_widget.h"

namespace tundel {

class IconControl final : public ControlStatelessWidget {
 public:
  using ControlStatelessWidget::ControlStatelessWidget;

 protected:
  ui::WidgetRef buildControl(ui::BuildContext& context) const override;
};

}  // namespace tundel
