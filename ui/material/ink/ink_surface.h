// Where ink is painted: the box of a material surface, painting the ink of
// its controller over its background and under its content, and the scope
// that lets ink wells below find that controller.
#pragma once

#include "ui/framework/inherited_widget.h"
#include "ui/framework/single_child_render_object_widget.h"
#include "ui/material/ink/ink_controller.h"
#include "ui/rendering/render_box.h"

#include <memory>

namespace ui::material {

class RenderInkSurface final : public RenderSingleChildBox {
 public:
  explicit RenderInkSurface(std::shared_ptr<InkController> controller);
  ~RenderInkSurface() override;
  void setController(std::shared_ptr<InkController> controller);
  void paint(PaintingContext& context, Offset offset) override;

 private:
  std::shared_ptr<InkController> controller_;
};

class InkSurface final : public SingleChildRenderObjectWidget {
 public:
  struct Props {
    std::shared_ptr<InkController> controller = {};
    WidgetRef child = {};
    Key key = {};
  };
  explicit InkSurface(Props p) : SingleChildRenderObjectWidget(p.key), props(std::move(p)) {}
  const WidgetRef& childWidget() const override { return props.child; }
  std::unique_ptr<RenderObject> createRenderObject(BuildContext& context) const override;
  void updateRenderObject(BuildContext& context, RenderObject& renderObject) const override;
  const Props props;
};

class InkSurfaceScope final : public InheritedWidget {
 public:
  struct Props {
    std::shared_ptr<InkController> controller = {};
    WidgetRef child = {};
    Key key = {};
  };
  explicit InkSurfaceScope(Props p) : InheritedWidget(p.key), props(std::move(p)) {}
  const WidgetRef& childWidget() const override { return props.child; }
  bool updateShouldNotify(const InheritedWidget& old) const override {
    return static_cast<const InkSurfaceScope&>(old).props.controller != props.controller;
  }
  // The ink of the nearest material surface; empty outside any.
  static std::weak_ptr<InkController> of(BuildContext& context);
  const Props props;
};

}  // namespace ui::material
