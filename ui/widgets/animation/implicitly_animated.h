// The machinery of implicit animations: a state that owns a controller on
// the view's ticker host and restarts it from the current value whenever a
// rebuild changes a target. Subclasses retarget their AnimatedValues in
// `retarget` and read them at `progress()` in build. `onEnd` runs once per
// finished run. Widgets: the animated_*.h beside it.
#pragma once

#include "ui/animation/animation_controller.h"
#include "ui/animation/tween.h"
#include "ui/framework/state.h"
#include "ui/framework/view_services.h"
#include "ui/widgets/animation/ticker_mode.h"

#include <memory>

namespace ui {

// Fields every implicitly animated widget's props carry.
struct ImplicitAnimationTiming {
  Duration duration{0};
  CurveRef curve = Curves::linear;
  std::function<void()> onEnd = {};
};

template <typename W>
class ImplicitlyAnimatedState : public State<W> {
 protected:
  // Sets every AnimatedValue's target from the widget; returns true when
  // any target changed. Called once at start (nothing animates then).
  virtual bool retarget(double progress) = 0;
  // Whether any of several retargets changed; every one has run by the
  // time the arguments are passed.
  template <typename... Changed>
  static bool anyChanged(Changed... changed) {
    return (changed || ...);
  }
  // The curved progress of the current run, 0..1.
  double progress() const {
    if (!controller_) return 1.0;
    return Curve::apply(this->widget().props.animation.curve, controller_->value());
  }

  void initState() override {
    controller_ = std::make_unique<AnimationController>(
        TickerMode::tickersOf(this->context()),
        AnimationController::Options{.value = 1.0, .duration = this->widget().props.animation.duration});
    controller_->addListener([this] { this->setState(); });
    controller_->addStatusListener([this](AnimationStatus s) {
      if (s != AnimationStatus::completed) return;
      // Copy: the callback may rebuild this widget with new props.
      const auto onEnd = this->widget().props.animation.onEnd;
      if (onEnd) onEnd();
    });
    retarget(1.0);
  }

  void didUpdateWidget(const W& old) override {
    (void)old;
    controller_->setDuration(this->widget().props.animation.duration);
    if (retarget(progress())) controller_->forward(0.0);
  }

  void dispose() override { controller_.reset(); }
  // Runs the animation again from the start (after the values were retargeted).
  void restart() {
    if (controller_) controller_->forward(0.0);
  }

 private:
  std::unique_ptr<AnimationController> controller_;
};

}  // namespace ui
