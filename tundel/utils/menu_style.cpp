/*
 * Turns a menu style property map into a material MenuStyle, key by key. Each state-dependent
 * field goes through a widget-state decoder and then toStateProperty. Side and alignment are
 * assigned only when their decoders give a value, so otherwise the style keeps its own values. The
 * theme goes to the colour, side and shape decoders.
 */
#include "tundel/utils/menu_style.h"

#include "tundel/utils/alignment.h"
#include "tundel/utils/state_property.h"
#include "tundel/utils/visual_density.h"
#include "tundel/utils/widget_state.h"

namespace tundel {

std::optional<ui::material::MenuStyle> parseMenuStyle(const Value& value, const ThemeColors* theme) {
  const ValueMap* map = value.asMap();
  if (!map) return std::nullopt;
  const ValueMap& m = *map;
  ui::material::MenuStyle style;
  style.backgroundColor = toStateProperty(parseWidgetStateColor(m["bgcolor"], theme));
  style.shadowColor = toStateProperty(parseWidgetStateColor(m["shadow_color"], theme));
  style.elevation = toStateProperty(parseWidgetStateDouble(m["elevation"]));
  style.padding = toStateProperty(parseWidgetStateEdgeInsets(m["padding"]));
  // The decoded side set is flattened with sides() before it becomes a state property.
  if (auto sides = parseWidgetStateBorderSide(m["side"], theme)) style.side = toStateProperty(sides->sides());
  style.shape = toStateProperty(parseWidgetStateOutlinedBorder(m["shape"], theme));
  style.mouseCursor = toStateProperty(parseWidgetStateMouseCursor(m["mouse_cursor"]));
  style.minimumSize = toStateProperty(parseWidgetStateSize(m["min_size"]));
  style.maximumSize = toStateProperty(parseWidgetStateSize(m["max_size"]));
  style.fixedSize = toStateProperty(parseWidgetStateSize(m["fixed_size"]));
  style.visualDensity = parseVisualDensity(m["visual_density"]);
  if (auto alignment = parseAlignment(m["alignment"])) style.alignment = ui::AlignmentGeometry(*alignment);
  return style;
}

}  // namespace tundel
