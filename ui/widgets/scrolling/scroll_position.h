// The scroll offset of one scrollable and everything that moves it: jumps,
// animations, drags, wheel scrolls and the ballistic run after a release,
// each decided by the physics. It reports its extent through the
// ViewportOffset calls, notifies listeners on every move and sends the
// scroll notifications through the function its scrollable gives it.
// Owned by a ScrollableState (shared, so that viewports and scrollbars
// never see it freed). Next: scroll_controller.h, scrollable.h.
#pragma once

#include "ui/animation/animation_controller.h"
#include "ui/animation/curves.h"
#include "ui/rendering/viewport_offset.h"
#include "ui/widgets/scrolling/scroll_drag_hand_off.h"
#include "ui/widgets/scrolling/scroll_notification.h"
#include "ui/widgets/scrolling/scroll_physics.h"

#include <functional>
#include <memory>

namespace ui {

class ScrollPosition final : public ViewportOffset, public std::enable_shared_from_this<ScrollPosition> {
 public:
  struct Options {
    ScrollPhysicsRef physics = {};
    TickerHost* tickers = nullptr;
    double initialPixels = 0;
    // When set, the first viewport extent decides the initial pixels (a
    // page view starts at a page).
    std::function<double(double viewportDimension)> initialPixelsFor = {};
    AxisDirection axisDirection = AxisDirection::down;
  };
  using NotifyFn = std::function<void(const ScrollNotification&)>;
  // What moves the position right now.
  enum class Activity { idle, drag, ballistic, animate };

  explicit ScrollPosition(Options options);
  ~ScrollPosition() override;

  double pixels() const override { return pixels_; }
  bool applyViewportDimension(double viewportDimension) override;
  bool applyContentDimensions(double minScrollExtent, double maxScrollExtent) override;
  void correctBy(double correction) override { pixels_ += correction; }
  ScrollDirection userScrollDirection() const override { return userDirection_; }

  ScrollMetrics metrics() const;
  // False until the first layout reported the range.
  bool hasContentDimensions() const { return hasDimensions_; }
  double minScrollExtent() const { return minExtent_; }
  double maxScrollExtent() const { return maxExtent_; }
  double viewportDimension() const { return viewport_; }
  AxisDirection axisDirection() const { return axisDirection_; }
  const ScrollPhysics& physics() const { return *physics_; }
  Activity activity() const { return activity_; }
  bool isScrolling() const { return activity_ != Activity::idle; }

  void setPhysics(ScrollPhysicsRef physics);
  void setAxisDirection(AxisDirection direction) { axisDirection_ = direction; }
  // Where notifications go (the scrollable dispatches them from its context).
  void setNotifier(NotifyFn notify) { notify_ = std::move(notify); }
  // Who sees each user drag before the content (none by default).
  void setDragHandOff(std::weak_ptr<ScrollDragHandOff> handOff) { handOff_ = std::move(handOff); }

  // Moves at once (within the range unless the physics allows overscroll).
  void jumpTo(double value);
  // Moves over `duration` along `curve`; a zero duration jumps.
  void animateTo(double value, Duration duration, CurveRef curve = Curves::easeInOut);
  // A wheel or trackpad scroll of `delta` pixels: clamped to the range.
  void pointerScroll(double delta);

  // A user drag; `delta` and `velocity` are along the offset (positive
  // moves towards the end of the content).
  void dragStart(const DragStartDetails& details);
  void dragUpdate(double delta);
  void dragEnd(double velocity);
  void dragCancel() { dragEnd(0); }

  // Lets the physics decide what happens now at `velocity` (a fling, a
  // snap, a spring back), or stops.
  void goBallistic(double velocity);
  void goIdle();

 private:
  void beginActivity(Activity activity);
  // Moves to `value`; returns the overscroll the physics refused.
  double setPixels(double value, double velocity = 0);
  void runSimulation(Activity activity, std::shared_ptr<Simulation> simulation);
  void onTick();
  void onStatus(AnimationStatus status);
  void updateUserDirection(ScrollDirection direction);
  void send(const ScrollNotification& n) const {
    if (notify_) notify_(n);
  }
  std::weak_ptr<ScrollPosition> self() { return weak_from_this(); }
  void scheduleMetricsNotification();

  ScrollPhysicsRef physics_;
  TickerHost* tickers_;
  std::function<double(double)> initialPixelsFor_;
  AxisDirection axisDirection_;
  NotifyFn notify_;
  std::weak_ptr<ScrollDragHandOff> handOff_;
  double pixels_;
  double minExtent_ = 0;
  double maxExtent_ = 0;
  double viewport_ = 0;
  bool hasDimensions_ = false;
  bool hasViewport_ = false;
  bool metricsNotificationPending_ = false;
  Activity activity_ = Activity::idle;
  ScrollDirection userDirection_ = ScrollDirection::idle;
  std::unique_ptr<AnimationController> controller_;
};

}  // namespace ui
