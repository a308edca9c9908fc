/*
 * Backs PhysicalShape with RenderPhysicalShape, turning the shape border into a path callback
 * bound to the ambient text direction and passing elevation, colours and clip behaviour through
 * unchanged.
 */
#include "ui/widgets/effects/physical_shape.h"

#include "ui/rendering/render_physical_shape.h"
#include "ui/widgets/scopes/directionality.h"

namespace ui {

namespace {

RenderPhysicalShape::Config physicalConfig(const PhysicalShape::Props& props, TextDirection dir) {
  // Copied out so the lambda captures shape and dir by value; the returned callback runs later
  // with the box size and must not refer back to props.
  const ShapeBorder shape = props.shape;
  return {[shape, dir](Size s) { return shape.outerPath(Rect::fromOffsetSize({}, s), dir); }, props.elevation,
          props.color, props.shadowColor, props.clipBehavior};
}

}  // namespace

std::unique_ptr<RenderObject> PhysicalShape::createRenderObject(BuildContext& context) const {
  return std::make_unique<RenderPhysicalShape>(physicalConfig(props, Directionality::of(context)));
}

void PhysicalShape::updateRenderObject(BuildContext& context, RenderObject& r) const {
  static_cast<RenderPhysicalShape&>(r).setConfig(physicalConfig(props, Directionality::of(context)));
}

}  // namespace ui
