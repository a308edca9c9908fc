// The panel a scaffold slides in from the start (drawer) or end (end
// drawer): a material surface the height of the scaffold, 360 px wide in
// material 3 with its outer corners rounded.
#pragma once

#include "ui/foundation/color.h"
#include "ui/framework/widget.h"
#include "ui/painting/shape_border.h"

#include <optional>

namespace ui::material {

class Drawer final : public StatelessWidget {
 public:
  struct Props {
    std::optional<Color> backgroundColor = {};
    std::optional<double> elevation = {};
    std::optional<ShapeBorder> shape = {};
    std::optional<double> width = {};
    bool isEndDrawer = false;  // set by the scaffold for its end drawer
    WidgetRef child = {};
    Key key = {};
  };
  explicit Drawer(Props p) : StatelessWidget(p.key), props(std::move(p)) {}
  WidgetRef build(BuildContext& context) const override;
  // The width the scaffold slides (the theme's or the default).
  static double widthIn(BuildContext& context, std::optional<double> width);
  const Props props;
};

}  // namespace ui::material
