#include "ui/widgets/effects/decorated_box.h"

#include "ui/widgets/scopes/directionality.h"

namespace ui {

namespace {

RenderDecoratedBox::Painter decorationPainter(const BoxDecoration& d, TextDirection dir) {
  return {[d, dir](QPainter& p, const Rect& rect) { paintBoxDecoration(p, rect, d, dir); },
          [d, dir](Size size, Offset point) { return d.hitTest(size, point, dir); }};
}

}  // namespace

std::unique_ptr<RenderObject> DecoratedBox::createRenderObject(BuildContext& context) const {
  return std::make_unique<RenderDecoratedBox>(decorationPainter(props.decoration, Directionality::of(context)),
                                              props.position);
}

void DecoratedBox::updateRenderObject(BuildContext& context, RenderObject& r) const {
  static_cast<RenderDecoratedBox&>(r).setDecoration(decorationPainter(props.decoration, Directionality::of(context)),
                                                    props.position);
}

}  // namespace ui
