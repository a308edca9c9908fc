/*
 * Declares AnimatedRotation. Its props give the target rotation in turns, the alignment it pivots
 * about and the ImplicitAnimationTiming, and createState returns the state that animates the
 * turns.
 */
#pragma once

#include "ui/widgets/animation/implicitly_animated.h"

namespace ui {

// Rotation by `turns` (1 = a full turn) about `alignment`.
class AnimatedRotation final : public StatefulWidget {
 public:
  struct Props {
    double turns = 0.0;
    Alignment alignment = Alignment::center();
    ImplicitAnimationTiming animation = {};
    WidgetRef child = {};
    Key key = {};
  };
  explicit AnimatedRotation(Props p) : StatefulWidget(p.key), props(std::move(p)) {}
  std::unique_ptr<StateBase> createState() const override;
  const Props props;
};

}  // namespace ui
