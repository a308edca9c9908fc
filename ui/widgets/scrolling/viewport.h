// Viewport: shows slivers for a scroll offset (see
// ui/rendering/render_viewport.h). Scrollables build one; CustomScrollView,
// ListView and GridView are the usual way to get it.
#pragma once

#include "ui/framework/render_object_element.h"
#include "ui/rendering/render_viewport.h"

#include <vector>

namespace ui {

class Viewport final : public RenderObjectWidget {
 public:
  struct Props {
    RenderViewport::Config config = {};
    std::shared_ptr<ViewportOffset> offset = {};
    WidgetList slivers = {};
    Key key = {};
  };
  explicit Viewport(Props p) : RenderObjectWidget(p.key), props(std::move(p)) {}
  std::unique_ptr<Element> createElement() const override;
  std::unique_ptr<RenderObject> createRenderObject(BuildContext& context) const override;
  void updateRenderObject(BuildContext& context, RenderObject& renderObject) const override;
  const Props props;
};

// Keeps the sliver children by position (slivers are seldom reordered).
class ViewportElement final : public RenderObjectElement {
 public:
  void mount(Element* parent, Slot slot) override;
  void update(WidgetRef newWidget) override;
  void visitChildren(const std::function<void(Element&)>& visitor) const override;
  std::unique_ptr<Element> takeChild(Element& child) override;
  void insertRenderObjectChild(RenderObject& child, Slot slot) override;
  void moveRenderObjectChild(RenderObject& child, Slot oldSlot, Slot newSlot) override;
  void removeRenderObjectChild(RenderObject& child, Slot slot) override;

 private:
  void updateSlivers();
  std::vector<std::unique_ptr<Element>> children_;
};

}  // namespace ui
