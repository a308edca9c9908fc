// Shows one QImage as it is (a decoded frame or raw RGBA pixels): the leaf
// over RenderImage that Image and SvgPicture build. Next: image.h.
#pragma once

#include "ui/framework/leaf_render_object_widget.h"
#include "ui/rendering/render_image.h"

namespace ui {

class RawImage final : public LeafRenderObjectWidget {
 public:
  struct Props {
    QImage image = {};
    ImagePaintSettings settings = {};
    Key key = {};
  };
  explicit RawImage(Props p) : LeafRenderObjectWidget(p.key), props(std::move(p)) {}
  std::unique_ptr<RenderObject> createRenderObject(BuildContext& context) const override;
  void updateRenderObject(BuildContext& context, RenderObject& renderObject) const override;
  const Props props;
};

// `settings` in the ambient text direction (what alignment and
// matchTextDirection follow); the leaves over image boxes pass this down.
ImagePaintSettings withAmbientDirection(const ImagePaintSettings& settings, BuildContext& context);

}  // namespace ui
