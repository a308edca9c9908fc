// The top app bar: a toolbar with a leading widget (or the implied drawer
// button of the enclosing scaffold), a title placed at the start or in the
// centre, and actions at the end, on a material surface that rises when
// content scrolls under it. Unset values come from the app bar theme, then
// the material 3 defaults (64 px high, surface colour, titleLarge).
#pragma once

#include "ui/foundation/color.h"
#include "ui/foundation/edge_insets.h"
#include "ui/framework/widget.h"
#include "ui/painting/shape_border.h"
#include "ui/text/text_style.h"

#include <optional>

namespace ui::material {

class AppBar final : public StatelessWidget {
 public:
  static constexpr double kMaterial3ToolbarHeight = 64;
  static constexpr double kMaterial2ToolbarHeight = 56;
  static constexpr double kLeadingWidth = 56;
  static constexpr double kTitleSpacing = 16;

  struct Props {
    WidgetRef leading = {};
    // Without a leading widget: a menu button when the scaffold has a drawer.
    bool automaticallyImplyLeading = true;
    WidgetRef title = {};
    WidgetList actions = {};
    std::optional<Color> backgroundColor = {};
    std::optional<Color> foregroundColor = {};
    std::optional<double> elevation = {};
    std::optional<double> scrolledUnderElevation = {};
    // Content is scrolled under the bar: it takes its scrolled-under look.
    bool scrolledUnder = false;
    std::optional<Color> shadowColor = {};
    std::optional<Color> surfaceTintColor = {};
    std::optional<ShapeBorder> shape = {};
    std::optional<bool> centerTitle = {};
    std::optional<double> titleSpacing = {};
    std::optional<double> toolbarHeight = {};
    std::optional<double> leadingWidth = {};
    std::optional<TextStyle> titleTextStyle = {};
    std::optional<TextStyle> toolbarTextStyle = {};
    std::optional<EdgeInsets> actionsPadding = {};
    // Adds the view's top padding (a status bar) above the toolbar.
    bool primary = true;
    bool forceMaterialTransparency = false;
    Key key = {};
  };
  explicit AppBar(Props p) : StatelessWidget(p.key), props(std::move(p)) {}
  WidgetRef build(BuildContext& context) const override;
  const Props props;
};

}  // namespace ui::material
