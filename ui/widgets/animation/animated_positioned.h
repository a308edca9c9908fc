/*
 * Declares AnimatedPositioned. Its props give a Positioned's edges and size plus the
 * ImplicitAnimationTiming, and createState supplies the state that animates them. Each of the six
 * geometry fields is optional and is animated on its own.
 */
#pragma once

#include "ui/widgets/animation/implicitly_animated.h"

namespace ui {

// A Positioned (child of a Stack) whose edges and size animate.
class AnimatedPositioned final : public StatefulWidget {
 public:
  struct Props {
    std::optional<double> left = {};
    std::optional<double> top = {};
    std::optional<double> right = {};
    std::optional<double> bottom = {};
    std::optional<double> width = {};
    std::optional<double> height = {};
    ImplicitAnimationTiming animation = {};
    WidgetRef child = {};
    Key key = {};
  };
  explicit AnimatedPositioned(Props p) : StatefulWidget(p.key), props(std::move(p)) {}
  std::unique_ptr<StateBase> createState() const override;
  const Props props;
};

}  // namespace ui
