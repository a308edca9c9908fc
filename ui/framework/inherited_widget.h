// Inherited widgets carry values down the tree. A descendant that looks one
// up with dependOnInheritedWidgetOfExactType<T>() rebuilds when a new T
// replaces it and updateShouldNotify() says so; other descendants do not.
#pragma once

#include "ui/framework/proxy_element.h"

#include <cstdint>
#include <functional>
#include <unordered_map>

namespace ui {

class InheritedWidget : public ProxyWidget {
 public:
  using ProxyWidget::ProxyWidget;
  // Whether dependents must rebuild now that this widget replaces `oldWidget`.
  virtual bool updateShouldNotify(const InheritedWidget& oldWidget) const = 0;
  // Then, for each dependent, whether a change touches the aspects it
  // depends on (bits this widget defines; kAllAspects for plain lookups).
  virtual bool updateShouldNotifyDependent(const InheritedWidget& oldWidget, uint64_t aspects) const {
    (void)oldWidget;
    (void)aspects;
    return true;
  }
  std::unique_ptr<Element> createElement() const override;
};

class InheritedElement : public ProxyElement {
 public:
  // Aspects add up over the dependent's builds.
  void addDependent(Element& e, uint64_t aspects = kAllAspects) { dependents_[&e] |= aspects; }
  void removeDependent(Element& e) { dependents_.erase(&e); }
  size_t dependentCount() const { return dependents_.size(); }
  void mount(Element* parent, Slot slot) override;
  void activate() override;
  void unmount() override;

 protected:
  void updated(const ProxyWidget& oldWidget) override;
  // Tells every dependent (or those whose aspects are `affected`) to rebuild.
  void notifyDependents(const std::function<bool(uint64_t aspects)>& affected = {});

 private:
  void registerSelf();
  std::unordered_map<Element*, uint64_t> dependents_;  // with the aspects each depends on
};

}  // namespace ui
