// BootErrorView: the boot screen's error panel: an icon and a title, the
// error text (selectable, scrolling) and "Copy", which puts the text on the
// clipboard and says so in a snack bar of the nearest messenger for 4
// seconds.
#pragma once

#include "tundel/widgets/boot_screen_look.h"
#include "ui/framework/state.h"

#include <chrono>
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

  static constexpr const char* kCopyLabel = "Copy";
  static constexpr const char* kCopiedNotice = "Copied to clipboard";
  static constexpr std::chrono::seconds kNoticeTime{4};
};

}  // namespace tundel
