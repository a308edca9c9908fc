/*
 * Builds a scroll view around one child. The child, wrapped in Padding when padding is set, goes
 * to a Scrollable. The Scrollable's viewport builder places it in a private single-child viewport
 * widget and passes the Scrollable's ScrollPosition in as that viewport's offset, so scrolling
 * moves the render viewport directly. The viewport widget creates a RenderSingleChildViewport and
 * pushes direction, offset and clip to it on every update.
 */
#include "ui/widgets/scrolling/single_child_scroll_view.h"

#include "ui/framework/single_child_render_object_widget.h"
#include "ui/rendering/render_single_child_viewport.h"
#include "ui/widgets/layout/padding.h"
#include "ui/widgets/scrolling/scrollable.h"

namespace ui {

namespace {

class SingleChildViewport final : public SingleChildRenderObjectWidget {
 public:
  struct Props {
    AxisDirection axisDirection;
    std::shared_ptr<ViewportOffset> offset;
    Clip clip;
    WidgetRef child;
  };
  explicit SingleChildViewport(Props p) : SingleChildRenderObjectWidget(Key{}), props(std::move(p)) {}
  const WidgetRef& childWidget() const override { return props.child; }
  std::unique_ptr<RenderObject> createRenderObject(BuildContext&) const override {
    return std::make_unique<RenderSingleChildViewport>(props.axisDirection, props.offset, props.clip);
  }
  void updateRenderObject(BuildContext&, RenderObject& r) const override {
    // The cast relies on this render object having come from this widget type's
    // createRenderObject.
    auto& viewport = static_cast<RenderSingleChildViewport&>(r);
    viewport.setAxisDirection(props.axisDirection);
    viewport.setOffset(props.offset);
    viewport.setClipBehavior(props.clip);
  }
  const Props props;
};

}  // namespace

WidgetRef SingleChildScrollView::build(BuildContext&) const {
  // Axis and reverse are merged into one direction, and the same value goes to both the Scrollable
  // and the viewport, so gesture handling and layout agree on which end the content starts from.
  const AxisDirection direction = axisDirectionOf(props.scrollDirection, props.reverse);
  WidgetRef content = props.child;
  // The padding sits inside the scrolled content, so it scrolls with the child instead of staying
  // fixed at the viewport's edges.
  if (props.padding) content = make<Padding>({.padding = *props.padding, .child = std::move(content)});
  return make<Scrollable>({
      .axisDirection = direction,
      .controller = props.controller,
      .physics = props.physics,
      .viewportBuilder =
          [direction, clip = props.clipBehavior, content](BuildContext&, const std::shared_ptr<ScrollPosition>& p) {
            // The lambda holds copies of direction, clip and content, so the viewport it builds
            // later does not depend on this build call's locals.
            return make<SingleChildViewport>(
                {.axisDirection = direction, .offset = p, .clip = clip, .child = content});
          },
  });
}

}  // namespace ui
