/*
 * Builds a LayoutBuilder's child during layout instead of during the normal build pass. On mount
 * the element hands its render object a callback. performLayout calls that callback with the
 * current constraints, then lays out whatever child it produced. Widget updates and inherited
 * dependency changes only flag the render object and request layout, so the build waits for the
 * next layout. Unmount clears the callback so a render object left behind cannot call into the
 * gone element. A builder that throws or returns no widget is shown as an ErrorWidget carrying the
 * message.
 */
#include "ui/widgets/builders/layout_builder.h"

#include "ui/foundation/debug_print.h"
#include "ui/foundation/exception_message.h"
#include "ui/framework/build_owner.h"
#include "ui/framework/error_widget.h"

namespace ui {

std::unique_ptr<Element> LayoutBuilder::createElement() const { return std::make_unique<LayoutBuilderElement>(); }
std::unique_ptr<RenderObject> LayoutBuilder::createRenderObject(BuildContext&) const {
  return std::make_unique<RenderLayoutBuilder>();
}

// ---- render object

void RenderLayoutBuilder::markNeedsRebuild() {
  // Asking for layout is what brings performLayout, and through it the callback, to run again.
  needsRebuild_ = true;
  markNeedsLayout();
}

void RenderLayoutBuilder::performLayout() {
  // Builds only when flagged, never built, or the constraints differ from the last build; the same
  // constraints laid out twice with no update skip the second build.
  if (callback_ && (needsRebuild_ || !built_ || !(*built_ == constraints()))) {
    // Recorded before the callback runs, so a builder that throws still counts as built for these
    // constraints.
    built_ = constraints();
    needsRebuild_ = false;
    callback_(constraints());
  }
  RenderSingleChildBox::performLayout();
}

// ---- element

void LayoutBuilderElement::mount(Element* parent, Slot slot) {
  RenderObjectElement::mount(parent, slot);
  // Captures `this`; valid until unmount resets the callback to null.
  static_cast<RenderLayoutBuilder*>(renderObject())->setCallback([this](const BoxConstraints& c) {
    rebuildWithConstraints(c);
  });
}

void LayoutBuilderElement::update(WidgetRef newWidget) {
  RenderObjectElement::update(std::move(newWidget));
  // The new builder may produce a different child, so a rebuild is forced even when the
  // constraints stay the same.
  static_cast<RenderLayoutBuilder*>(renderObject())->markNeedsRebuild();
}

void LayoutBuilderElement::performRebuild() {
  // An inherited dependency changed: build again at the next layout.
  static_cast<RenderLayoutBuilder*>(renderObject())->markNeedsRebuild();
}

void LayoutBuilderElement::unmount() {
  static_cast<RenderLayoutBuilder*>(renderObject())->setCallback(nullptr);
  RenderObjectElement::unmount();
}

void LayoutBuilderElement::rebuildWithConstraints(const BoxConstraints& constraints) {
  // A callback from layout after deactivation would otherwise build into an element no longer in
  // the tree.
  if (!isActive()) return;
  auto build = [&] {
    if (owner()) owner()->countRebuild();
    WidgetRef built;
    try {
      built = static_cast<const LayoutBuilder&>(widget()).props.builder(*this, constraints);
      // A null widget is turned into an exception so it takes the same ErrorWidget path as a
      // builder that throws.
      if (!built) throw std::runtime_error("layout builder returned no widget");
    } catch (...) {
      const std::string message = currentExceptionMessage();
      debugPrint("error building " + widget().typeName() + ": " + message);
      built = ErrorWidget::create(message);
    }
    // Only one child exists, so Slot{} is always used; updateChild reuses or replaces the previous
    // element.
    child_ = updateChild(std::move(child_), built, Slot{});
  };
  // We are in the middle of layout: only this subtree may build now.
  if (owner()) owner()->buildScope(*this, build);
  else build();
}

void LayoutBuilderElement::visitChildren(const std::function<void(Element&)>& visitor) const {
  if (child_) visitor(*child_);
}

std::unique_ptr<Element> LayoutBuilderElement::takeChild(Element& child) {
  // Gives up the child only if it is this element's own; any other element gets nullptr.
  if (child_.get() != &child) return nullptr;
  return std::move(child_);
}

void LayoutBuilderElement::insertRenderObjectChild(RenderObject& child, Slot) {
  // A child render object that is not a RenderBox casts to null and leaves the box without a
  // child.
  static_cast<RenderLayoutBuilder*>(renderObject())->setChild(dynamic_cast<RenderBox*>(&child));
}

void LayoutBuilderElement::removeRenderObjectChild(RenderObject& child, Slot) {
  auto* self = static_cast<RenderLayoutBuilder*>(renderObject());
  if (self->child() == &child) self->setChild(nullptr);
}

}  // namespace ui
