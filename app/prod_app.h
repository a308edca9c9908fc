// ProdApp: the application layer in production mode. It starts the packaged
// Python program and the session that talks to it over the protocol bridge,
// and turns the program's failure (exit code 100) into the boot status.
// The session's page shows through the application host, TundelApp.
#pragma once

#include "ui/framework/state.h"

#include <string>
#include <vector>

namespace app {

class ProdApp final : public ui::StatefulWidget {
 public:
  struct Props {
    // The client's unmodified arguments, for the program's sys.argv.
    std::vector<std::string> args = {};
    ui::Key key = {};
  };
  explicit ProdApp(Props p) : ui::StatefulWidget(p.key), props(std::move(p)) {}
  std::unique_ptr<ui::StateBase> createState() const override;
  const Props props;
};

}  // namespace app
