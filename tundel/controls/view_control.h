// ViewControl: one "View" of the page, shown as a navigator page: a
// scaffold with app bar, body column, drawers, floating button, bottom bar
// and bottom sheet; the page's overlay and dialogs over the last view; the
// boot screen over it while the session loads or failed; and the pop guard
// that asks the backend ("confirm_pop") before a guarded view goes.
// Read next: page_control.h.
#pragma once

#include "tundel/models/control.h"
#include "ui/framework/state.h"

#include <chrono>

namespace tundel {

class ViewControl final : public ui::StatefulWidget {
 public:
  // How long a pop waits for the backend's "confirm_pop" answer.
  static constexpr std::chrono::seconds kConfirmPopTimeout{300};
  struct Props {
    ControlRef control = {};
    ui::Key key = {};
  };
  explicit ViewControl(Props p) : ui::StatefulWidget(p.key), props(std::move(p)) {}
  std::unique_ptr<ui::StateBase> createState() const override;
  const Props props;
};

}  // namespace tundel
