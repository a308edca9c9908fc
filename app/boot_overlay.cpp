/*
 * Shows the boot screen above the application and removes it after the boot status first turns
 * ready. onStatus listens on the notifier and, on the first ready status, sets fading_; hidden_ is
 * set at once when the fade duration is zero, otherwise by the opacity animation's end callback.
 * Once hidden, build returns an empty box, and because fading_ stays set later statuses change
 * nothing.
 */
#include "app/boot_overlay.h"

#include "tundel/utils/numbers.h"
#include "tundel/widgets/tundel_boot_screen.h"
#include "ui/material/localizations/localizations.h"
#include "ui/widgets/animation/animated_opacity.h"
#include "ui/widgets/effects/ignore_pointer.h"
#include "ui/widgets/layout/sized_box.h"
#include "ui/widgets/scopes/app_root.h"

namespace app {
namespace {

class BootOverlayState final : public ui::State<BootOverlay> {
 public:
  void initState() override {
    listener_ = widget().props.bootStatus->addListener([this] { onStatus(); });
    // Called once directly so a status that is already ready at mount starts the fade.
    onStatus();
  }
  // The notifier outlives the overlay, so removing the listener here stops calls into this state
  // after disposal.
  void dispose() override { widget().props.bootStatus->removeListener(listener_); }

  ui::WidgetRef build(ui::BuildContext&) override {
    const auto& props = widget().props;
    if (hidden_) return ui::make<ui::SizedBox>({});
    return ui::make<ui::IgnorePointer>({
        // While fading, the application below is already usable.
        .ignoring = fading_,
        .child = ui::make<ui::AnimatedOpacity>({
            .opacity = fading_ ? 0.0 : 1.0,
            .animation = {.duration = std::chrono::milliseconds(fadeOutMs()),
                          .onEnd = [this] {
                            // Guarded so an animation end before any fade, or after hiding, causes
                            // no rebuild.
                            if (fading_ && !hidden_) setState([&] { hidden_ = true; });
                          }},
            // An application of its own, in English (United States) only.
            .child = ui::make<ui::AppRoot>({
                .title = "Boot",
                .child = ui::make<ui::material::Localizations>({
                    .locale = QLocale(QLocale::English, QLocale::UnitedStates),
                    .child = tundel::resolveBootScreen(props.extensions, props.options, *props.bootStatus),
                }),
            }),
        }),
    });
  }

 private:
  int64_t fadeOutMs() const {
    const tundel::Value* value = widget().props.options.find("fade_out_duration");
    // A missing option gives 0 and negatives clamp to 0, so -200 means no fade; the default passed
    // to parseInt is also 0.
    return value ? std::max<int64_t>(0, tundel::parseInt(*value, int64_t(0))) : 0;
  }

  void onStatus() {
    // Acts only on the first ready status; once fading, further notifications are ignored.
    if (fading_ || !widget().props.bootStatus->value().ready) return;
    const bool immediately = fadeOutMs() == 0;
    setState([&] {
      fading_ = true;
      // With zero duration the overlay is hidden in the same rebuild instead of waiting for an
      // animation end.
      hidden_ = immediately;
    });
  }

  ui::ListenerId listener_ = 0;
  bool fading_ = false;
  bool hidden_ = false;
};

}  // namespace

std::unique_ptr<ui::StateBase> BootOverlay::createState() const { return std::make_unique<BootOverlayState>(); }

}  // namespace app
