#pragma once

#include "ui/framework/proxy_element.h"
#include "ui/rendering/forward.h"

namespace ui {

// Configures the parent data of the nearest descendant render object for
// the nearest ancestor render object (e.g. Flexible inside a Row).
class ParentDataWidget : public ProxyWidget {
 public:
  using ProxyWidget::ProxyWidget;
  // Writes this widget's data into `child`'s parent data, and asks the
  // parent to lay out again when something changed.
  virtual void applyParentData(RenderObject& child) const = 0;
  std::unique_ptr<Element> createElement() const override;
};

class ParentDataElement final : public ProxyElement {
 protected:
  void updated(const ProxyWidget& oldWidget) override;
};

}  // namespace ui
