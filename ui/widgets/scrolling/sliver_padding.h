// SliverPadding: space around a sliver (before and after it along the
// axis, on both sides across it). Render object: ui/rendering/render_sliver_padding.h.
#pragma once

#include "ui/foundation/edge_insets.h"
#include "ui/framework/render_object_element.h"

namespace ui {

class SliverPadding final : public RenderObjectWidget {
 public:
  struct Props {
    EdgeInsets padding = {};
    WidgetRef sliver = {};
    Key key = {};
  };
  explicit SliverPadding(Props p) : RenderObjectWidget(p.key), props(std::move(p)) {}
  std::unique_ptr<Element> createElement() const override;
  std::unique_ptr<RenderObject> createRenderObject(BuildContext& context) const override;
  void updateRenderObject(BuildContext& context, RenderObject& renderObject) const override;
  const Props props;
};

// The element of a render object holding one sliver child.
class SingleSliverElement final : public RenderObjectElement {
 public:
  void mount(Element* parent, Slot slot) override;
  void update(WidgetRef newWidget) override;
  void visitChildren(const std::function<void(Element&)>& visitor) const override;
  std::unique_ptr<Element> takeChild(Element& child) override;
  void insertRenderObjectChild(RenderObject& child, Slot slot) override;
  void moveRenderObjectChild(RenderObject&, Slot, Slot) override {}
  void removeRenderObjectChild(RenderObject& child, Slot slot) override;

 private:
  std::unique_ptr<Element> child_;
};

}  // namespace ui
