/*
 * Keeps an inherited element subscribed to its widget's Listenable. A notification only sets a
 * flag and marks the element dirty, and the next rebuild turns that flag into notifyDependents
 * before the child is built. The subscription is remade when the notifier object changes and is
 * dropped on unmount.
 */
#include "ui/framework/inherited_notifier.h"

#include "ui/framework/inherited_widget.h"

namespace ui {

std::unique_ptr<Element> InheritedNotifier::createElement() const {
  return std::make_unique<InheritedNotifierElement>();
}

void InheritedNotifierElement::subscribe() {
  // The old subscription goes first, so at most one listener is registered; a null notifier leaves
  // none.
  subscription_.reset();
  if (Listenable* n = static_cast<const InheritedNotifier&>(widget()).notifier()) {
    subscription_ = ListenerSubscription(*n, [this] {
      pendingNotify_ = true;
      markNeedsBuild();
    });
  }
}

void InheritedNotifierElement::mount(Element* parent, Slot slot) {
  InheritedElement::mount(parent, slot);
  subscribe();
}

void InheritedNotifierElement::unmount() {
  subscription_.reset();
  InheritedElement::unmount();
}

void InheritedNotifierElement::updated(const ProxyWidget& oldWidget) {
  if (static_cast<const InheritedNotifier&>(oldWidget).notifier() !=
      static_cast<const InheritedNotifier&>(widget()).notifier())
    subscribe();
  InheritedElement::updated(oldWidget);
}

void InheritedNotifierElement::performRebuild() {
  if (pendingNotify_) {
    pendingNotify_ = false;
    notifyDependents();
  }
  InheritedElement::performRebuild();
}

}  // namespace ui
