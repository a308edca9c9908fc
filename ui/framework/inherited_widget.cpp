#include "ui/framework/inherited_widget.h"

#include <vector>

namespace ui {

std::unique_ptr<Element> InheritedWidget::createElement() const { return std::make_unique<InheritedElement>(); }

void InheritedElement::registerSelf() {
  // Copy-on-write: descendants share the map until another inherited widget
  // below adds itself.
  auto map = inherited_ ? std::make_shared<std::unordered_map<std::type_index, InheritedElement*>>(*inherited_)
                        : std::make_shared<std::unordered_map<std::type_index, InheritedElement*>>();
  const Widget& self = widget();
  (*map)[std::type_index(typeid(self))] = this;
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
  dependents_.clear();
  ProxyElement::unmount();
}

void InheritedElement::updated(const ProxyWidget& oldWidget) {
  const auto& current = static_cast<const InheritedWidget&>(widget());
  const auto& old = static_cast<const InheritedWidget&>(oldWidget);
  if (!current.updateShouldNotify(old)) return;
  notifyDependents([&](uint64_t aspects) { return current.updateShouldNotifyDependent(old, aspects); });
}

void InheritedElement::notifyDependents(const std::function<bool(uint64_t aspects)>& affected) {
  // Copy: a dependent may change the set while being told.
  std::vector<std::pair<Element*, uint64_t>> targets(dependents_.begin(), dependents_.end());
  for (const auto& [e, aspects] : targets) {
    if (dependents_.contains(e) && (!affected || affected(aspects))) e->didChangeDependencies();
  }
}

}  // namespace ui
