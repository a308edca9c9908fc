// A round button holding one icon: standard (no container), filled, filled
// tonal or outlined, optionally a toggle with a selected icon. 40 x 40 with
// a 24 px icon by default.
#pragma once

#include "ui/focus/focus_node.h"
#include "ui/framework/widget.h"
#include "ui/material/buttons/button_style.h"

#include <functional>
#include <optional>

namespace ui::material {

enum class IconButtonVariant { standard, filled, filledTonal, outlined };

class IconButton final : public StatelessWidget {
 public:
  struct Props {
    WidgetRef icon = {};
    // A toggle when set: selected or not, showing selectedIcon when selected.
    std::optional<bool> isSelected = {};
    WidgetRef selectedIcon = {};
    std::function<void()> onPressed = {};  // none: disabled
    std::function<void()> onLongPress = {};
    std::function<void(bool)> onHover = {};
    IconButtonVariant variant = IconButtonVariant::standard;
    std::optional<double> iconSize = {};
    std::optional<Color> color = {};  // the icon's colour, as a shortcut for the style
    std::optional<EdgeInsets> padding = {};
    std::optional<double> splashRadius = {};  // none: the ripple covers the button
    ButtonStyle style = {};
    FocusNode* focusNode = nullptr;
    bool autofocus = false;
    Key key = {};
  };
  explicit IconButton(Props p) : StatelessWidget(p.key), props(std::move(p)) {}
  WidgetRef build(BuildContext& context) const override;
  const Props props;
};

}  // namespace ui::material
