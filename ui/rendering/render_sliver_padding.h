// Insets a sliver: empty space before and after it along the axis, and on
// both sides across it. The padding scrolls with the content.
#pragma once

#include "ui/foundation/edge_insets.h"
#include "ui/rendering/render_sliver.h"

namespace ui {

class RenderSliverPadding final : public RenderSliver {
 public:
  explicit RenderSliverPadding(EdgeInsets padding) : padding_(padding) {}
  ~RenderSliverPadding() override;
  void setPadding(const EdgeInsets& padding);
  RenderSliver* child() const { return child_; }
  // Ownership stays with the caller; null removes the child.
  void setChild(RenderSliver* child);

  void visitChildren(const std::function<void(RenderObject&)>& visitor) const override;
  void paint(PaintingContext& context, Offset offset) override;
  void applyPaintTransform(const RenderObject& child, Matrix4& transform) const override;

 protected:
  void performLayout() override;
  bool hitTestChildren(HitTestResult& result, Offset position) override;

 private:
  EdgeInsets padding_;
  RenderSliver* child_ = nullptr;
  Offset childOffset_;
};

}  // namespace ui
