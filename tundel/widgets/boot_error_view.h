// BootErrorView: the boot screen's error panel: a title, the error text
// (selectable) and "Copy", which puts the text on the clipboard and says so
// for 4 seconds. Plain toolkit widgets; the material card, text button and
// snack bar replace them once the material set exists.
#pragma once

#include "tundel/widgets/boot_screen_look.h"
#include "ui/framework/state.h"

#include <functional>
#include <string>

namespace tundel {

class BootErrorView final : public ui::StatefulWidget {
 public:
  struct Props {
    std::string title = {};
    std::string message = {};
    BootScreenLook look = {};
    // Where "Copy" puts the text; the system clipboard when empty.
    std::function<void(const std::string&)> copyToClipboard = {};
    ui::Key key = {};
  };
  explicit BootErrorView(Props p) : ui::StatefulWidget(p.key), props(std::move(p)) {}
  std::unique_ptr<ui::StateBase> createState() const override;
  const Props props;

  static constexpr const char* kCopiedNotice = "Copied to clipboard";
};

}  // namespace tundel
