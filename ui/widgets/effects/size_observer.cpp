/*
 * Creates RenderSizeObserver with onSize and hands each rebuild's callback to it through
 * setCallback, so the latest closure replaces the old one.
 */
#include "ui/widgets/effects/size_observer.h"

#include "ui/rendering/render_size_observer.h"

namespace ui {

std::unique_ptr<RenderObject> SizeObserver::createRenderObject(BuildContext&) const {
  return std::make_unique<RenderSizeObserver>(props.onSize);
}

void SizeObserver::updateRenderObject(BuildContext&, RenderObject& r) const {
  static_cast<RenderSizeObserver&>(r).setCallback(props.onSize);
}

}  // namespace ui
