// TundelAppControl: the "TundelApp" control, a second, independent
// application shown inside a page. It runs its own session (over its own
// bridge when its URL is a bridge URL and the process offers one) and tells
// the embedding session about the embedded one's errors; "wait_idle" waits
// for it to settle. Read next: tundel/tundel_app.h.
#pragma once

#include "tundel/models/control.h"
#include "ui/framework/state.h"

namespace tundel {

class TundelAppControl final : public ui::StatefulWidget {
 public:
  struct Props {
    ControlRef control = {};
    ui::Key key = {};
  };
  explicit TundelAppControl(Props p) : ui::StatefulWidget(p.key), props(std::move(p)) {}
  std::unique_ptr<ui::StateBase> createState() const override;
  const Props props;
};

}  // namespace tundel
