// A button of text alone: the least emphatic, for dialogs, cards and inline actions.
#pragma once

#include "ui/material/buttons/material_button_props.h"

namespace ui::material {

class TextButton final : public StatelessWidget {
 public:
  using Props = MaterialButtonProps;
  explicit TextButton(Props p) : StatelessWidget(p.key), props(std::move(p)) {}
  WidgetRef build(BuildContext& context) const override {
    return buildMaterialButton(ButtonKind::text, props, context);
  }
  const Props props;
};

}  // namespace ui::material
