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

// Fades its child: opacity is animated and applied through an Opacity widget.
class AnimatedOpacity final : public StatefulWidget {
 public:
  struct Props {
    // 1.0 is fully opaque and 0.0 is invisible.
    double opacity = 1.0;
    ImplicitAnimationTiming animation = {};
    WidgetRef child = {};
    Key key = {};
  };
  // The key goes to StatefulWidget, and the props are kept for the state to read through widget().
  explicit AnimatedOpacity(Props p) : StatefulWidget(p.key), props(std::move(p)) {}
  std::unique_ptr<StateBase> createState() const override;
  const Props props;
};

// Moves its child within itself by animating the alignment and the optional size factors, all of
// which are passed to Align.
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

// Animates the padding around its child; the state clamps the insets at zero or above before use.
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

// A Positioned (child of a Stack) whose edges and size animate.
class AnimatedPositioned final : public StatefulWidget {
 public:
  struct Props {
    std::optional<double> left = {};
    std::optional<double> top = {};
    std::optional<double> right = {};
    std::optional<double> bottom = {};
    std::optional<double> width = {};
    // Each of the six values animates on its own and is handed to Positioned as an optional.
    std::optional<double> height = {};
    ImplicitAnimationTiming animation = {};
    WidgetRef child = {};
    Key key = {};
  };
  explicit AnimatedPositioned(Props p) : StatefulWidget(p.key), props(std::move(p)) {}
  std::unique_ptr<StateBase> createState() const override;
  const Props props;
};

// Rotation by `turns` (1 = a full turn) about `alignment`.
class AnimatedRotation final : public StatefulWidget {
 public:
  struct Props {
    // 0.5 is half a turn; the state multiplies by 2π to get radians.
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

class AnimatedScale final : public StatefulWidget {
 public:
  struct Props {
    // Applied equally on both axes about alignment, so 2.0 doubles the child's drawn size.
    double scale = 1.0;
    Alignment alignment = Alignment::center();
    ImplicitAnimationTiming animation = {};
    WidgetRef child = {};
    Key key = {};
  };
  explicit AnimatedScale(Props p) : StatefulWidget(p.key), props(std::move(p)) {}
  std::unique_ptr<StateBase> createState() const override;
  const Props props;
};

// Translation by a fraction of the child's own size.
class AnimatedSlide final : public StatefulWidget {
 public:
  struct Props {
    // (0, 1) shifts the child down by its own height.
    Offset offset = {};
    ImplicitAnimationTiming animation = {};
    WidgetRef child = {};
    Key key = {};
  };
  explicit AnimatedSlide(Props p) : StatefulWidget(p.key), props(std::move(p)) {}
  std::unique_ptr<StateBase> createState() const override;
  const Props props;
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
    // In the state's build, width and height are clamped at zero and padding and margin at
    // non-negative insets.
    std::optional<double> width = {};
    std::optional<double> height = {};
    std::optional<EdgeInsets> margin = {};
    // Not animated: a new clip takes effect at once.
    Clip clipBehavior = Clip::none;
    ImplicitAnimationTiming animation = {};
    WidgetRef child = {};
    Key key = {};
  };
  explicit AnimatedContainer(Props p) : StatefulWidget(p.key), props(std::move(p)) {}
  std::unique_ptr<StateBase> createState() const override;
  const Props props;
};

class AnimatedDefaultTextStyle final : public StatefulWidget {
 public:
  struct Props {
    // The only animated field; textAlign, softWrap, overflow and maxLines switch at once.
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
