// TundelAppErrorsHandler: receives the fatal error text of an embedded
// application; its host shows it. Setting a different text notifies.
// Read next: tundel_backend.h.
#pragma once

#include "ui/foundation/change_notifier.h"

#include <optional>
#include <string>

namespace tundel {

class TundelAppErrorsHandler final : public ui::ValueNotifier<std::optional<std::string>> {
 public:
  TundelAppErrorsHandler() : ValueNotifier(std::nullopt) {}
  const std::optional<std::string>& error() const { return value(); }
  void setError(std::optional<std::string> error) { setValue(std::move(error)); }
};

}  // namespace tundel
