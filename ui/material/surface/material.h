// A piece of material: the surface components are made of. It has a colour
// (with the material 3 surface tint for its elevation), a shadow for its
// elevation, a shape, an optional clip and a border painted over the
// content; shape and elevation changes animate (200 ms). Ink wells below it
// paint their ink on it. Transparent material has no surface of its own
// and only hosts ink.
#pragma once

#include "ui/foundation/color.h"
#include "ui/framework/state.h"
#include "ui/painting/shape_border.h"
#include "ui/rendering/clip.h"
#include "ui/scheduler/clock.h"
#include "ui/text/text_style.h"

#include <optional>

namespace ui::material {

enum class MaterialType { canvas, card, circle, button, transparency };

class Material final : public StatefulWidget {
 public:
  static constexpr Duration kDefaultAnimationDuration = std::chrono::milliseconds(200);

  struct Props {
    MaterialType type = MaterialType::canvas;
    double elevation = 0;
    // Default: the theme's canvas colour (canvas) or card colour (card).
    std::optional<Color> color = {};
    std::optional<Color> shadowColor = {};       // default: the theme's shadow colour
    std::optional<Color> surfaceTintColor = {};  // no tint when unset
    std::optional<TextStyle> textStyle = {};     // default: the theme's bodyMedium
    std::optional<BorderRadius> borderRadius = {};
    // Wins over the type's shape and the border radius.
    std::optional<ShapeBorder> shape = {};
    bool borderOnForeground = true;
    Clip clipBehavior = Clip::none;
    Duration animationDuration = kDefaultAnimationDuration;
    WidgetRef child = {};
    Key key = {};
  };
  explicit Material(Props p) : StatefulWidget(p.key), props(std::move(p)) {}
  std::unique_ptr<StateBase> createState() const override;
  const Props props;
};

}  // namespace ui::material
