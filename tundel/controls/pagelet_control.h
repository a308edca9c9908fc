// PageletControl: the "Pagelet" control, a scaffold of its own (app bar,
// content, drawers, floating button, bottom bars and sheet) that can sit
// anywhere in a layout. It needs a bounded height: its "height", or a parent
// that gives one. Read next: control_scaffold.h, view_control.h.
#pragma once

#include "tundel/models/control.h"
#include "ui/framework/state.h"

namespace tundel {

class PageletControl final : public ui::StatefulWidget {
 public:
  struct Props {
    ControlRef control = {};
    ui::Key key = {};
  };
  explicit PageletControl(Props p) : ui::StatefulWidget(p.key), props(std::move(p)) {}
  // The form the control factory's table builds with.
  PageletControl(ControlRef control, ui::Key key) : PageletControl(Props{std::move(control), std::move(key)}) {}
  std::unique_ptr<ui::StateBase> createState() const override;
  const Props props;
};

}  // namespace tundel
