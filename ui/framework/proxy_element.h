// Proxy widgets show their `child` unchanged and react when their widget
// changes; inherited widgets, parent-data widgets and notification listeners
// are proxies.
#pragma once

#include "ui/framework/component_element.h"

namespace ui {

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
