#pragma once

#include "ui/rendering/render_box.h"

namespace ui {

// Lays the child out under these constraints enforced into the incoming ones.
class RenderConstrainedBox final : public RenderSingleChildBox {
 public:
  explicit RenderConstrainedBox(BoxConstraints additional) : additional_(additional) {}
  void setAdditionalConstraints(const BoxConstraints& c);
  const BoxConstraints& additionalConstraints() const { return additional_; }

 protected:
  void performLayout() override;
  double computeMinIntrinsicWidth(double height) override;
  double computeMaxIntrinsicWidth(double height) override;
  double computeMinIntrinsicHeight(double width) override;
  double computeMaxIntrinsicHeight(double width) override;

 private:
  BoxConstraints additional_;
};

}  // namespace ui
