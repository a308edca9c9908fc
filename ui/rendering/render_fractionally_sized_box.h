#pragma once

#include "ui/foundation/alignment.h"
#include "ui/rendering/render_box.h"

namespace ui {

// A child sized to a fraction of the incoming maximum, aligned inside.
class RenderFractionallySizedBox final : public RenderSingleChildBox {
 public:
  RenderFractionallySizedBox(std::optional<double> widthFactor, std::optional<double> heightFactor,
                             Alignment alignment)
      : widthFactor_(widthFactor), heightFactor_(heightFactor), alignment_(alignment) {}
  void setFactors(std::optional<double> widthFactor, std::optional<double> heightFactor, Alignment alignment);

 protected:
  void performLayout() override;

 private:
  std::optional<double> widthFactor_;
  std::optional<double> heightFactor_;
  Alignment alignment_;
};

}  // namespace ui
