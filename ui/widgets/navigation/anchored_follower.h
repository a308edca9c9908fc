// AnchorTarget marks the widget something is anchored to; AnchoredFollower
// (usually in an overlay entry) shows its child below or above that anchor,
// flipping to stay on screen, and follows it when it moves. Both share an
// AnchorLink the owner keeps. Render objects: ui/rendering/render_follower.h.
#pragma once

#include "ui/framework/single_child_render_object_widget.h"
#include "ui/rendering/render_follower.h"

namespace ui {

class AnchorTarget final : public SingleChildRenderObjectWidget {
 public:
  struct Props {
    std::shared_ptr<AnchorLink> link = {};
    WidgetRef child = {};
    Key key = {};
  };
  explicit AnchorTarget(Props p) : SingleChildRenderObjectWidget(p.key), props(std::move(p)) {}
  const WidgetRef& childWidget() const override { return props.child; }
  std::unique_ptr<RenderObject> createRenderObject(BuildContext& context) const override;
  void updateRenderObject(BuildContext& context, RenderObject& renderObject) const override;
  const Props props;
};

class AnchoredFollower final : public SingleChildRenderObjectWidget {
 public:
  struct Props {
    std::shared_ptr<AnchorLink> link = {};
    FollowerPlacement placement = {};
    WidgetRef child = {};
    Key key = {};
  };
  explicit AnchoredFollower(Props p) : SingleChildRenderObjectWidget(p.key), props(std::move(p)) {}
  const WidgetRef& childWidget() const override { return props.child; }
  std::unique_ptr<RenderObject> createRenderObject(BuildContext& context) const override;
  void updateRenderObject(BuildContext& context, RenderObject& renderObject) const override;
  const Props props;
};

}  // namespace ui
