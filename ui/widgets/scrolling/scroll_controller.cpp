/*
 * Keeps the scroll positions of the scrollables using this controller in positions_, with a
 * matching entry in subscriptions_ at the same index. Each subscription passes that position's
 * changes on to this controller's listeners. offset() and position() throw when more than one
 * position is attached.
 */
#include "ui/widgets/scrolling/scroll_controller.h"

#include <stdexcept>

namespace ui {

ScrollController::~ScrollController() = default;

ScrollPosition& ScrollController::position() const {
  if (positions_.size() != 1) {
    throw std::logic_error("ScrollController::position needs exactly one attached scrollable, it has " +
                           std::to_string(positions_.size()));
  }
  return *positions_.front();
}

double ScrollController::offset() const {
  return positions_.empty() ? options_.initialScrollOffset : position().pixels();
}

void ScrollController::jumpTo(double value) {
  // Copy: a listener may detach a position while we go.
  const auto positions = positions_;
  for (const auto& p : positions) p->jumpTo(value);
}

void ScrollController::animateTo(double value, Duration duration, CurveRef curve) {
  const auto positions = positions_;
  for (const auto& p : positions) p->animateTo(value, duration, curve);
}

void ScrollController::attach(std::shared_ptr<ScrollPosition> position) {
  // Attaching the same position twice does nothing, so the two vectors keep one entry each.
  for (const auto& p : positions_)
    if (p == position) return;
  subscriptions_.emplace_back(*position, [this] { notifyListeners(); });
  positions_.push_back(std::move(position));
}

void ScrollController::detach(ScrollPosition& position) {
  for (size_t i = 0; i < positions_.size(); ++i) {
    if (positions_[i].get() != &position) continue;
    // Both vectors are erased at the same index to keep them aligned; an unknown position is
    // ignored.
    positions_.erase(positions_.begin() + std::ptrdiff_t(i));
    subscriptions_.erase(subscriptions_.begin() + std::ptrdiff_t(i));
    return;
  }
}

}  // namespace ui
