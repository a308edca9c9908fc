// A filled button in the secondary container colour: emphasis between filled and outlined.
#pragma once

#include "ui/material/buttons/material_button_props.h"

namespace ui::material {

class FilledTonalButton final : public StatelessWidget {
 public:
  using Props = MaterialButtonProps;
  explicit FilledTonalButton(Props p) : StatelessWidget(p.key), props(std::move(p)) {}
  WidgetRef build(BuildContext& context) const override {
    return buildMaterialButton(ButtonKind::filledTonal, props, context);
  }
  const Props props;
};

}  // namespace ui::material
