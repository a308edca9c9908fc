// The element behind lazy lists and grids. It is the child manager of its
// render sliver: during the sliver's layout it builds the children the
// sliver asks for (a build scoped to this subtree, as LayoutBuilder does)
// and drops those it lets go. Each item gets a repaint boundary; keyed
// items follow their key when the items change; KeepAlive items keep
// their element while out of view. Widgets: sliver_list.h, sliver_grid.h,
// sliver_fixed_extent_list.h.
#pragma once

#include "ui/framework/render_object_element.h"
#include "ui/rendering/render_sliver_multi_box_adaptor.h"
#include "ui/widgets/scrolling/sliver_child_delegate.h"

#include <map>

namespace ui {

class SliverMultiBoxAdaptorWidget : public RenderObjectWidget {
 public:
  using RenderObjectWidget::RenderObjectWidget;
  virtual const SliverChildDelegate& delegate() const = 0;
  // A child laid out only to measure the item extent (null for none).
  virtual WidgetRef prototypeWidget() const { return nullptr; }
  std::unique_ptr<Element> createElement() const override;
};

class SliverMultiBoxAdaptorElement final : public RenderObjectElement, public RenderSliverBoxChildManager {
 public:
  void mount(Element* parent, Slot slot) override;
  void update(WidgetRef newWidget) override;
  void visitChildren(const std::function<void(Element&)>& visitor) const override;
  std::unique_ptr<Element> takeChild(Element& child) override;
  void insertRenderObjectChild(RenderObject& child, Slot slot) override;
  void moveRenderObjectChild(RenderObject& child, Slot oldSlot, Slot newSlot) override;
  void removeRenderObjectChild(RenderObject& child, Slot slot) override;

  bool createChild(int index) override;
  void removeChild(RenderBox& child) override;
  int childCount() const override { return adaptorWidget().delegate().childCount(); }

  // Children built since mount (benchmarks and tests read it).
  int childrenBuilt() const { return built_; }
  // Children that exist now (laid out or kept alive).
  int childElementCount() const { return int(children_.size()); }

 protected:
  void performRebuild() override;

 private:
  static constexpr int kPrototypeSlot = -1;
  const SliverMultiBoxAdaptorWidget& adaptorWidget() const {
    return static_cast<const SliverMultiBoxAdaptorWidget&>(widget());
  }
  RenderSliverMultiBoxAdaptor* sliver() const { return dynamic_cast<RenderSliverMultiBoxAdaptor*>(renderObject()); }
  // The widget for `index` as it goes into the tree (wrapped in its repaint boundary).
  WidgetRef childWidget(int index);
  // Builds or updates the child at `index`; must run inside a build scope.
  void updateChildAt(int index, std::unique_ptr<Element> existing);
  // Re-places and updates every child after the widget changed.
  void rebuildChildren();
  void updatePrototype();

  std::map<int, std::unique_ptr<Element>> children_;
  std::unique_ptr<Element> prototype_;
  int built_ = 0;
};

}  // namespace ui
