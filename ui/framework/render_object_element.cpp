#include "ui/framework/render_object_element.h"

#include "ui/foundation/debug_print.h"
#include "ui/foundation/exception_message.h"
#include "ui/framework/parent_data_widget.h"
#include "ui/rendering/render_error_box.h"

#include <type_traits>
#include <typeinfo>
#include <unordered_map>

namespace ui {

RenderObjectElement::~RenderObjectElement() = default;

void RenderObjectElement::mount(Element* parent, Slot slot) {
  Element::mount(parent, slot);
  if (!renderObject_) {
    // A render object that cannot be created becomes an error box, like a
    // throwing build.
    try {
      owned_ = static_cast<const RenderObjectWidget&>(widget()).createRenderObject(*this);
    } catch (...) {
      const std::string message = currentExceptionMessage();
      debugPrint("error creating the render object of " + widget().typeName() + ": " + message);
      owned_ = std::make_unique<RenderErrorBox>(message);
    }
    renderObject_ = owned_.get();
  }
  attachRenderObject(slot);
  setDirty(false);
}

void RenderObjectElement::update(WidgetRef newWidget) {
  Element::update(std::move(newWidget));
  updateOwnedRenderObject();
  setDirty(false);
}

void RenderObjectElement::performRebuild() { updateOwnedRenderObject(); }

void RenderObjectElement::updateOwnedRenderObject() {
  if (!owned_ || dynamic_cast<RenderErrorBox*>(owned_.get())) return;
  try {
    static_cast<const RenderObjectWidget&>(widget()).updateRenderObject(*this, *renderObject_);
  } catch (...) {
    const std::string message = currentExceptionMessage();
    debugPrint("error updating the render object of " + widget().typeName() + ": " + message);
    showErrorBox(message);
  }
}

// The render object may be half configured: an error box takes its place
// in the render tree. Children's render objects are unlinked from the old
// one and stay out of the tree, as when creating the render object failed.
void RenderObjectElement::showErrorBox(const std::string& message) {
  detachRenderObject();
  visitChildren([](Element& c) { c.detachRenderObject(); });
  owned_ = std::make_unique<RenderErrorBox>(message);
  renderObject_ = owned_.get();
  attachRenderObject(slot());
}

void RenderObjectElement::unmount() {
  // Subtrees unmount children first, so the render parent is still alive:
  // unlink now, and no render object is ever destroyed while linked.
  detachRenderObject();
  Element::unmount();
}

void RenderObjectElement::attachRenderObject(Slot slot) {
  setSlot(slot);
  ancestor_ = nullptr;
  for (Element* e = parent(); e && !ancestor_; e = e->parent()) ancestor_ = e->asRenderObjectElement();
  if (ancestor_) ancestor_->insertRenderObjectChild(*renderObject_, slot);
  applyParentData();
}

void RenderObjectElement::detachRenderObject() {
  if (ancestor_) {
    ancestor_->removeRenderObjectChild(*renderObject_, slot());
    ancestor_ = nullptr;
  }
}

void RenderObjectElement::updateSlot(Slot slot) {
  const Slot old = this->slot();
  setSlot(slot);
  if (ancestor_) ancestor_->moveRenderObjectChild(*renderObject_, old, slot);
}

void RenderObjectElement::applyParentData() {
  for (Element* e = parent(); e && e != ancestor_; e = e->parent()) {
    // The class is final, so its exact type answers at a fraction of a
    // dynamic_cast's cost on every element of the way.
    static_assert(std::is_final_v<ParentDataElement>);
    if (typeid(*e) == typeid(ParentDataElement))
      static_cast<const ParentDataWidget&>(e->widget()).applyParentData(*renderObject_);
  }
}

}  // namespace ui
