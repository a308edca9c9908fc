// The most emphatic button: filled with the primary colour, for the final or main action of a flow.
#pragma once

#include "ui/material/buttons/material_button_props.h"

namespace ui::material {

class FilledButton final : public StatelessWidget {
 public:
  using Props = MaterialButtonProps;
  explicit FilledButton(Props p) : StatelessWidget(p.key), props(std::move(p)) {}
  WidgetRef build(BuildContext& context) const override {
    return buildMaterialButton(ButtonKind::filled, props, context);
  }
  const Props props;
};

}  // namespace ui::material
