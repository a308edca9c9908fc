/*
 * Connects a render box to an ink controller so that the controller's features are painted under
 * the box's child. It also lets descendants look that controller up through the scope widget. The
 * box attaches itself to its controller when built or when the controller is swapped, and detaches
 * when it is destroyed or swapped.
 */
#include "ui/material/ink/ink_surface.h"

#include "ui/framework/build_context.h"
#include "ui/rendering/painting_context.h"

namespace ui::material {

RenderInkSurface::RenderInkSurface(std::shared_ptr<InkController> controller) {
  setController(std::move(controller));
}

RenderInkSurface::~RenderInkSurface() {
  if (controller_) controller_->detachSurface(this);
}

void RenderInkSurface::setController(std::shared_ptr<InkController> controller) {
  // Setting the same controller again returns early, so there is no detach, re-attach or repaint.
  if (controller == controller_) return;
  if (controller_) controller_->detachSurface(this);
  controller_ = std::move(controller);
  if (controller_) controller_->attachSurface(this);
  markNeedsPaint();
}

void RenderInkSurface::paint(PaintingContext& context, Offset offset) {
  // Ink is painted before the child, so the child's content draws over it.
  if (controller_) controller_->paintFeatures(context.canvas(), offset);
  RenderSingleChildBox::paint(context, offset);
}

std::unique_ptr<RenderObject> InkSurface::createRenderObject(BuildContext&) const {
  return std::make_unique<RenderInkSurface>(props.controller);
}

void InkSurface::updateRenderObject(BuildContext&, RenderObject& r) const {
  static_cast<RenderInkSurface&>(r).setController(props.controller);
}

std::weak_ptr<InkController> InkSurfaceScope::of(BuildContext& context) {
  const auto* scope = context.dependOnInheritedWidgetOfExactType<InkSurfaceScope>();
  return scope ? scope->props.controller : nullptr;
}

}  // namespace ui::material
