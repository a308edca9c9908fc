#include "ui/framework/component_element.h"

#include "ui/foundation/debug_print.h"
#include "ui/foundation/exception_message.h"
#include "ui/framework/error_widget.h"

namespace ui {

void ComponentElement::mount(Element* parent, Slot slot) {
  Element::mount(parent, slot);
  rebuild();
}

void ComponentElement::visitChildren(const std::function<void(Element&)>& visitor) const {
  if (child_) visitor(*child_);
}

std::unique_ptr<Element> ComponentElement::takeChild(Element& child) {
  if (child_.get() != &child) return nullptr;
  // Rebuild later to fill the hole (normally we rebuild this frame anyway).
  markNeedsBuild();
  return std::move(child_);
}

void ComponentElement::performRebuild() {
  WidgetRef built;
  // A throwing build is isolated: an error widget takes its place and the
  // rest of the tree builds on.
  try {
    built = build();
    if (!built) throw std::runtime_error("build returned no widget");
  } catch (...) {
    const std::string message = currentExceptionMessage();
    debugPrint("error building " + widget().typeName() + ": " + message);
    built = ErrorWidget::create(message);
  }
  child_ = updateChild(std::move(child_), built, slot());
}

void StatelessElement::update(WidgetRef newWidget) {
  Element::update(std::move(newWidget));
  setDirty(true);
  rebuild();
}

WidgetRef StatelessElement::build() { return static_cast<const StatelessWidget&>(widget()).build(*this); }

bool Widget::canUpdate(const Widget& a, const Widget& b) { return typeid(a) == typeid(b) && a.key() == b.key(); }

std::unique_ptr<Element> StatelessWidget::createElement() const { return std::make_unique<StatelessElement>(); }

}  // namespace ui
