// AnimatedScale: scales its child about an alignment, animating to each new
// scale (see implicitly_animated.h).
#pragma once

#include "ui/widgets/animation/implicitly_animated.h"

namespace ui {

class AnimatedScale final : public StatefulWidget {
 public:
  struct Props {
    double scale = 1.0;
    Alignment alignment = Alignment::center();
    ImplicitAnimationTiming animation = {};
    WidgetRef child = {};
    Key key = {};
  };
  explicit AnimatedScale(Props p) : StatefulWidget(p.key), props(std::move(p)) {}
  std::unique_ptr<StateBase> createState() const override;
  const Props props;
};

}  // namespace ui
