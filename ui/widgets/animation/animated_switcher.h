// AnimatedSwitcher: when its child is replaced by a different one (another
// type or key, or none), the new child transitions in while the old one
// transitions out, both shown together (centred in a stack by default).
// A rebuild with the same child just updates it. Each child has its own
// controller: in over `duration` along `switchInCurve`, out over
// `reverseDuration` (else `duration`) along `switchOutCurve`; several old
// children may be leaving at once. The transition is a fade unless
// `transitionBuilder` says otherwise (see the named builders below).
#pragma once

#include "ui/animation/animation.h"
#include "ui/animation/curves.h"
#include "ui/foundation/alignment.h"
#include "ui/framework/state.h"
#include "ui/scheduler/clock.h"

#include <memory>
#include <optional>

namespace ui {

class AnimatedSwitcher final : public StatefulWidget {
 public:
  // Wraps a child in its transition; `animation` runs 0..1 as it comes in
  // and back to 0 as it leaves.
  using TransitionBuilder =
      std::function<WidgetRef(const WidgetRef& child, const std::shared_ptr<Animation<double>>& animation)>;
  // Lays out the current child (null when there is none) over the leaving ones.
  using LayoutBuilder = std::function<WidgetRef(const WidgetRef& current, const WidgetList& previous)>;

  struct Props {
    WidgetRef child = {};
    Duration duration{0};
    std::optional<Duration> reverseDuration = {};
    CurveRef switchInCurve = Curves::linear;
    CurveRef switchOutCurve = Curves::linear;
    TransitionBuilder transitionBuilder = {};  // default: fadeTransition
    LayoutBuilder layoutBuilder = {};          // default: centredStack
    Key key = {};
  };
  explicit AnimatedSwitcher(Props p) : StatefulWidget(p.key), props(std::move(p)) {}
  std::unique_ptr<StateBase> createState() const override;
  const Props props;

  static WidgetRef fadeTransition(const WidgetRef& child, const std::shared_ptr<Animation<double>>& animation);
  static WidgetRef scaleTransition(const WidgetRef& child, const std::shared_ptr<Animation<double>>& animation);
  // One full turn as the child comes in.
  static WidgetRef rotationTransition(const WidgetRef& child, const std::shared_ptr<Animation<double>>& animation);
  static WidgetRef centredStack(const WidgetRef& current, const WidgetList& previous);
};

}  // namespace ui
