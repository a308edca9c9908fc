// A single-child box that insets its child by a padding.
#pragma once

#include "ui/foundation/edge_insets.h"
#include "ui/rendering/render_box.h"

namespace ui {

class RenderPadding final : public RenderSingleChildBox {
 public:
  RenderPadding(EdgeInsetsGeometry padding, TextDirection direction) : padding_(padding), direction_(direction) {}
  void setPadding(EdgeInsetsGeometry padding, TextDirection direction);
  // Resolved on each call rather than stored, so a change of direction_ alone, which setPadding
  // treats as a change, affects the next layout.
  EdgeInsets resolvedPadding() const { return padding_.resolve(direction_); }

 protected:
  void performLayout() override;
  double computeMinIntrinsicWidth(double height) override;
  double computeMaxIntrinsicWidth(double height) override;
  double computeMinIntrinsicHeight(double width) override;
  double computeMaxIntrinsicHeight(double width) override;

 private:
  // Kept unresolved; only resolvedPadding applies direction_.
  EdgeInsetsGeometry padding_;
  TextDirection direction_;
};

}  // namespace ui
