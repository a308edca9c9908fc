#pragma once

#include "ui/foundation/key.h"
#include "ui/framework/widget.h"

namespace ui {

// Gives `child` a key without changing it, so that a list of children built
// elsewhere can be matched by key (switchers, cross fades).
class KeyedSubtree final : public StatelessWidget {
 public:
  struct Props {
    WidgetRef child = {};
    Key key = {};
  };
  explicit KeyedSubtree(Props p) : StatelessWidget(p.key), props(std::move(p)) {}
  WidgetRef build(BuildContext&) const override { return props.child; }
  const Props props;
};

}  // namespace ui
