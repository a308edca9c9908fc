// AnimatedOpacity: an Opacity whose opacity animates to each new value
// (see implicitly_animated.h).
#pragma once

#include "ui/widgets/animation/implicitly_animated.h"

namespace ui {

class AnimatedOpacity final : public StatefulWidget {
 public:
  struct Props {
    double opacity = 1.0;
    ImplicitAnimationTiming animation = {};
    WidgetRef child = {};
    Key key = {};
  };
  explicit AnimatedOpacity(Props p) : StatefulWidget(p.key), props(std::move(p)) {}
  std::unique_ptr<StateBase> createState() const override;
  const Props props;
};

}  // namespace ui
