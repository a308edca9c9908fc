/*
 * Links a one-child render-object widget to the element tree. The element keeps its single child
 * in step with the widget's childWidget through updateChild on mount and update. When the
 * framework asks, it attaches the child's render box to its own RenderSingleChildBox or detaches
 * it.
 */
#include "ui/framework/single_child_render_object_widget.h"

#include "ui/foundation/debug_print.h"
#include "ui/foundation/exception_message.h"
#include "ui/framework/render_object_element.h"
#include "ui/rendering/render_box.h"
#include "ui/rendering/render_error_box.h"

#include <unordered_map>

namespace ui {

std::unique_ptr<Element> SingleChildRenderObjectWidget::createElement() const {
  return std::make_unique<SingleChildRenderObjectElement>();
}

void SingleChildRenderObjectElement::mount(Element* parent, Slot slot) {
  RenderObjectElement::mount(parent, slot);
  // Reconciles from no previous child, and whatever updateChild returns becomes the one owned
  // child.
  child_ = updateChild(nullptr, static_cast<const SingleChildRenderObjectWidget&>(widget()).childWidget(), Slot{});
}

void SingleChildRenderObjectElement::update(WidgetRef newWidget) {
  RenderObjectElement::update(std::move(newWidget));
  // Hands the old child to updateChild together with the new widget's child, so updateChild can
  // keep or replace it; whatever it returns replaces child_.
  child_ = updateChild(std::move(child_), static_cast<const SingleChildRenderObjectWidget&>(widget()).childWidget(),
                       Slot{});
}

void SingleChildRenderObjectElement::visitChildren(const std::function<void(Element&)>& visitor) const {
  if (child_) visitor(*child_);
}

std::unique_ptr<Element> SingleChildRenderObjectElement::takeChild(Element& child) {
  // Only the element this one owns can be taken; for any other element the result is null and
  // child_ stays as it is.
  if (child_.get() != &child) return nullptr;
  return std::move(child_);
}

void SingleChildRenderObjectElement::insertRenderObjectChild(RenderObject& child, Slot) {
  auto* self = dynamic_cast<RenderSingleChildBox*>(renderObject());
  auto* box = dynamic_cast<RenderBox*>(&child);
  // If the child's render object is not a RenderBox, or this element's render object is not a
  // RenderSingleChildBox, nothing is attached and nothing is reported.
  if (self && box) self->setChild(box);
}

void SingleChildRenderObjectElement::removeRenderObjectChild(RenderObject& child, Slot) {
  auto* self = dynamic_cast<RenderSingleChildBox*>(renderObject());
  // Detaches only while the box still holds this very child, so removing a stale child never
  // clears a newer one.
  if (self && self->child() == &child) self->setChild(nullptr);
}

}  // namespace ui
