/*
 * Places a shared session in the widget tree and finds it again: `of` answers the session of the
 * nearest scope above the context, or null when there is none.
 */
#include "tundel/backend/tundel_backend_scope.h"

#include "tundel/backend/tundel_backend.h"
#include "ui/framework/element.h"

namespace tundel {

TundelBackendScope::TundelBackendScope(Props p) : ui::InheritedWidget(p.key), props(std::move(p)) {}

bool TundelBackendScope::updateShouldNotify(const ui::InheritedWidget& oldWidget) const {
  // Compares the shared pointers themselves, so the same session in a new scope notifies nobody.
  return static_cast<const TundelBackendScope&>(oldWidget).props.backend != props.backend;
}

TundelBackend* TundelBackend::of(ui::BuildContext& context) {
  const auto* scope = context.getInheritedWidgetOfExactType<TundelBackendScope>();
  return scope ? scope->props.backend.get() : nullptr;
}

}  // namespace tundel
