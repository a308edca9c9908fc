// A splash: a circle of translucent colour that grows from where the
// pointer went down, drifting to the centre of the ink well, and fades once
// the press is confirmed (a tap) or cancelled.
#pragma once

#include "ui/animation/animation_controller.h"
#include "ui/foundation/color.h"
#include "ui/material/ink/ink_controller.h"
#include "ui/material/ink/ink_shape.h"

#include <functional>
#include <optional>

namespace ui::material {

class InkRipple final : public InkFeature {
 public:
  static constexpr Duration kUnconfirmedDuration = std::chrono::seconds(1);
  static constexpr Duration kFadeInDuration = std::chrono::milliseconds(75);
  static constexpr Duration kConfirmedRadiusDuration = std::chrono::milliseconds(225);
  static constexpr Duration kFadeOutDuration = std::chrono::milliseconds(375);
  static constexpr Duration kCancelDuration = std::chrono::milliseconds(75);

  struct Options {
    Offset position = {};  // in the reference box
    Color color = {};
    // Confined to the shape (an ink well) or a free circle (ink response).
    bool contained = true;
    InkShape clip = {};
    // Default: half the box's diagonal, so the ripple covers the box.
    std::optional<double> radius = {};
    std::function<void()> onRemoved = {};
  };
  InkRipple(std::weak_ptr<InkController> controller, std::function<RenderBox*()> referenceBox, TickerHost& tickers,
            Options options);

  // The press became a tap: grow to full size quickly and fade.
  void confirm();
  // The press went nowhere: fade quickly.
  void cancel();
  bool finished() const { return finished_; }
  void paintFeature(QPainter& painter, const QTransform& referenceToSurface) override;

 private:
  double targetRadius(Size size) const;

  Options options_;
  AnimationController radius_;
  AnimationController fadeIn_;
  AnimationController fadeOut_;
  bool cancelled_ = false;
  bool finished_ = false;
};

}  // namespace ui::material
