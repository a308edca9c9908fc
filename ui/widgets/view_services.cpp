/*
 * Finds the nearest ViewServices. maybeOf returns its data, or null when none is above, and of
 * turns that null into a std::logic_error.
 */
#include "ui/widgets/view_services.h"

#include <stdexcept>

namespace ui {

const ViewServicesData* ViewServices::maybeOf(const BuildContext& context) {
  const auto* w = context.getInheritedWidgetOfExactType<ViewServices>();
  return w ? &w->props.data : nullptr;
}

const ViewServicesData& ViewServices::of(const BuildContext& context) {
  const ViewServicesData* data = maybeOf(context);
  if (!data) throw std::logic_error("no view services above this widget (not built by a view root)");
  return *data;
}

}  // namespace ui
