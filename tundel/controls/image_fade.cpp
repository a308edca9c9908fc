/*
 * Implements ImageFade's state. Each build asks the image builder for the image and passes a
 * callback. On a report, that callback schedules a post-frame setState that marks the image loaded
 * and notes whether it arrived synchronously. The placeholder and the image sit centered in a
 * Stack with opposite animated opacities, so loading swaps them. A synchronous load uses zero
 * durations, so no fade is seen.
 */
#include "tundel/controls/image_fade.h"

#include "ui/animation/ticker.h"
#include "ui/framework/view_services.h"
#include "ui/scheduler/frame_scheduler.h"
#include "ui/widgets/animation/animated_opacity.h"
#include "ui/widgets/layout/sized_box.h"
#include "ui/widgets/layout/stack.h"

namespace tundel {

namespace {

class ImageFadeState final : public ui::State<ImageFade> {
 public:
  ui::WidgetRef build(ui::BuildContext& context) override {
    const ImageFade::Props& p = widget().props;
    std::weak_ptr<bool> alive = alive_;
    // The callback holds a weak copy of alive_, so a report after dispose does nothing. Once
    // loaded_ is set, later reports are ignored.
    ui::WidgetRef image = p.image(context, [this, alive](bool synchronous) {
      if (!alive.lock() || loaded_) return;
      // Reported while the image builds: the change waits for the frame's end.
      ui::ViewServices::of(this->context()).tickers->scheduler().addPostFrameCallback([this, alive, synchronous](ui::Duration) {
        if (!alive.lock() || !mounted()) return;
        setState([&] {
          loaded_ = true;
          instant_ = synchronous;
        });
      });
    });
    // Zero durations make AnimatedOpacity jump straight to its target.
    const ui::Duration in = instant_ ? ui::Duration{0} : p.fadeIn;
    const ui::Duration out = instant_ ? ui::Duration{0} : p.fadeOut;
    ui::WidgetList layers;
    if (p.placeholder)
      layers.push_back(ui::make<ui::AnimatedOpacity>({
          .opacity = loaded_ ? 0.0 : 1.0,
          .animation = {out, p.fadeOutCurve, {}},
          .child = ui::make<ui::SizedBox>({.width = p.width, .height = p.height, .child = p.placeholder}),
      }));
    layers.push_back(ui::make<ui::AnimatedOpacity>({
        .opacity = loaded_ ? 1.0 : 0.0,
        .animation = {in, p.fadeInCurve, {}},
        .child = std::move(image),
    }));
    return ui::make<ui::Stack>({.alignment = ui::Alignment::center(), .children = std::move(layers)});
  }

 // Resetting alive_ expires every weak copy held by pending callbacks.
 void dispose() override { alive_.reset(); }

 private:
  bool loaded_ = false;
  bool instant_ = false;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace

std::unique_ptr<ui::StateBase> ImageFade::createState() const { return std::make_unique<ImageFadeState>(); }

}  // namespace tundel
