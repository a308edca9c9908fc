/*
 * Mounts and updates one child under a RenderView that it does not own. The view comes from the
 * widget's props and is adopted before mount, so mount finds a render object and skips
 * createRenderObject. Each update and rebuild reconciles the child against props.child, and the
 * child's render box becomes the view's child.
 */
#include "ui/framework/root_element.h"

#include "ui/framework/build_owner.h"
#include "ui/rendering/render_view.h"

namespace ui {

std::unique_ptr<Element> RootWidget::createElement() const { return std::make_unique<RootElement>(); }

void RootElement::mountRoot(BuildOwner& owner) {
  adoptExternalRenderObject(*static_cast<const RootWidget&>(widget()).props.view);
  // The owner is set before mount so that descendants inherit it.
  setOwner(owner);
  RenderObjectElement::mount(nullptr, Slot{});
  child_ = updateChild(nullptr, static_cast<const RootWidget&>(widget()).props.child, Slot{});
}

void RootElement::update(WidgetRef newWidget) {
  Element::update(std::move(newWidget));
  child_ = updateChild(std::move(child_), static_cast<const RootWidget&>(widget()).props.child, Slot{});
}

void RootElement::performRebuild() {
  child_ = updateChild(std::move(child_), static_cast<const RootWidget&>(widget()).props.child, Slot{});
}

void RootElement::visitChildren(const std::function<void(Element&)>& visitor) const {
  if (child_) visitor(*child_);
}

std::unique_ptr<Element> RootElement::takeChild(Element& child) {
  if (child_.get() != &child) return nullptr;
  return std::move(child_);
}

void RootElement::insertRenderObjectChild(RenderObject& child, Slot) {
  // A child render object that is not a RenderBox sets the view's child to null.
  static_cast<RenderView*>(renderObject())->setChild(dynamic_cast<RenderBox*>(&child));
}

void RootElement::removeRenderObjectChild(RenderObject& child, Slot) {
  auto* view = static_cast<RenderView*>(renderObject());
  // The view is cleared only if this object is still its child, so a child set in the meantime is
  // kept.
  if (view->child() == &child) view->setChild(nullptr);
}

}  // namespace ui
