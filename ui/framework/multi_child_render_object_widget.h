// A render-object widget with a list of children; its render object is a
// RenderContainerBox. The element reconciles the children by key: a moved
// keyed child keeps its element and state.
#pragma once

#include "ui/framework/render_object_element.h"
#include "ui/rendering/forward.h"

namespace ui {

class MultiChildRenderObjectWidget : public RenderObjectWidget {
 public:
  using RenderObjectWidget::RenderObjectWidget;
  virtual const WidgetList& childWidgets() const = 0;
  std::unique_ptr<Element> createElement() const override;
};

class MultiChildRenderObjectElement final : public RenderObjectElement {
 public:
  void mount(Element* parent, Slot slot) override;
  void update(WidgetRef newWidget) override;
  void visitChildren(const std::function<void(Element&)>& visitor) const override;
  std::unique_ptr<Element> takeChild(Element& child) override;
  void insertRenderObjectChild(RenderObject& child, Slot slot) override;
  void moveRenderObjectChild(RenderObject& child, Slot oldSlot, Slot newSlot) override;
  void removeRenderObjectChild(RenderObject& child, Slot slot) override;
  const std::vector<std::unique_ptr<Element>>& children() const { return children_; }

 private:
  // Keyed reconciliation of the child list against `widgets`.
  void updateChildren(const WidgetList& widgets);
  std::vector<std::unique_ptr<Element>> children_;
};

}  // namespace ui
