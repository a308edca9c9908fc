// FractionalTranslation: paints its child shifted by a fraction of its
// size. Render object: ui/rendering/render_fractional_translation.h.
#pragma once

#include "ui/framework/single_child_render_object_widget.h"

namespace ui {

class FractionalTranslation final : public SingleChildRenderObjectWidget {
 public:
  struct Props {
    Offset translation = {};
    bool transformHitTests = true;
    WidgetRef child = {};
    Key key = {};
  };
  explicit FractionalTranslation(Props p) : SingleChildRenderObjectWidget(p.key), props(std::move(p)) {}
  const WidgetRef& childWidget() const override { return props.child; }
  std::unique_ptr<RenderObject> createRenderObject(BuildContext& context) const override;
  void updateRenderObject(BuildContext& context, RenderObject& renderObject) const override;
  const Props props;
};

}  // namespace ui
