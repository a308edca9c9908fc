// TundelBootScreen: the full-window screen that shows the boot status: a
// spinner and a message while loading, the error panel once the status has a
// message. The boot host's overlay stacks it over the application; the page
// and views stack it over their content while the session loads or failed.
// Read next: boot_screen_look.h, boot_error_view.h.
#pragma once

#include "tundel/boot_status.h"
#include "tundel/extensions/tundel_extension.h"
#include "tundel/protocol/value.h"
#include "ui/framework/widget.h"

namespace tundel {

class TundelBootScreen final : public ui::StatelessWidget {
 public:
  struct Props {
    ValueMap options = {};
    // Not owned; rebuilt on each of its values.
    BootStatusNotifier* bootStatus = nullptr;
    ui::Key key = {};
  };
  explicit TundelBootScreen(Props p) : ui::StatelessWidget(p.key), props(std::move(p)) {}
  ui::WidgetRef build(ui::BuildContext& context) const override;
  const Props props;

  static constexpr const char* kPreparingTitle = "Error starting app";
  static constexpr const char* kRunningTitle = "Error running app";
};

// The boot screen to stack: no extension of this application supplies one,
// so it is always a TundelBootScreen.
ui::WidgetRef resolveBootScreen(const TundelExtensionList& extensions, const ValueMap& options,
                                BootStatusNotifier& bootStatus);

}  // namespace tundel
