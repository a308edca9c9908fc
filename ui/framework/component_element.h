// Elements that build one child widget: the component element and its
// stateless kind. A build that throws is replaced by an ErrorWidget in its
// place. Stateful: stateful_element.h; proxies: proxy_element.h.
#pragma once

#include "ui/framework/element.h"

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

}  // namespace ui
