// How the boot screen looks for its options under a platform brightness:
// dark or light, the default material theme of that brightness, the colours
// the options put over it, spinner and messages. A pure function, so that the
// option rules are tested without building widgets.
// Read next: tundel_boot_screen.h.
#pragma once

#include "tundel/boot_status.h"
#include "tundel/protocol/value.h"
#include "ui/foundation/color.h"
#include "ui/material/theme/theme.h"
#include "ui/widgets/scopes/media_query.h"

#include <string>

namespace tundel {

struct BootScreenLook {
  bool dark = false;
  // The default theme for that brightness; the colours below override it.
  ui::material::ThemeRef theme;
  ui::Color background;
  ui::Color spinnerColor;
  ui::Color textColor;
  ui::Color errorContainer;
  ui::Color onErrorContainer;
  // Side of the spinner; 0 or less shows none.
  int64_t spinnerSize = 0;
  std::string prepareMessage;
  std::string startupMessage;

  // The message under the spinner in `stage`.
  const std::string& message(BootStage stage) const {
    return stage == BootStage::preparing ? prepareMessage : startupMessage;
  }
};

BootScreenLook bootScreenLook(const ValueMap& options, ui::Brightness platformBrightness);

}  // namespace tundel
