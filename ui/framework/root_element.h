// The top of an element tree: shows one widget whose render object becomes
// the child of an existing RenderView. Created by the view root of a host.
#pragma once

#include "ui/framework/forward.h"
#include "ui/framework/render_object_element.h"
#include "ui/rendering/forward.h"

namespace ui {

class RootWidget final : public RenderObjectWidget {
 public:
  struct Props {
    RenderView* view = nullptr;
    WidgetRef child = {};
  };
  explicit RootWidget(Props p) : props(std::move(p)) {}
  std::unique_ptr<Element> createElement() const override;
  std::unique_ptr<RenderObject> createRenderObject(BuildContext&) const override { return nullptr; }
  const Props props;
};

class RootElement final : public RenderObjectElement {
 public:
  // Mounts the tree under `owner`.
  void mountRoot(BuildOwner& owner);
  void update(WidgetRef newWidget) override;
  void visitChildren(const std::function<void(Element&)>& visitor) const override;
  std::unique_ptr<Element> takeChild(Element& child) override;
  void insertRenderObjectChild(RenderObject& child, Slot slot) override;
  void moveRenderObjectChild(RenderObject&, Slot, Slot) override {}
  void removeRenderObjectChild(RenderObject& child, Slot slot) override;

 protected:
  void performRebuild() override;

 private:
  std::unique_ptr<Element> child_;
};

}  // namespace ui
