// KeepAlive: an item of a lazy list or grid that keeps its element and
// state (but leaves layout and paint) while it is scrolled out of the
// cache area. Only the item's own top widget counts.
#pragma once

#include "ui/framework/widget.h"

namespace ui {

class KeepAlive final : public StatelessWidget {
 public:
  struct Props {
    bool keepAlive = true;
    WidgetRef child = {};
    Key key = {};
  };
  explicit KeepAlive(Props p) : StatelessWidget(p.key), props(std::move(p)) {}
  WidgetRef build(BuildContext&) const override { return props.child; }
  const Props props;
};

}  // namespace ui
