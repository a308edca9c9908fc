/*
 * Keeps one map from build owner to that view's services for the whole process. View roots fill
 * it, and any element finds its entry through its own owner, with no walk up the tree.
 */
#include "ui/framework/view_services.h"

#include "ui/framework/element.h"

#include <stdexcept>
#include <unordered_map>

namespace ui {

namespace {
std::unordered_map<const BuildOwner*, const ViewServicesData*>& registry() {
  static std::unordered_map<const BuildOwner*, const ViewServicesData*> views;  // UI thread only
  return views;
}
}  // namespace

void ViewServices::registerOwner(const BuildOwner* owner, const ViewServicesData* data) {
  // A null data pointer unregisters the owner, so lookups for it yield null afterwards.
  if (data) registry()[owner] = data;
  else registry().erase(owner);
}

const ViewServicesData* ViewServices::maybeOf(const BuildContext& context) {
  // Every context is an element; its owner identifies the view.
  auto it = registry().find(static_cast<const Element&>(context).owner());
  // A context whose owner was never registered, or was removed, gets null.
  return it == registry().end() ? nullptr : it->second;
}

const ViewServicesData& ViewServices::of(const BuildContext& context) {
  const ViewServicesData* data = maybeOf(context);
  if (!data) throw std::logic_error("no view services for this widget (not built by a view root)");
  return *data;
}

}  // namespace ui
