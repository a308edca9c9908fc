// BootStatus: the boot stage, message and ready flag that the boot screens
// show. The boot host writes it while preparing; the session afterwards.
#pragma once

#include "ui/foundation/change_notifier.h"

#include <optional>
#include <string>

namespace tundel {

enum class BootStage { preparing, startingUp };

struct BootStatus {
  BootStage stage = BootStage::startingUp;
  // A message means an error to show; none means loading.
  std::optional<std::string> message;
  bool ready = false;
  bool operator==(const BootStatus&) const = default;
};

using BootStatusNotifier = ui::ValueNotifier<BootStatus>;

}  // namespace tundel
