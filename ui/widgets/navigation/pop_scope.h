// PopScope: the pop guard of the route it is in. While `canPop` is false,
// a pop request (back button, Escape, a dismissible barrier) leaves the
// route where it is; onPopInvokedWithResult hears every request, with
// whether it popped and the result.
#pragma once

#include "ui/framework/state.h"

#include <any>
#include <functional>

namespace ui {

class PopScope final : public StatefulWidget {
 public:
  struct Props {
    bool canPop = true;
    std::function<void(bool didPop, const std::any& result)> onPopInvokedWithResult = {};
    WidgetRef child = {};
    Key key = {};
  };
  explicit PopScope(Props p) : StatefulWidget(p.key), props(std::move(p)) {}
  std::unique_ptr<StateBase> createState() const override;
  const Props props;
};

}  // namespace ui
