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

}  // namespace ui
