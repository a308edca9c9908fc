// Widgets that own a render object (leaf, one child, many children), their
// elements, and parent-data widgets that configure how a parent lays out a
// child (Flexible, Positioned, LayoutId). Multi-child elements reconcile
// their children by key: a moved keyed child keeps its element and state.
// Next: basic widgets in layout_widgets.h, flex_widgets.h, proxy_widgets.h.
#pragma once

#include "ui/rendering/render_object.h"
#include "ui/widgets/component_element.h"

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

// ---- leaf

class LeafRenderObjectWidget : public RenderObjectWidget {
 public:
  using RenderObjectWidget::RenderObjectWidget;
  std::unique_ptr<Element> createElement() const override;
};

class LeafRenderObjectElement final : public RenderObjectElement {
 public:
  void insertRenderObjectChild(RenderObject&, Slot) override {}
  void moveRenderObjectChild(RenderObject&, Slot, Slot) override {}
  void removeRenderObjectChild(RenderObject&, Slot) override {}
};

// ---- one child; the render object must be a RenderSingleChildBox

class SingleChildRenderObjectWidget : public RenderObjectWidget {
 public:
  using RenderObjectWidget::RenderObjectWidget;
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
  void moveRenderObjectChild(RenderObject&, Slot, Slot) override {}
  void removeRenderObjectChild(RenderObject& child, Slot slot) override;

 private:
  std::unique_ptr<Element> child_;
};

// ---- many children; the render object must be a RenderContainerBox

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

// ---- parent data

// Configures the parent data of the nearest descendant render object for
// the nearest ancestor render object (e.g. Flexible inside a Row).
class ParentDataWidget : public ProxyWidget {
 public:
  using ProxyWidget::ProxyWidget;
  // Writes this widget's data into `child`'s parent data, and asks the
  // parent to lay out again when something changed.
  virtual void applyParentData(RenderObject& child) const = 0;
  std::unique_ptr<Element> createElement() const override;
};

class ParentDataElement final : public ProxyElement {
 protected:
  void updated(const ProxyWidget& oldWidget) override;
};

}  // namespace ui
