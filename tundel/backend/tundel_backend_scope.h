// TundelBackendScope: makes the session reachable from every widget below it
// through TundelBackend::of(context). The application host puts one above
// the page; tests put one above the controls they show.
#pragma once

#include "ui/framework/inherited_widget.h"

#include <memory>

namespace tundel {

class TundelBackend;

class TundelBackendScope final : public ui::InheritedWidget {
 public:
  struct Props {
    std::shared_ptr<TundelBackend> backend = {};
    ui::WidgetRef child = {};
    ui::Key key = {};
  };
  explicit TundelBackendScope(Props p);
  const ui::WidgetRef& childWidget() const override { return props.child; }
  // Dependents rebuild only when another session takes the place.
  bool updateShouldNotify(const ui::InheritedWidget& oldWidget) const override;
  const Props props;
};

}  // namespace tundel
