// ImageFade: shows an image over its placeholder and cross-fades from one to
// the other once the image has its first frame. The image stays mounted
// throughout (it has to load), invisible until then. Read next: image_builder.h.
#pragma once

#include "ui/animation/curves.h"
#include "ui/foundation/geometry.h"
#include "ui/scheduler/clock.h"
#include "ui/framework/state.h"
#include "ui/framework/widget.h"

#include <functional>
#include <memory>
#include <optional>

namespace tundel {

class ImageFade final : public ui::StatefulWidget {
 public:
  struct Props {
    // Builds the image; it calls `onLoaded` with whether it was there at once.
    std::function<ui::WidgetRef(ui::BuildContext& context, std::function<void(bool synchronous)> onLoaded)> image = {};
    // Shown until then; null: nothing (an invisible image keeps the place).
    ui::WidgetRef placeholder = {};
    std::optional<double> width = {}, height = {};
    ui::Duration fadeIn = std::chrono::milliseconds(250);
    ui::CurveRef fadeInCurve = ui::Curves::easeInOut;
    ui::Duration fadeOut = std::chrono::milliseconds(150);
    ui::CurveRef fadeOutCurve = ui::Curves::easeOut;
    ui::Key key = {};
  };
  explicit ImageFade(Props p) : ui::StatefulWidget(p.key), props(std::move(p)) {}
  std::unique_ptr<ui::StateBase> createState() const override;
  const Props props;
};

}  // namespace tundel
