// ModalBarrier: covers what is below a modal route and takes its pointer
// events; a tap on a dismissible barrier asks the navigator to pop.
// The colour fades in and out with the route's animation.
#pragma once

#include "ui/animation/animation.h"
#include "ui/foundation/color.h"
#include "ui/framework/widget.h"

#include <functional>
#include <memory>

namespace ui {

class ModalBarrier final : public StatelessWidget {
 public:
  struct Props {
    Color color = Color::transparent();
    // Fades the colour in; null shows it at once.
    std::shared_ptr<Animation<double>> animation = {};
    bool dismissible = true;
    std::function<void()> onDismiss = {};
    Key key = {};
  };
  explicit ModalBarrier(Props p) : StatelessWidget(p.key), props(std::move(p)) {}
  WidgetRef build(BuildContext& context) const override;
  const Props props;
};

}  // namespace ui
