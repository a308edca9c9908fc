// A brief message at the bottom of the scaffold, shown and queued through
// ScaffoldMessenger: content, an optional action and close icon, fixed to
// the bottom edge or floating above it. Unset values come from the snack
// bar theme, then the material 3 defaults (inverse surface colours).
#pragma once

#include "ui/foundation/color.h"
#include "ui/foundation/edge_insets.h"
#include "ui/foundation/widget_options.h"
#include "ui/framework/widget.h"
#include "ui/painting/shape_border.h"
#include "ui/scheduler/clock.h"

#include <functional>
#include <optional>
#include <string>

namespace ui::material {

struct SnackBarAction {
  std::string label;
  std::function<void()> onPressed;
  std::optional<Color> textColor = {};
};

class SnackBar final : public StatelessWidget {
 public:
  static constexpr Duration kDefaultDuration = std::chrono::milliseconds(4000);

  struct Props {
    WidgetRef content = {};
    std::optional<SnackBarAction> action = {};
    // How long it stays after it has come in; zero stays until hidden.
    Duration duration = kDefaultDuration;
    std::optional<SnackBarBehavior> behavior = {};
    std::optional<Color> backgroundColor = {};
    std::optional<double> elevation = {};
    std::optional<EdgeInsets> margin = {};  // floating only
    std::optional<EdgeInsets> padding = {};
    std::optional<double> width = {};  // floating only
    std::optional<ShapeBorder> shape = {};
    std::optional<bool> showCloseIcon = {};
    std::optional<Color> closeIconColor = {};
    std::function<void()> onVisible = {};
    Key key = {};
  };
  explicit SnackBar(Props p) : StatelessWidget(p.key), props(std::move(p)) {}
  WidgetRef build(BuildContext& context) const override;
  const Props props;
};

}  // namespace ui::material
