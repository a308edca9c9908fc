#pragma once

#include "ui/rendering/render_box.h"

#include <functional>

namespace ui {

// A delegate that chooses the child's constraints and position from the
// parent's size (the parent fills its constraints).
struct SingleChildLayoutDelegate {
  std::function<BoxConstraints(const BoxConstraints&)> constraintsForChild;
  std::function<Offset(Size parentSize, Size childSize)> positionForChild;
  std::function<Size(const BoxConstraints&)> sizeFor;  // default: biggest
};

class RenderCustomSingleChildLayoutBox final : public RenderSingleChildBox {
 public:
  explicit RenderCustomSingleChildLayoutBox(SingleChildLayoutDelegate delegate) : delegate_(std::move(delegate)) {}
  void setDelegate(SingleChildLayoutDelegate delegate);

 protected:
  void performLayout() override;

 private:
  SingleChildLayoutDelegate delegate_;
};

}  // namespace ui
