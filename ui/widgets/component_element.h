// Elements that build a single child widget: stateless, stateful and proxy
// (a proxy shows its widget's `child` and reacts to widget changes; inherited
// widgets, parent-data widgets and notification listeners are proxies).
// A build that throws is replaced by an ErrorWidget in its place.
#pragma once

#include "ui/widgets/element.h"
#include "ui/widgets/state.h"

#include <optional>
#include <string>

namespace ui {

class ComponentElement : public Element {
 public:
  void mount(Element* parent, Slot slot) override;
  void visitChildren(const std::function<void(Element&)>& visitor) const override;
  std::unique_ptr<Element> takeChild(Element& child) override;
  Element* child() const { return child_.get(); }

 protected:
  virtual WidgetRef build() = 0;
  void performRebuild() override;

 private:
  std::unique_ptr<Element> child_;
};

class StatelessElement final : public ComponentElement {
 public:
  void update(WidgetRef newWidget) override;

 protected:
  WidgetRef build() override;
};

class StatefulElement final : public ComponentElement {
 public:
  StatefulElement();
  ~StatefulElement() override;
  void mount(Element* parent, Slot slot) override;
  void update(WidgetRef newWidget) override;
  void didChangeDependencies() override;
  void deactivate() override;
  void activate() override;
  void unmount() override;
  StateBase* stateOrNull() const override { return state_.get(); }
  StateBase& state() const { return *state_; }

 protected:
  WidgetRef build() override;
  void performRebuild() override;

 private:
  std::unique_ptr<StateBase> state_;
  // Set when initState (or the first didChangeDependencies) threw.
  std::optional<std::string> initError_;
  bool didChangeDependencies_ = false;
};

// A widget that wraps one child and shows it unchanged.
class ProxyWidget : public Widget {
 public:
  using Widget::Widget;
  virtual const WidgetRef& childWidget() const = 0;
};

class ProxyElement : public ComponentElement {
 public:
  void update(WidgetRef newWidget) override;

 protected:
  WidgetRef build() override;
  // Called after the widget changed, with the old one.
  virtual void updated(const ProxyWidget& oldWidget) { (void)oldWidget; }
};

}  // namespace ui
