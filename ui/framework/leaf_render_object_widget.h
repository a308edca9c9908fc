// A render-object widget without children (text, images, error boxes).
#pragma once

#include "ui/framework/render_object_element.h"
#include "ui/rendering/forward.h"

namespace ui {

// Subclasses still supply createRenderObject and, if they have settings to copy,
// updateRenderObject.
class LeafRenderObjectWidget : public RenderObjectWidget {
 public:
  using RenderObjectWidget::RenderObjectWidget;
  std::unique_ptr<Element> createElement() const override;
};

class LeafRenderObjectElement final : public RenderObjectElement {
 public:
  // This element has no child elements, so the insert, move and remove hooks have nothing to link
  // and stay empty.
  void insertRenderObjectChild(RenderObject&, Slot) override {}
  void moveRenderObjectChild(RenderObject&, Slot, Slot) override {}
  void removeRenderObjectChild(RenderObject&, Slot) override {}
};

}  // namespace ui
