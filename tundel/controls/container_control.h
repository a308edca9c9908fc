// ContainerControl: the general-purpose box — one optional child with
// padding, alignment, background and foreground decoration, clipping, an
// optional implicit animation, backdrop blur, colour filter and pointer
// handling with or without an ink splash. Read next: layout_control.h.
#pragma once

#include "tundel/controls/control_stateless_widget.h"
#include "ui/painting/paint.h"

#include <optional>

namespace tundel {

class Value;

class ContainerControl final : public ControlStatelessWidget {
 public:
  using ControlStatelessWidget::ControlStatelessWidget;

 protected:
  ui::WidgetRef buildControl(ui::BuildContext& context) const override;
};

// A number is the sigma on both axes; a list [x] or [x, y]; a map
// "sigma_x", "sigma_y", "tile_mode"; anything else none.
std::optional<ui::ImageFilter> parseBlur(const Value& value);

}  // namespace tundel
