/*
 * Declares SizeObserver, a widget whose only setting besides child and key is the onSize callback
 * given to its render object.
 */
#pragma once

#include "ui/framework/single_child_render_object_widget.h"

namespace ui {

// Calls onSize after every layout that changed the child's size.
class SizeObserver final : public SingleChildRenderObjectWidget {
 public:
  struct Props {
    // Replaced on every rebuild; a closure that captures state should stay valid until the next
    // rebuild.
    std::function<void(Size)> onSize = {};
    WidgetRef child = {};
    Key key = {};
  };
  // The base reads p.key before p is moved into props.
  explicit SizeObserver(Props p) : SingleChildRenderObjectWidget(p.key), props(std::move(p)) {}
  const WidgetRef& childWidget() const override { return props.child; }
  std::unique_ptr<RenderObject> createRenderObject(BuildContext& context) const override;
  void updateRenderObject(BuildContext& context, RenderObject& renderObject) const override;
  const Props props;
};

}  // namespace ui
