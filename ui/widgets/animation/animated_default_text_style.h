// AnimatedDefaultTextStyle: a DefaultTextStyle whose style animates to each
// new value (see implicitly_animated.h).
#pragma once

#include "ui/text/paragraph.h"
#include "ui/widgets/animation/implicitly_animated.h"

namespace ui {

class AnimatedDefaultTextStyle final : public StatefulWidget {
 public:
  struct Props {
    TextStyle style = {};
    std::optional<TextAlign> textAlign = {};
    bool softWrap = true;
    TextOverflow overflow = TextOverflow::clip;
    std::optional<int> maxLines = {};
    ImplicitAnimationTiming animation = {};
    WidgetRef child = {};
    Key key = {};
  };
  explicit AnimatedDefaultTextStyle(Props p) : StatefulWidget(p.key), props(std::move(p)) {}
  std::unique_ptr<StateBase> createState() const override;
  const Props props;
};

}  // namespace ui
