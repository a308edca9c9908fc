/*
 * Pairs SliverPadding with SingleSliverElement, which owns the one child element built from the
 * widget's sliver field. The render padding gets that child through insertRenderObjectChild and
 * loses it through removeRenderObjectChild. The padding value is set when the render object is
 * created and pushed again on every update.
 */
#include "ui/widgets/scrolling/sliver_padding.h"

#include "ui/foundation/debug_print.h"
#include "ui/rendering/render_sliver_padding.h"

namespace ui {

std::unique_ptr<Element> SliverPadding::createElement() const { return std::make_unique<SingleSliverElement>(); }

std::unique_ptr<RenderObject> SliverPadding::createRenderObject(BuildContext&) const {
  return std::make_unique<RenderSliverPadding>(props.padding);
}

void SliverPadding::updateRenderObject(BuildContext&, RenderObject& r) const {
  static_cast<RenderSliverPadding&>(r).setPadding(props.padding);
}

void SingleSliverElement::mount(Element* parent, Slot slot) {
  RenderObjectElement::mount(parent, slot);
  // The cast needs the element's widget to be a SliverPadding, since the child comes from its
  // props.
  child_ = updateChild(nullptr, static_cast<const SliverPadding&>(widget()).props.sliver, Slot{});
}

void SingleSliverElement::update(WidgetRef newWidget) {
  RenderObjectElement::update(std::move(newWidget));
  // Passing the old element lets updateChild keep it when the new sliver widget fits it, instead
  // of building the child again.
  child_ = updateChild(std::move(child_), static_cast<const SliverPadding&>(widget()).props.sliver, Slot{});
}

void SingleSliverElement::visitChildren(const std::function<void(Element&)>& visitor) const {
  if (child_) visitor(*child_);
}

std::unique_ptr<Element> SingleSliverElement::takeChild(Element& child) {
  if (child_.get() != &child) return nullptr;
  return std::move(child_);
}

void SingleSliverElement::insertRenderObjectChild(RenderObject& child, Slot) {
  auto* self = dynamic_cast<RenderSliverPadding*>(renderObject());
  auto* sliver = dynamic_cast<RenderSliver*>(&child);
  // A child that is not a sliver gets a debug message, and its element stays while the render
  // padding shows nothing.
  if (!sliver) debugPrint(widget().typeName() + ": its child must be a sliver; it is left out");
  if (self && sliver) self->setChild(sliver);
}

void SingleSliverElement::removeRenderObjectChild(RenderObject& child, Slot) {
  auto* self = dynamic_cast<RenderSliverPadding*>(renderObject());
  // The child is cleared only while it is still the current one, so removing a child that was
  // already replaced does nothing.
  if (self && self->child() == &child) self->setChild(nullptr);
}

}  // namespace ui
