/*
 * Move-only holder of one listener registration: the moved-from handle's owner is nulled, so only
 * one handle ever releases it.
 */
#include "ui/semantics/semantics_handle.h"

#include "ui/rendering/pipeline_owner.h"

#include <utility>

namespace ui {

SemanticsHandle::SemanticsHandle(SemanticsHandle&& other) noexcept
    : owner_(std::exchange(other.owner_, nullptr)), listener_(other.listener_) {}

SemanticsHandle& SemanticsHandle::operator=(SemanticsHandle&& other) noexcept {
  if (this != &other) {
    reset();
    owner_ = std::exchange(other.owner_, nullptr);
    listener_ = other.listener_;
  }
  return *this;
}

void SemanticsHandle::reset() {
  // The owner is cleared before the call, so a second reset does nothing.
  if (PipelineOwner* owner = std::exchange(owner_, nullptr)) owner->releaseSemantics(listener_);
}

}  // namespace ui
