/*
 * Drives AnimatedSize. The state owns a shared AnimationController made on the ticker host from
 * TickerMode. It passes that controller, with the alignment, curve and clip settings, to
 * AnimatedSizeBox, which builds a RenderAnimatedSize holding the same controller. The render
 * object does the sizing. The state only keeps the duration current, calls onEnd when a run
 * completes, and on dispose stops the controller and drops its listener.
 */
#include "ui/widgets/animation/animated_size.h"

#include "ui/framework/single_child_render_object_widget.h"
#include "ui/rendering/render_animated_size.h"
#include "ui/widgets/animation/ticker_mode.h"

namespace ui {

namespace {

// The render side of AnimatedSize; the state hands it its controller.
class AnimatedSizeBox final : public SingleChildRenderObjectWidget {
 public:
  struct Props {
    // Shared because the render object holds it too and may outlive the state.
    std::shared_ptr<AnimationController> controller;
    RenderAnimatedSize::Config config;
    WidgetRef child = {};
    Key key = {};
  };
  explicit AnimatedSizeBox(Props p) : SingleChildRenderObjectWidget(p.key), props(std::move(p)) {}
  const WidgetRef& childWidget() const override { return props.child; }
  std::unique_ptr<RenderObject> createRenderObject(BuildContext& context) const override;
  void updateRenderObject(BuildContext& context, RenderObject& renderObject) const override;
  const Props props;
};

std::unique_ptr<RenderObject> AnimatedSizeBox::createRenderObject(BuildContext&) const {
  return std::make_unique<RenderAnimatedSize>(props.controller, props.config);
}

// Only the config is refreshed. The controller was fixed at creation, and the state keeps the same
// one for its whole life.
void AnimatedSizeBox::updateRenderObject(BuildContext&, RenderObject& r) const {
  static_cast<RenderAnimatedSize&>(r).setConfig(props.config);
}

class AnimatedSizeState final : public State<AnimatedSize> {
 public:
  void initState() override {
    // Starting at 1.0 means no run is in progress before the child first changes size.
    controller_ = std::make_shared<AnimationController>(
        TickerMode::tickersOf(context()),
        AnimationController::Options{.value = 1.0, .duration = widget().props.animation.duration});
    endListener_ = controller_->addStatusListener([this](AnimationStatus s) {
      if (s != AnimationStatus::completed) return;
      // Copy: the callback may rebuild this widget with new props.
      const auto onEnd = widget().props.animation.onEnd;
      if (onEnd) onEnd();
    });
  }
  // Only the duration travels this way. Alignment, curve and clip reach the render object through
  // build and then updateRenderObject.
  void didUpdateWidget(const AnimatedSize&) override { controller_->setDuration(widget().props.animation.duration); }
  void dispose() override {
    // The render box may outlive this state for a moment; it only needs the value.
    controller_->stop();
    controller_->removeStatusListener(endListener_);
  }
  WidgetRef build(BuildContext&) override {
    const auto& p = widget().props;
    return make<AnimatedSizeBox>(
        {.controller = controller_,
         .config = {.alignment = p.alignment, .curve = p.animation.curve, .clipBehavior = p.clipBehavior},
         .child = p.child});
  }

 private:
  std::shared_ptr<AnimationController> controller_;
  ListenerId endListener_ = 0;
};

}  // namespace

std::unique_ptr<StateBase> AnimatedSize::createState() const { return std::make_unique<AnimatedSizeState>(); }

}  // namespace ui
