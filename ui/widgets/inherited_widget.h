// Inherited widgets carry values down the tree. A descendant that looks one
// up with dependOnInheritedWidgetOfExactType<T>() rebuilds when a new T
// replaces it and updateShouldNotify() says so; other descendants do not.
// InheritedNotifier also notifies its dependents whenever its Listenable fires.
#pragma once

#include "ui/foundation/change_notifier.h"
#include "ui/widgets/component_element.h"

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

// An inherited widget over a Listenable: dependents rebuild when it notifies,
// and on replacement when updateShouldNotify says so (by default when the
// notifier object changed).
class InheritedNotifier : public InheritedWidget {
 public:
  InheritedNotifier(Listenable* notifier, Key key) : InheritedWidget(std::move(key)), notifier_(notifier) {}
  Listenable* notifier() const { return notifier_; }
  bool updateShouldNotify(const InheritedWidget& oldWidget) const override {
    return static_cast<const InheritedNotifier&>(oldWidget).notifier_ != notifier_;
  }
  std::unique_ptr<Element> createElement() const override;

 private:
  Listenable* notifier_;
};

class InheritedNotifierElement final : public InheritedElement {
 public:
  void mount(Element* parent, Slot slot) override;
  void unmount() override;

 protected:
  void updated(const ProxyWidget& oldWidget) override;
  void performRebuild() override;

 private:
  void subscribe();
  ListenerSubscription subscription_;
  bool pendingNotify_ = false;
};

}  // namespace ui
