// BootHost: the root widget the entry mounts. It runs prepareApp once, then
// builds the application layer (ProdApp in production mode) under the boot
// overlay, which shows progress and errors until the session is ready.
// Everything it shows follows the module's boot status.
// Read next: boot_overlay.h, prod_app.h, main.h (prepareApp).
#pragma once

#include "ui/framework/state.h"

#include <string>
#include <vector>

namespace app {

class BootHost final : public ui::StatefulWidget {
 public:
  struct Props {
    // The client's unmodified command-line arguments.
    std::vector<std::string> args = {};
    ui::Key key = {};
  };
  explicit BootHost(Props p) : ui::StatefulWidget(p.key), props(std::move(p)) {}
  std::unique_ptr<ui::StateBase> createState() const override;
  const Props props;
};

}  // namespace app
