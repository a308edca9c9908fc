// A button raised on a low surface: for actions that need to stand apart from a patterned or busy background.
#pragma once

#include "ui/material/buttons/material_button_props.h"

namespace ui::material {

class ElevatedButton final : public StatelessWidget {
 public:
  using Props = MaterialButtonProps;
  explicit ElevatedButton(Props p) : StatelessWidget(p.key), props(std::move(p)) {}
  WidgetRef build(BuildContext& context) const override {
    return buildMaterialButton(ButtonKind::elevated, props, context);
  }
  const Props props;
};

}  // namespace ui::material
