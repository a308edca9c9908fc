// BootSpinner: the boot screen's progress spinner, an arc of stroke width 3
// turning once a second, drawn with the toolkit's primitives (to be replaced
// by the material progress indicator once the material set exists).
#pragma once

#include "ui/foundation/color.h"
#include "ui/framework/state.h"

namespace tundel {

class BootSpinner final : public ui::StatefulWidget {
 public:
  struct Props {
    double size = 0;
    ui::Color color = {};
    ui::Key key = {};
  };
  explicit BootSpinner(Props p) : ui::StatefulWidget(p.key), props(std::move(p)) {}
  std::unique_ptr<ui::StateBase> createState() const override;
  const Props props;
};

}  // namespace tundel
