#pragma once

#include "ui/widgets/animation/implicitly_animated.h"

namespace ui {

// Translation by a fraction of the child's own size.
class AnimatedSlide final : public StatefulWidget {
 public:
  struct Props {
    Offset offset = {};
    ImplicitAnimationTiming animation = {};
    WidgetRef child = {};
    Key key = {};
  };
  explicit AnimatedSlide(Props p) : StatefulWidget(p.key), props(std::move(p)) {}
  std::unique_ptr<StateBase> createState() const override;
  const Props props;
};

}  // namespace ui
