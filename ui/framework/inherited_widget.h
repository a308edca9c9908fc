// Inherited widgets carry values down the tree. A descendant that looks one
// up with dependOnInheritedWidgetOfExactType<T>() rebuilds when a new T
// replaces it and updateShouldNotify() says so; other descendants do not.
#pragma once

#include "ui/framework/proxy_element.h"

namespace ui {

class InheritedWidget : public ProxyWidget {
 public:
  using ProxyWidget::ProxyWidget;
  // Whether dependents must rebuild now that this widget replaces `oldWidget`.
  virtual bool updateShouldNotify(const InheritedWidget& oldWidget) const = 0;
  std::unique_ptr<Element> createElement() const override;
};

class InheritedElement : public ProxyElement {
 public:
  void addDependent(Element& e) { dependents_.insert(&e); }
  void removeDependent(Element& e) { dependents_.erase(&e); }
  size_t dependentCount() const { return dependents_.size(); }
  void mount(Element* parent, Slot slot) override;
  void activate() override;
  void unmount() override;

 protected:
  void updated(const ProxyWidget& oldWidget) override;
  // Tells every dependent to rebuild.
  void notifyDependents();

 private:
  void registerSelf();
  std::unordered_set<Element*> dependents_;
};

}  // namespace ui
