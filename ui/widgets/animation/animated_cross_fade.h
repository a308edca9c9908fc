// AnimatedCrossFade: shows one of two children and cross-fades between them
// when `crossFadeState` changes, while its size moves from the one child's
// size to the other's (an AnimatedSize along `sizeCurve`). The child being
// shown lies on top and sizes the box; the other lies under it, aligned to
// the top edge, and takes neither pointer input nor focus.
#pragma once

#include "ui/animation/curves.h"
#include "ui/foundation/alignment.h"
#include "ui/framework/state.h"
#include "ui/scheduler/clock.h"

#include <optional>

namespace ui {

enum class CrossFadeState { showFirst, showSecond };

class AnimatedCrossFade final : public StatefulWidget {
 public:
  // Lays out the shown child (`top`) over the other one. Give each the
  // same widget type under its key in both places, so that the two keep
  // their state when they swap.
  using LayoutBuilder = std::function<WidgetRef(const WidgetRef& top, const Key& topKey, const WidgetRef& bottom,
                                                const Key& bottomKey)>;

  struct Props {
    WidgetRef firstChild = {};
    WidgetRef secondChild = {};
    CrossFadeState crossFadeState = CrossFadeState::showFirst;
    Duration duration{0};
    std::optional<Duration> reverseDuration = {};  // back to the first child
    CurveRef firstCurve = Curves::linear;
    CurveRef secondCurve = Curves::linear;
    CurveRef sizeCurve = Curves::linear;
    Alignment alignment = Alignment::topCenter();
    LayoutBuilder layoutBuilder = {};  // default: defaultLayout
    Key key = {};
  };
  explicit AnimatedCrossFade(Props p) : StatefulWidget(p.key), props(std::move(p)) {}
  std::unique_ptr<StateBase> createState() const override;
  const Props props;

  // A stack sized by the top child, the bottom one stretched across its top edge.
  static WidgetRef defaultLayout(const WidgetRef& top, const Key& topKey, const WidgetRef& bottom,
                                 const Key& bottomKey);
};

}  // namespace ui
