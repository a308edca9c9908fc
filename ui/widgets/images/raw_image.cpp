/*
 * Builds and updates the RenderImage for a RawImage, passing it the paint settings with the text
 * direction taken from the nearest Directionality.
 */
#include "ui/widgets/images/raw_image.h"

#include "ui/widgets/scopes/directionality.h"

namespace ui {

ImagePaintSettings withAmbientDirection(const ImagePaintSettings& settings, BuildContext& context) {
  // Works on a copy, so only the text direction differs from the caller's settings.
  ImagePaintSettings r = settings;
  r.textDirection = Directionality::of(context);
  return r;
}

std::unique_ptr<RenderObject> RawImage::createRenderObject(BuildContext& context) const {
  return std::make_unique<RenderImage>(props.image, withAmbientDirection(props.settings, context));
}

void RawImage::updateRenderObject(BuildContext& context, RenderObject& renderObject) const {
  auto& r = static_cast<RenderImage&>(renderObject);
  r.setSettings(withAmbientDirection(props.settings, context));
  r.setImage(props.image);
}

}  // namespace ui
