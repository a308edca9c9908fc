// A button outlined by its border: important actions that are not the main one.
#pragma once

#include "ui/material/buttons/material_button_props.h"

namespace ui::material {

class OutlinedButton final : public StatelessWidget {
 public:
  using Props = MaterialButtonProps;
  explicit OutlinedButton(Props p) : StatelessWidget(p.key), props(std::move(p)) {}
  WidgetRef build(BuildContext& context) const override {
    return buildMaterialButton(ButtonKind::outlined, props, context);
  }
  const Props props;
};

}  // namespace ui::material
