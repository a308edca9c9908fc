/*
 * Keeps the lookup map that lets descendants find the nearest inherited widget of a type, and
 * tells registered dependents to rebuild. InheritedNotifierElement adds a Listenable subscription
 * whose notifications are deferred to the next rebuild.
 */
#include "ui/widgets/inherited_widget.h"

#include <vector>

namespace ui {

std::unique_ptr<Element> InheritedWidget::createElement() const { return std::make_unique<InheritedElement>(); }
std::unique_ptr<Element> InheritedNotifier::createElement() const {
  return std::make_unique<InheritedNotifierElement>();
}

void InheritedElement::registerSelf() {
  // Copy-on-write: descendants share the map until another inherited widget
  // below adds itself.
  auto map = inherited_ ? std::make_shared<std::unordered_map<std::type_index, InheritedElement*>>(*inherited_)
                        : std::make_shared<std::unordered_map<std::type_index, InheritedElement*>>();
  (*map)[std::type_index(typeid(widget()))] = this;
  inherited_ = std::move(map);
}

void InheritedElement::mount(Element* parent, Slot slot) {
  // Register before building the child so that it can see us.
  Element::mount(parent, slot);
  registerSelf();
  rebuild();
}

void InheritedElement::activate() {
  ProxyElement::activate();
  registerSelf();
}

void InheritedElement::unmount() {
  // Dependents are dropped first, so notifyDependents has no one left to tell after unmount.
  dependents_.clear();
  ProxyElement::unmount();
}

void InheritedElement::updated(const ProxyWidget& oldWidget) {
  if (static_cast<const InheritedWidget&>(widget()).updateShouldNotify(static_cast<const InheritedWidget&>(oldWidget)))
    notifyDependents();
}

void InheritedElement::notifyDependents() {
  // Copy: a dependent may change the set while being told.
  const std::vector<Element*> targets(dependents_.begin(), dependents_.end());
  for (Element* e : targets) {
    // Skips any dependent that an earlier one removed during this loop.
    if (dependents_.contains(e)) e->didChangeDependencies();
  }
}

// ---- InheritedNotifierElement

void InheritedNotifierElement::subscribe() {
  subscription_.reset();
  if (Listenable* n = static_cast<const InheritedNotifier&>(widget()).notifier()) {
    // The listener only records a pending notice and asks for a rebuild; dependents are told in
    // performRebuild.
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
    // Cleared before notifying, so several firings before one rebuild give a single notice.
    pendingNotify_ = false;
    notifyDependents();
  }
  InheritedElement::performRebuild();
}

}  // namespace ui
