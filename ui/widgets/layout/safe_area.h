#pragma once

#include "ui/foundation/edge_insets.h"
#include "ui/foundation/key.h"
#include "ui/framework/widget.h"

namespace ui {

// Insets its child by the system padding (notches, bars) from MediaQuery,
// on the chosen sides, at least by `minimum`; descendants see that padding
// removed.
class SafeArea final : public StatelessWidget {
 public:
  struct Props {
    bool left = true;
    bool top = true;
    bool right = true;
    bool bottom = true;
    EdgeInsets minimum = {};
    bool maintainBottomViewPadding = false;
    WidgetRef child = {};
    Key key = {};
  };
  explicit SafeArea(Props p) : StatelessWidget(p.key), props(std::move(p)) {}
  WidgetRef build(BuildContext& context) const override;
  const Props props;
};

}  // namespace ui
