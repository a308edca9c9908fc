// A card: a material surface for one subject's content, elevated (a low
// surface with a 1 dp shadow), filled (the highest surface container, no
// shadow) or outlined (the surface with an outlineVariant border), 12 px
// corners and 4 px of margin. Unset values come from the card theme.
#pragma once

#include "ui/foundation/color.h"
#include "ui/foundation/edge_insets.h"
#include "ui/foundation/widget_options.h"
#include "ui/framework/widget.h"
#include "ui/painting/shape_border.h"
#include "ui/rendering/clip.h"

#include <optional>

namespace ui::material {

class Card final : public StatelessWidget {
 public:
  struct Props {
    CardVariant variant = CardVariant::elevated;
    std::optional<Color> color = {};
    std::optional<Color> shadowColor = {};
    std::optional<Color> surfaceTintColor = {};
    std::optional<double> elevation = {};
    std::optional<ShapeBorder> shape = {};
    bool borderOnForeground = true;
    std::optional<EdgeInsets> margin = {};
    std::optional<Clip> clipBehavior = {};
    WidgetRef child = {};
    Key key = {};
  };
  explicit Card(Props p) : StatelessWidget(p.key), props(std::move(p)) {}
  WidgetRef build(BuildContext& context) const override;
  const Props props;
};

}  // namespace ui::material
