#pragma once

#include "ui/rendering/render_box.h"

namespace ui {

// Sizes itself to width / height = ratio within the constraints.
class RenderAspectRatio final : public RenderSingleChildBox {
 public:
  explicit RenderAspectRatio(double ratio) : ratio_(ratio) {}
  void setAspectRatio(double ratio);
  // The size chosen for `constraints` (pure; exposed for tests).
  Size sizeFor(const BoxConstraints& constraints) const;

 protected:
  void performLayout() override;

 private:
  double ratio_;
};

}  // namespace ui
