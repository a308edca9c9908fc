/*
 * Creates a RenderIgnorePointer in absorb mode; updates change only its active flag, taken from
 * absorbing.
 */
#include "ui/widgets/effects/absorb_pointer.h"

#include "ui/rendering/render_ignore_pointer.h"

namespace ui {

std::unique_ptr<RenderObject> AbsorbPointer::createRenderObject(BuildContext&) const {
  return std::make_unique<RenderIgnorePointer>(props.absorbing, RenderIgnorePointer::Mode::absorb);
}

void AbsorbPointer::updateRenderObject(BuildContext&, RenderObject& r) const {
  static_cast<RenderIgnorePointer&>(r).setActive(props.absorbing);
}

}  // namespace ui
