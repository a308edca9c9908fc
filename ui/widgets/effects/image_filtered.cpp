/*
 * Reduces ImageFiltered props to one RenderImageFiltered filter, used both when creating and when
 * updating the render object.
 */
#include "ui/widgets/effects/image_filtered.h"

#include "ui/rendering/render_image_filtered.h"

namespace ui {

namespace {

RenderImageFiltered::Filter filterOf(const ImageFiltered::Props& props) {
  using Kind = RenderImageFiltered::Filter::Kind;
  // A matrix wins: when one is set, props.blur is ignored, even if a blur was also given.
  if (props.matrix) return {.kind = Kind::matrix, .matrix = props.matrix->toQTransform()};
  return {.kind = Kind::blur, .blur = props.blur};
}

}  // namespace

std::unique_ptr<RenderObject> ImageFiltered::createRenderObject(BuildContext&) const {
  return std::make_unique<RenderImageFiltered>(filterOf(props));
}

void ImageFiltered::updateRenderObject(BuildContext&, RenderObject& r) const {
  static_cast<RenderImageFiltered&>(r).setFilter(filterOf(props));
}

}  // namespace ui
