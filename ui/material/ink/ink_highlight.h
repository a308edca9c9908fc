// A state layer: the ink well's shape filled with a translucent colour while
// it is hovered, focused or pressed, fading in and out.
#pragma once

#include "ui/animation/animation_controller.h"
#include "ui/foundation/color.h"
#include "ui/material/ink/ink_controller.h"
#include "ui/material/ink/ink_shape.h"

#include <functional>

namespace ui::material {

class InkHighlight final : public InkFeature {
 public:
  struct Options {
    Color color = {};
    InkShape shape = {};
    Duration fadeDuration = std::chrono::milliseconds(200);
    // Called once the highlight has faded out after deactivate().
    std::function<void()> onRemoved = {};
  };
  InkHighlight(std::weak_ptr<InkController> controller, std::function<RenderBox*()> referenceBox, TickerHost& tickers,
               Options options);

  // Fades in (again); deactivate() fades out and then removes it.
  void activate();
  void deactivate();
  bool active() const { return active_; }
  bool finished() const { return finished_; }
  Color color() const { return options_.color; }
  void setColor(Color color);
  void paintFeature(QPainter& painter, const QTransform& referenceToSurface) override;

 private:
  Options options_;
  AnimationController alpha_;
  bool active_ = true;
  bool finished_ = false;
};

}  // namespace ui::material
