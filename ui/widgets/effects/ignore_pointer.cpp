/*
 * Creates a RenderIgnorePointer in ignore mode; updates change only whether it is active, so the
 * mode stays as set at creation.
 */
#include "ui/widgets/effects/ignore_pointer.h"

#include "ui/rendering/render_ignore_pointer.h"

namespace ui {

std::unique_ptr<RenderObject> IgnorePointer::createRenderObject(BuildContext&) const {
  return std::make_unique<RenderIgnorePointer>(props.ignoring, RenderIgnorePointer::Mode::ignore);
}

void IgnorePointer::updateRenderObject(BuildContext&, RenderObject& r) const {
  static_cast<RenderIgnorePointer&>(r).setActive(props.ignoring);
}

}  // namespace ui
