// Widgets that own a render object, and the element that creates, updates,
// attaches and moves it. The kinds by child count: leaf_render_object_widget.h,
// single_child_render_object_widget.h, multi_child_render_object_widget.h.
#pragma once

#include "ui/framework/element.h"
#include "ui/rendering/render_object.h"

namespace ui {

class RenderObjectWidget : public Widget {
 public:
  using Widget::Widget;
  virtual std::unique_ptr<RenderObject> createRenderObject(BuildContext& context) const = 0;
  // Copies this widget's configuration onto an existing render object.
  virtual void updateRenderObject(BuildContext& context, RenderObject& renderObject) const {
    (void)context;
    (void)renderObject;
  }
};

class RenderObjectElement : public Element {
 public:
  ~RenderObjectElement() override;
  RenderObject* renderObject() const { return renderObject_; }
  using Element::asRenderObjectElement;
  RenderObjectElement* asRenderObjectElement() final { return this; }
  void mount(Element* parent, Slot slot) override;
  void update(WidgetRef newWidget) override;
  void unmount() override;
  void updateSlot(Slot slot) override;
  void attachRenderObject(Slot slot) override;
  void detachRenderObject() override;

  // Child render objects enter, move and leave through these.
  virtual void insertRenderObjectChild(RenderObject& child, Slot slot) = 0;
  virtual void moveRenderObjectChild(RenderObject& child, Slot oldSlot, Slot newSlot) = 0;
  virtual void removeRenderObjectChild(RenderObject& child, Slot slot) = 0;

 protected:
  // For elements whose render object lives elsewhere (the root view).
  void adoptExternalRenderObject(RenderObject& ro) { renderObject_ = &ro; }
  void performRebuild() override;
  RenderObjectElement* ancestorRenderObjectElement() const { return ancestor_; }

 private:
  void applyParentData();
  // Copies the widget onto the render object; a failure shows an error box.
  void updateOwnedRenderObject();
  void showErrorBox(const std::string& message);
  std::unique_ptr<RenderObject> owned_;
  RenderObject* renderObject_ = nullptr;
  RenderObjectElement* ancestor_ = nullptr;
};

}  // namespace ui
