// ClipOval: clips its child to the oval inscribed in its box. Render
// object: ui/rendering/render_clip.h.
#pragma once

#include "ui/framework/single_child_render_object_widget.h"
#include "ui/rendering/clip.h"

namespace ui {

class ClipOval final : public SingleChildRenderObjectWidget {
 public:
  struct Props {
    Clip clipBehavior = Clip::antiAlias;
    WidgetRef child = {};
    Key key = {};
  };
  explicit ClipOval(Props p) : SingleChildRenderObjectWidget(p.key), props(std::move(p)) {}
  const WidgetRef& childWidget() const override { return props.child; }
  std::unique_ptr<RenderObject> createRenderObject(BuildContext& context) const override;
  void updateRenderObject(BuildContext& context, RenderObject& renderObject) const override;
  const Props props;
};

}  // namespace ui
