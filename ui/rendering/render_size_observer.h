#pragma once

#include "ui/rendering/render_box.h"

#include <functional>

namespace ui {

// Reports its size after each layout that changed it.
class RenderSizeObserver final : public RenderSingleChildBox {
 public:
  explicit RenderSizeObserver(std::function<void(Size)> onSize) : onSize_(std::move(onSize)) {}
  void setCallback(std::function<void(Size)> onSize) { onSize_ = std::move(onSize); }

 protected:
  void performLayout() override;

 private:
  std::function<void(Size)> onSize_;
  std::optional<Size> reported_;
};

}  // namespace ui
