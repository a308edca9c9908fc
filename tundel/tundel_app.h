// TundelApp: the widget that owns one backend session and shows its page.
// The session is made once, when the widget is first built (with the
// enclosing application's session as its parent), and disposed when the
// widget leaves the tree. Everything below reaches the session through
// TundelBackend::of. The page's first route and size start the connection.
// Read next: tundel/backend/tundel_backend.h, tundel/controls/page_control.h.
#pragma once

#include "tundel/backend/tundel_backend_options.h"
#include "ui/framework/state.h"

#include <functional>
#include <memory>

namespace tundel {

class TundelBackend;

class TundelApp final : public ui::StatefulWidget {
 public:
  struct Props {
    // What the session is made with; parentBackend is filled in.
    TundelBackendOptions options = {};
    // Called once, right after the session is made.
    std::function<void(const std::shared_ptr<TundelBackend>&)> onBackendCreated = {};
    ui::Key key = {};
  };
  explicit TundelApp(Props p) : ui::StatefulWidget(p.key), props(std::move(p)) {}
  std::unique_ptr<ui::StateBase> createState() const override;
  const Props props;
};

}  // namespace tundel
