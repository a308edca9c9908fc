// The default styles of the material button kinds, for material 3 and 2,
// from the theme's colour scheme and type. Each kind's widget merges its own
// and its theme's style over these.
#pragma once

#include "ui/material/buttons/button_style.h"
#include "ui/material/buttons/button_style_button.h"
#include "ui/material/theme/theme_data.h"

namespace ui::material {

enum class ButtonKind { elevated, filled, filledTonal, outlined, text };

// `textScale` scales the horizontal padding down for large text; `withIcon`
// gives the asymmetric padding of the icon-and-label form.
ButtonStyle defaultButtonStyle(ButtonKind kind, const ThemeData& theme, double textScale = 1.0,
                               bool withIcon = false);

// The theme's style for the kind (empty when the theme sets none).
ButtonStyle themeButtonStyle(ButtonKind kind, const ThemeData& theme);

// scaledPadding() of three horizontal paddings.
EdgeInsets scaledPaddingFor(double textScale, double h1, double h2, double h3);

// The material 3 state layers over a foreground: 10 % pressed, 8 %
// hovered, 10 % focused, none otherwise.
WidgetStateProperty<Color> stateLayerOver(Color foreground);

}  // namespace ui::material
