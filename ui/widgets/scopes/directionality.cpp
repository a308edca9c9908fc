/*
 * Looks up the nearest Directionality and subscribes the caller to it; of falls back to
 * left-to-right when none encloses the context.
 */
#include "ui/widgets/scopes/directionality.h"

#include "ui/foundation/text_direction.h"

namespace ui {

std::optional<TextDirection> Directionality::maybeOf(BuildContext& context) {
  const auto* w = context.dependOnInheritedWidgetOfExactType<Directionality>();
  if (!w) return std::nullopt;
  return w->props.textDirection;
}

TextDirection Directionality::of(BuildContext& context) { return maybeOf(context).value_or(TextDirection::ltr); }

}  // namespace ui
