// AnimatedAlign: an Align whose alignment and factors animate to each new
// value (see implicitly_animated.h).
#pragma once

#include "ui/widgets/animation/implicitly_animated.h"

namespace ui {

class AnimatedAlign final : public StatefulWidget {
 public:
  struct Props {
    Alignment alignment = Alignment::center();
    std::optional<double> widthFactor = {};
    std::optional<double> heightFactor = {};
    ImplicitAnimationTiming animation = {};
    WidgetRef child = {};
    Key key = {};
  };
  explicit AnimatedAlign(Props p) : StatefulWidget(p.key), props(std::move(p)) {}
  std::unique_ptr<StateBase> createState() const override;
  const Props props;
};

}  // namespace ui
