// SingleChildScrollView: one child, as long as it likes along the axis,
// scrolled inside a box. Fine for forms and short content; long lists want
// a ListView, which builds only what shows.
#pragma once

#include "ui/foundation/edge_insets.h"
#include "ui/framework/widget.h"
#include "ui/rendering/clip.h"
#include "ui/widgets/scrolling/scroll_controller.h"

#include <optional>

namespace ui {

class SingleChildScrollView final : public StatelessWidget {
 public:
  struct Props {
    Axis scrollDirection = Axis::vertical;
    // The content starts at the far end (bottom or right) and grows back.
    bool reverse = false;
    std::optional<EdgeInsets> padding = {};
    ScrollController* controller = nullptr;
    ScrollPhysicsRef physics = {};
    Clip clipBehavior = Clip::hardEdge;
    WidgetRef child = {};
    Key key = {};
  };
  explicit SingleChildScrollView(Props p) : StatelessWidget(p.key), props(std::move(p)) {}
  WidgetRef build(BuildContext& context) const override;
  const Props props;
};

}  // namespace ui
