// An important message at the top of the scaffold's body, shown and queued
// through ScaffoldMessenger until an action closes it: content, an optional
// leading widget, and actions beside the content (one action) or below it.
// Unset values come from the banner theme, then the material 3 defaults.
#pragma once

#include "ui/foundation/color.h"
#include "ui/foundation/edge_insets.h"
#include "ui/framework/widget.h"
#include "ui/text/text_style.h"

#include <functional>
#include <optional>

namespace ui::material {

class MaterialBanner final : public StatelessWidget {
 public:
  struct Props {
    WidgetRef content = {};
    WidgetRef leading = {};
    WidgetList actions = {};
    std::optional<TextStyle> contentTextStyle = {};
    std::optional<EdgeInsets> padding = {};
    std::optional<EdgeInsets> leadingPadding = {};
    // Actions go below the content even when there is only one.
    bool forceActionsBelow = false;
    std::optional<Color> backgroundColor = {};
    std::optional<Color> surfaceTintColor = {};
    std::optional<Color> shadowColor = {};
    std::optional<Color> dividerColor = {};
    std::optional<double> elevation = {};
    double minActionBarHeight = 52;
    std::optional<EdgeInsets> margin = {};
    std::function<void()> onVisible = {};
    Key key = {};
  };
  explicit MaterialBanner(Props p) : StatelessWidget(p.key), props(std::move(p)) {}
  WidgetRef build(BuildContext& context) const override;
  const Props props;
};

}  // namespace ui::material
