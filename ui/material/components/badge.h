// A badge on the top-end corner of its child: a small dot (6 px) without a
// label, or a 16-px pill holding a short text or widget. Unset values come
// from the badge theme, then the material 3 defaults (error colours, the
// small label style).
#pragma once

#include "ui/foundation/alignment.h"
#include "ui/foundation/color.h"
#include "ui/foundation/edge_insets.h"
#include "ui/framework/widget.h"
#include "ui/text/text_style.h"

#include <optional>
#include <string>

namespace ui::material {

class Badge final : public StatelessWidget {
 public:
  struct Props {
    std::optional<std::string> text = {};  // a large badge with this text
    WidgetRef label = {};                  // or with this widget
    bool isLabelVisible = true;
    std::optional<Color> backgroundColor = {};
    std::optional<Color> textColor = {};
    std::optional<TextStyle> textStyle = {};
    std::optional<double> smallSize = {};
    std::optional<double> largeSize = {};
    std::optional<EdgeInsets> padding = {};
    // Moves the badge from its place over the child's top-end corner.
    std::optional<Offset> offset = {};
    WidgetRef child = {};
    Key key = {};
  };
  explicit Badge(Props p) : StatelessWidget(p.key), props(std::move(p)) {}
  WidgetRef build(BuildContext& context) const override;
  const Props props;
};

}  // namespace ui::material
