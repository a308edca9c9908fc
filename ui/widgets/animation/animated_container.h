// AnimatedContainer: a Container whose properties animate. Like every
// implicitly animated widget (implicitly_animated.h), it animates from the old
// value to the new one whenever it is rebuilt with a different value, over
// `animation.duration` along `animation.curve`.
#pragma once

#include "ui/rendering/clip.h"
#include "ui/widgets/animation/implicitly_animated.h"

namespace ui {

// A Container whose size, insets, alignment, colour and decoration animate.
class AnimatedContainer final : public StatefulWidget {
 public:
  struct Props {
    std::optional<Alignment> alignment = {};
    std::optional<EdgeInsets> padding = {};
    std::optional<Color> color = {};
    std::optional<BoxDecoration> decoration = {};
    std::optional<BoxDecoration> foregroundDecoration = {};
    std::optional<double> width = {};
    std::optional<double> height = {};
    std::optional<EdgeInsets> margin = {};
    Clip clipBehavior = Clip::none;
    ImplicitAnimationTiming animation = {};
    WidgetRef child = {};
    Key key = {};
  };
  explicit AnimatedContainer(Props p) : StatefulWidget(p.key), props(std::move(p)) {}
  std::unique_ptr<StateBase> createState() const override;
  const Props props;
};

}  // namespace ui
