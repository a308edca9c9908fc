// ImageFiltered: blurs its child, or transforms it about its top-left
// corner. Render object: ui/rendering/render_image_filtered.h.
#pragma once

#include "ui/foundation/matrix4.h"
#include "ui/framework/single_child_render_object_widget.h"
#include "ui/painting/paint.h"

#include <optional>

namespace ui {

class ImageFiltered final : public SingleChildRenderObjectWidget {
 public:
  struct Props {
    // A blur, unless a matrix is given.
    ImageFilter blur = {};
    std::optional<Matrix4> matrix = {};
    WidgetRef child = {};
    Key key = {};
  };
  explicit ImageFiltered(Props p) : SingleChildRenderObjectWidget(p.key), props(std::move(p)) {}
  const WidgetRef& childWidget() const override { return props.child; }
  std::unique_ptr<RenderObject> createRenderObject(BuildContext& context) const override;
  void updateRenderObject(BuildContext& context, RenderObject& renderObject) const override;
  const Props props;
};

}  // namespace ui
