// PageControl: the root control of every session. It turns the page into
// the application: the themes and theme mode, the router whose navigator
// shows one page per view, the keyboard and life-cycle events, and the page
// methods (screenshots, route pushes, device information). Views report
// their pops here so that "view_pop" goes out once per route.
// Read next: view_control.h, page_context.h, tundel/routing/.
#pragma once

#include "tundel/models/control.h"
#include "ui/framework/state.h"

namespace tundel {

class PageControl final : public ui::StatefulWidget {
 public:
  struct Props {
    ControlRef control = {};
    ui::Key key = {};
  };
  explicit PageControl(Props p) : ui::StatefulWidget(p.key), props(std::move(p)) {}
  std::unique_ptr<ui::StateBase> createState() const override;
  const Props props;
};

// The route a view stands for: its "route", else its id in decimal.
std::string viewRoute(const Control& view);

}  // namespace tundel
