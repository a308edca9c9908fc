/*
 * Implements merge and lerp of button styles by handing both styles to generic per-field helpers.
 */
#include "ui/material/buttons/button_style.h"

#include "ui/material/theme/theme_fields.h"

namespace ui::material {

ButtonStyle ButtonStyle::merge(const ButtonStyle& fallback) const { return mergeFields(*this, fallback); }

ButtonStyle ButtonStyle::lerp(const ButtonStyle& a, const ButtonStyle& b, double t) { return lerpFields(a, b, t); }

}  // namespace ui::material
