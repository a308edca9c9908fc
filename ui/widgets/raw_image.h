// Shows one QImage as it is (a decoded frame or raw RGBA pixels): the leaf
// over RenderImage that Image and SvgPicture build. Next: image.h.
#pragma once

#include "ui/rendering/render_image.h"
#include "ui/widgets/render_object_element.h"

namespace ui {

class RawImage final : public LeafRenderObjectWidget {
 public:
  struct Props {
    QImage image = {};
    ImagePaintSettings settings = {};
    Key key = {};
  };
  UI_LEAF_WIDGET(RawImage);
};

// `settings` in the ambient text direction (what alignment and
// matchTextDirection follow); the leaves over image boxes pass this down.
ImagePaintSettings withAmbientDirection(const ImagePaintSettings& settings, BuildContext& context);

}  // namespace ui
