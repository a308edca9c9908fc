// LayoutBuilder builds its child during layout, from the constraints its
// parent gives it (e.g. an error box when a side is unbounded, or a default
// width). The builder runs again when the constraints change, the widget is
// replaced, or an inherited value it depends on changes.
#pragma once

#include "ui/foundation/box_constraints.h"
#include "ui/framework/render_object_element.h"
#include "ui/rendering/render_box.h"

#include <functional>

namespace ui {

class LayoutBuilder final : public RenderObjectWidget {
 public:
  struct Props {
    std::function<WidgetRef(BuildContext&, const BoxConstraints&)> builder = {};
    Key key = {};
  };
  explicit LayoutBuilder(Props p) : RenderObjectWidget(p.key), props(std::move(p)) {}
  std::unique_ptr<Element> createElement() const override;
  std::unique_ptr<RenderObject> createRenderObject(BuildContext& context) const override;
  const Props props;
};

class RenderLayoutBuilder final : public RenderSingleChildBox {
 public:
  // Set by the element: builds the child for the given constraints.
  void setCallback(std::function<void(const BoxConstraints&)> cb) { callback_ = std::move(cb); }
  void markNeedsRebuild();

 protected:
  void performLayout() override;
  // Intrinsics would need a build per query; report none (as usual toolkits do).
  double computeMinIntrinsicWidth(double) override { return 0; }
  double computeMaxIntrinsicWidth(double) override { return 0; }
  double computeMinIntrinsicHeight(double) override { return 0; }
  double computeMaxIntrinsicHeight(double) override { return 0; }

 private:
  std::function<void(const BoxConstraints&)> callback_;
  std::optional<BoxConstraints> built_;
  bool needsRebuild_ = true;
};

class LayoutBuilderElement final : public RenderObjectElement {
 public:
  void mount(Element* parent, Slot slot) override;
  void update(WidgetRef newWidget) override;
  void unmount() override;
  void visitChildren(const std::function<void(Element&)>& visitor) const override;
  std::unique_ptr<Element> takeChild(Element& child) override;
  void insertRenderObjectChild(RenderObject& child, Slot slot) override;
  void moveRenderObjectChild(RenderObject&, Slot, Slot) override {}
  void removeRenderObjectChild(RenderObject& child, Slot slot) override;

 protected:
  void performRebuild() override;

 private:
  void rebuildWithConstraints(const BoxConstraints& constraints);
  std::unique_ptr<Element> child_;
};

}  // namespace ui
