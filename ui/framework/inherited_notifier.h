// An inherited widget that also notifies its dependents whenever its
// Listenable fires.
#pragma once

#include "ui/foundation/change_notifier.h"
#include "ui/framework/inherited_widget.h"
#include "ui/framework/proxy_element.h"

namespace ui {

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
