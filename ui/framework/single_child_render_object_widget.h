// A render-object widget with one child; its render object is a
// RenderSingleChildBox.
#pragma once

#include "ui/framework/render_object_element.h"
#include "ui/rendering/forward.h"

namespace ui {

class SingleChildRenderObjectWidget : public RenderObjectWidget {
 public:
  using RenderObjectWidget::RenderObjectWidget;
  // Each subclass names its one child widget; the element reads it on every mount and update.
  virtual const WidgetRef& childWidget() const = 0;
  std::unique_ptr<Element> createElement() const override;
};

class SingleChildRenderObjectElement final : public RenderObjectElement {
 public:
  void mount(Element* parent, Slot slot) override;
  void update(WidgetRef newWidget) override;
  void visitChildren(const std::function<void(Element&)>& visitor) const override;
  std::unique_ptr<Element> takeChild(Element& child) override;
  void insertRenderObjectChild(RenderObject& child, Slot slot) override;
  // With one child every slot passed is Slot{}, so there is nothing to move.
  void moveRenderObjectChild(RenderObject&, Slot, Slot) override {}
  void removeRenderObjectChild(RenderObject& child, Slot slot) override;

 private:
  // The sole owned child element; it is null when there is none or after takeChild handed it away.
  std::unique_ptr<Element> child_;
};

}  // namespace ui
