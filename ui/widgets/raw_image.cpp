/*
 * Creates and updates RenderImage from the props. It always overrides the settings' text direction
 * with the ambient Directionality.
 */
#include "ui/widgets/raw_image.h"

#include "ui/widgets/media_query.h"

namespace ui {

namespace {
// Works on a copy, so the widget's const props stay unchanged.
ImagePaintSettings resolved(const ImagePaintSettings& s, BuildContext& context) {
  ImagePaintSettings r = s;
  r.textDirection = Directionality::of(context);
  return r;
}
}  // namespace

std::unique_ptr<RenderObject> RawImage::createRenderObject(BuildContext& context) const {
  return std::make_unique<RenderImage>(props.image, resolved(props.settings, context));
}

void RawImage::updateRenderObject(BuildContext& context, RenderObject& renderObject) const {
  auto& r = static_cast<RenderImage&>(renderObject);
  r.setSettings(resolved(props.settings, context));
  r.setImage(props.image);
}

}  // namespace ui
