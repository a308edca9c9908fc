// CustomMultiChildLayout with LayoutId children: a delegate lays out and
// places children by id (scaffold-like layouts). Render object:
// ui/rendering/render_custom_multi_child_layout.h.
#pragma once

#include "ui/framework/multi_child_render_object_widget.h"
#include "ui/framework/parent_data_widget.h"
#include "ui/rendering/render_custom_multi_child_layout.h"

namespace ui {

class CustomMultiChildLayout final : public MultiChildRenderObjectWidget {
 public:
  struct Props {
    std::shared_ptr<const MultiChildLayoutDelegate> delegate = {};
    WidgetList children = {};
    Key key = {};
  };
  explicit CustomMultiChildLayout(Props p) : MultiChildRenderObjectWidget(p.key), props(std::move(p)) {}
  const WidgetList& childWidgets() const override { return props.children; }
  std::unique_ptr<RenderObject> createRenderObject(BuildContext& context) const override;
  void updateRenderObject(BuildContext& context, RenderObject& renderObject) const override;
  const Props props;
};

class LayoutId final : public ParentDataWidget {
 public:
  struct Props {
    std::string id = {};
    WidgetRef child = {};
    Key key = {};
  };
  // The id doubles as the key, so children keep their state when reordered.
  explicit LayoutId(Props p) : ParentDataWidget(p.key.isNull() ? Key(ValueKey(p.id)) : p.key), props(std::move(p)) {}
  const WidgetRef& childWidget() const override { return props.child; }
  void applyParentData(RenderObject& child) const override;
  const Props props;
};

}  // namespace ui
