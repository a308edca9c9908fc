// Implicitly animated widgets: each animates its own property from the old
// value to the new one whenever it is rebuilt with a different value, over
// `animation.duration` along `animation.curve`, calling `animation.onEnd`
// when a run finishes: AnimatedOpacity, AnimatedAlign, AnimatedPadding,
// AnimatedPositioned, AnimatedRotation, AnimatedScale, AnimatedSlide,
// AnimatedContainer, AnimatedDefaultTextStyle. Also: animated_size.h,
// animated_switcher.h, animated_cross_fade.h, tween_animation_builder.h.
#pragma once

#include "ui/widgets/container.h"
#include "ui/widgets/default_text_style.h"
#include "ui/widgets/implicitly_animated.h"

namespace ui {

#define UI_IMPLICIT_WIDGET(Name)                                           \
 public:                                                                   \
  explicit Name(Props p) : StatefulWidget(p.key), props(std::move(p)) {}   \
  std::unique_ptr<StateBase> createState() const override;                 \
  const Props props

class AnimatedOpacity final : public StatefulWidget {
 public:
  struct Props {
    double opacity = 1.0;
    ImplicitAnimationTiming animation = {};
    WidgetRef child = {};
    Key key = {};
  };
  UI_IMPLICIT_WIDGET(AnimatedOpacity);
};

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
  UI_IMPLICIT_WIDGET(AnimatedAlign);
};

class AnimatedPadding final : public StatefulWidget {
 public:
  struct Props {
    EdgeInsets padding = {};
    ImplicitAnimationTiming animation = {};
    WidgetRef child = {};
    Key key = {};
  };
  UI_IMPLICIT_WIDGET(AnimatedPadding);
};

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
  UI_IMPLICIT_WIDGET(AnimatedPositioned);
};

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
  UI_IMPLICIT_WIDGET(AnimatedRotation);
};

class AnimatedScale final : public StatefulWidget {
 public:
  struct Props {
    double scale = 1.0;
    Alignment alignment = Alignment::center();
    ImplicitAnimationTiming animation = {};
    WidgetRef child = {};
    Key key = {};
  };
  UI_IMPLICIT_WIDGET(AnimatedScale);
};

// Translation by a fraction of the child's own size.
class AnimatedSlide final : public StatefulWidget {
 public:
  struct Props {
    Offset offset = {};
    ImplicitAnimationTiming animation = {};
    WidgetRef child = {};
    Key key = {};
  };
  UI_IMPLICIT_WIDGET(AnimatedSlide);
};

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
  UI_IMPLICIT_WIDGET(AnimatedContainer);
};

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
  UI_IMPLICIT_WIDGET(AnimatedDefaultTextStyle);
};

#undef UI_IMPLICIT_WIDGET

}  // namespace ui
