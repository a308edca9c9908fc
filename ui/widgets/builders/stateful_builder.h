// StatefulBuilder: builds from a callback that may call a local setState.
#pragma once

#include "ui/framework/state.h"

#include <functional>

namespace ui {

class StatefulBuilder final : public StatefulWidget {
 public:
  using SetState = std::function<void(const std::function<void()>&)>;
  struct Props {
    std::function<WidgetRef(BuildContext&, const SetState&)> builder = {};
    Key key = {};
  };
  explicit StatefulBuilder(Props p) : StatefulWidget(p.key), props(std::move(p)) {}
  std::unique_ptr<StateBase> createState() const override;
  const Props props;
};

}  // namespace ui
