// ImageControl: an image from any source (bytes, base64, inline SVG, URL,
// asset, file) with placeholder, error content and rounded clipping.
// Read next: image_builder.h.
#pragma once

#include "tundel/controls/control_stateless_widget.h"

namespace tundel {

class ImageControl final : public ControlStatelessWidget {
 public:
  using ControlStatelessWidget::ControlStatelessWidget;

 protected:
  ui::WidgetRef buildControl(ui::BuildContext& context) const override;
};

}  // namespace tundel
