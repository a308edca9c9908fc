// TextControl: a text, plain or with spans, selectable or not. Read next: layout_control.h.
#pragma once

#include "tundel/controls/control_stateless_widget.h"

namespace tundel {

class TextControl final : public ControlStatelessWidget {
 public:
  using ControlStatelessWidget::ControlStatelessWidget;

 protected:
  ui::WidgetRef buildControl(ui::BuildContext& context) const override;
};

}  // namespace tundel
