// ChipControl: the material input chip — a label with an optional leading
// control and delete icon. Either selectable ("select" with the new state,
// which is also written back to "selected") or clickable ("click"), never
// both; "delete" from its delete icon; "focus" and "blur".
// Read next: ui/material/components/chip.h.
#pragma once

#include "tundel/models/control.h"
#include "ui/framework/state.h"

namespace tundel {

class ChipControl final : public ui::StatefulWidget {
 public:
  ChipControl(ControlRef control, ui::Key key) : ui::StatefulWidget(std::move(key)), control(std::move(control)) {}
  std::unique_ptr<ui::StateBase> createState() const override;
  const ControlRef control;
};

}  // namespace tundel
