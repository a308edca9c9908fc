// A glyph of an icon font (material symbols, the iOS-style icons), square
// at the icon size, coloured and sized by the icon theme unless given, with
// the variable-font axes (fill, weight, grade, optical size) and shadows.
// Mirrored in right-to-left text when the icon asks for it.
#pragma once

#include "ui/foundation/color.h"
#include "ui/foundation/text_direction.h"
#include "ui/framework/widget.h"
#include "ui/painting/box_decoration.h"
#include "ui/painting/icon_data.h"

#include <optional>
#include <string>
#include <vector>

namespace ui::material {

class Icon final : public StatelessWidget {
 public:
  struct Props {
    std::optional<IconData> icon = {};  // none: an empty square
    std::optional<double> size = {};
    std::optional<double> fill = {};
    std::optional<double> weight = {};
    std::optional<double> grade = {};
    std::optional<double> opticalSize = {};
    std::optional<Color> color = {};
    std::optional<std::vector<BoxShadow>> shadows = {};
    std::optional<bool> applyTextScaling = {};
    std::optional<TextDirection> textDirection = {};
    std::string semanticLabel = {};
    Key key = {};
  };
  explicit Icon(Props p) : StatelessWidget(p.key), props(std::move(p)) {}
  WidgetRef build(BuildContext& context) const override;
  const Props props;
};

}  // namespace ui::material
