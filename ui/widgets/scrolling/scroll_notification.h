// What a scrollable tells its ancestors while it moves: start, update (with
// the delta), overscroll, end, a change of the user's direction, and a
// change of its metrics (the content or viewport resized). `depth` counts
// the scrollables between the sender and the listener: 0 for the
// scrollable right inside a listener, 1 for one nested in that, and so on.
#pragma once

#include "ui/framework/notification.h"
#include "ui/gestures/gesture_details.h"
#include "ui/rendering/viewport_offset.h"
#include "ui/widgets/scrolling/scroll_metrics.h"

#include <memory>
#include <optional>

namespace ui {

class ScrollPosition;

class ScrollNotification : public Notification {
 public:
  ScrollNotification(ScrollMetrics metrics, std::weak_ptr<ScrollPosition> position)
      : metrics(metrics), position(std::move(position)) {}
  const ScrollMetrics metrics;
  // The position that sent it; listeners may drive it (scrollbars do).
  const std::weak_ptr<ScrollPosition> position;
  int depth() const { return depth_; }
  // Each enclosing scrollable counts once as the notification passes it.
  void passScrollable() const { ++depth_; }

 private:
  mutable int depth_ = 0;
};

class ScrollStartNotification final : public ScrollNotification {
 public:
  ScrollStartNotification(ScrollMetrics m, std::weak_ptr<ScrollPosition> p,
                          std::optional<DragStartDetails> drag = std::nullopt)
      : ScrollNotification(m, std::move(p)), dragDetails(std::move(drag)) {}
  // Set when a drag started the scroll.
  const std::optional<DragStartDetails> dragDetails;
};

class ScrollUpdateNotification final : public ScrollNotification {
 public:
  ScrollUpdateNotification(ScrollMetrics m, std::weak_ptr<ScrollPosition> p, double delta, bool byDrag)
      : ScrollNotification(m, std::move(p)), scrollDelta(delta), byDrag(byDrag) {}
  const double scrollDelta;
  const bool byDrag;
};

class OverscrollNotification final : public ScrollNotification {
 public:
  OverscrollNotification(ScrollMetrics m, std::weak_ptr<ScrollPosition> p, double overscroll, double velocity)
      : ScrollNotification(m, std::move(p)), overscroll(overscroll), velocity(velocity) {}
  // The part of a move the physics refused (negative past the start).
  const double overscroll;
  const double velocity;
};

class ScrollEndNotification final : public ScrollNotification {
 public:
  using ScrollNotification::ScrollNotification;
};

class UserScrollNotification final : public ScrollNotification {
 public:
  UserScrollNotification(ScrollMetrics m, std::weak_ptr<ScrollPosition> p, ScrollDirection direction)
      : ScrollNotification(m, std::move(p)), direction(direction) {}
  const ScrollDirection direction;
};

class ScrollMetricsNotification final : public ScrollNotification {
 public:
  using ScrollNotification::ScrollNotification;
};

}  // namespace ui
