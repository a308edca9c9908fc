#include "ui/widgets/navigation/route.h"

#include "ui/widgets/navigation/navigator.h"

namespace ui {

Route::~Route() = default;

bool Route::isCurrent() const { return navigator_ && navigator_->isCurrent(*this); }
bool Route::isActive() const { return navigator_ && navigator_->isActive(*this); }
bool Route::isFirst() const { return navigator_ && navigator_->isFirst(*this); }

bool Route::didPop(const std::any& result) {
  didComplete(result);
  return true;
}

void Route::dispose() {
  // The entries may outlive the route in the overlay for a frame; they
  // must not keep it alive through us.
  entries_.clear();
  popped_->complete({});
}

}  // namespace ui
