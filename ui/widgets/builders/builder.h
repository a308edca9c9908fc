// Builder: builds its child from a callback with a context of its own.
// Other builders: stateful_builder.h, listenable_builder.h, layout_builder.h.
#pragma once

#include "ui/foundation/key.h"
#include "ui/framework/widget.h"

#include <functional>

namespace ui {

class Builder final : public StatelessWidget {
 public:
  struct Props {
    std::function<WidgetRef(BuildContext&)> builder = {};
    Key key = {};
  };
  explicit Builder(Props p) : StatelessWidget(p.key), props(std::move(p)) {}
  WidgetRef build(BuildContext& context) const override { return props.builder(context); }
  const Props props;
};

}  // namespace ui
