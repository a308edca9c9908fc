#pragma once

#include "ui/rendering/render_box.h"

namespace ui {

// Sizes the child to its max intrinsic height.
class RenderIntrinsicHeight final : public RenderSingleChildBox {
 protected:
  void performLayout() override;
};

}  // namespace ui
