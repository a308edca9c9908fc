// CircleAvatarControl: a circle with a background colour or image, an
// optional foreground image over it and content (a control or a text) in the
// middle. Read next: image_builder.h.
#pragma once

#include "tundel/controls/control_stateless_widget.h"

namespace tundel {

class CircleAvatarControl final : public ControlStatelessWidget {
 public:
  using ControlStatelessWidget::ControlStatelessWidget;

 protected:
  ui::WidgetRef buildControl(ui::BuildContext& context) const override;
};

}  // namespace tundel
