/*
 * Animates an Align. The state keeps one animated value for the alignment and one for each factor,
 * retargets them when the widget changes, and builds a plain Align from each value sampled at the
 * current progress. The child is passed through unanimated.
 */
#include "ui/widgets/animation/animated_align.h"

#include "ui/widgets/layout/align.h"

#include <numbers>

namespace ui {

namespace {

class AnimatedAlignState final : public ImplicitlyAnimatedState<AnimatedAlign> {
  AnimatedValue<Alignment> alignment_;
  AnimatedValue<std::optional<double>> widthFactor_, heightFactor_;
  bool retarget(double t) override {
    const auto& p = widget().props;
    // Every retarget call is an argument to anyChanged, so all three run even after one has
    // already reported a change. Each is given the current progress t.
    return anyChanged(alignment_.retarget(p.alignment, t), widthFactor_.retarget(p.widthFactor, t),
                      heightFactor_.retarget(p.heightFactor, t));
  }
  WidgetRef build(BuildContext&) override {
    const double t = progress();
    return make<Align>({.alignment = alignment_.at(t),
                        .widthFactor = widthFactor_.at(t),
                        .heightFactor = heightFactor_.at(t),
                        .child = widget().props.child});
  }
};

}  // namespace

std::unique_ptr<StateBase> AnimatedAlign::createState() const { return std::make_unique<AnimatedAlignState>(); }

}  // namespace ui
