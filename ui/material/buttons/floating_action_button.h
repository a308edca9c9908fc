// The floating action button: the screen's primary action, regular (56 px),
// small (40), large (96) or extended (an icon and a label on a 56-px-high
// pill). Colours, elevations per state, shape and sizes come from the
// widget, then the theme's floating action button theme, then the defaults.
// With a hero tag it flies between routes that share the tag.
#pragma once

#include "ui/focus/focus_node.h"
#include "ui/foundation/color.h"
#include "ui/framework/widget.h"
#include "ui/input/mouse_cursor.h"
#include "ui/painting/shape_border.h"
#include "ui/rendering/clip.h"

#include <functional>
#include <optional>
#include <string>

namespace ui::material {

enum class FloatingActionButtonSize { regular, small, large, extended };

class FloatingActionButton final : public StatelessWidget {
 public:
  struct Props {
    WidgetRef child = {};  // the icon
    WidgetRef label = {};  // extended only
    std::function<void()> onPressed = {};
    FloatingActionButtonSize size = FloatingActionButtonSize::regular;
    std::optional<Color> foregroundColor = {};
    std::optional<Color> backgroundColor = {};
    std::optional<Color> focusColor = {};
    std::optional<Color> hoverColor = {};
    std::optional<Color> splashColor = {};
    std::optional<double> elevation = {};
    std::optional<double> focusElevation = {};
    std::optional<double> hoverElevation = {};
    std::optional<double> highlightElevation = {};
    std::optional<double> disabledElevation = {};
    std::optional<ShapeBorder> shape = {};
    Clip clipBehavior = Clip::none;
    std::optional<MouseCursor> mouseCursor = {};  // in every state; default: the theme's, else click
    std::optional<bool> enableFeedback = {};
    std::optional<std::string> heroTag = {};  // none: no hero
    FocusNode* focusNode = nullptr;
    bool autofocus = false;
    Key key = {};
  };
  explicit FloatingActionButton(Props p) : StatelessWidget(p.key), props(std::move(p)) {}
  WidgetRef build(BuildContext& context) const override;
  const Props props;
};

}  // namespace ui::material
