// AnimatedSize: follows its child's own size over time. Whenever the child
// lays out at a new size, the box grows or shrinks to it over
// `animation.duration` along `animation.curve` (from wherever it is, also
// mid-run), aligning the child and clipping it while it is the larger, and
// calls `animation.onEnd` once per finished run. Render: ui/rendering/render_animated_size.h.
#pragma once

#include "ui/foundation/alignment.h"
#include "ui/rendering/clip.h"
#include "ui/widgets/animation/implicitly_animated.h"

namespace ui {

class AnimatedSize final : public StatefulWidget {
 public:
  struct Props {
    Alignment alignment = Alignment::center();
    Clip clipBehavior = Clip::hardEdge;
    ImplicitAnimationTiming animation = {};
    WidgetRef child = {};
    Key key = {};
  };
  explicit AnimatedSize(Props p) : StatefulWidget(p.key), props(std::move(p)) {}
  std::unique_ptr<StateBase> createState() const override;
  const Props props;
};

}  // namespace ui
