// AnimatedPadding: a Padding whose padding animates to each new value (see
// implicitly_animated.h).
#pragma once

#include "ui/widgets/animation/implicitly_animated.h"

namespace ui {

class AnimatedPadding final : public StatefulWidget {
 public:
  struct Props {
    EdgeInsets padding = {};
    ImplicitAnimationTiming animation = {};
    WidgetRef child = {};
    Key key = {};
  };
  explicit AnimatedPadding(Props p) : StatefulWidget(p.key), props(std::move(p)) {}
  std::unique_ptr<StateBase> createState() const override;
  const Props props;
};

}  // namespace ui
