// Explicit transitions: widgets driven by an animation the caller owns
// (usually an AnimationController, maybe through a CurvedAnimation); they
// rebuild on each of its ticks. FadeTransition, ScaleTransition,
// RotationTransition (turns), SlideTransition (fractions of the child's
// size) and SizeTransition (grows the child along an axis from 0 to full).
#pragma once

#include "ui/animation/animation.h"
#include "ui/foundation/alignment.h"
#include "ui/framework/state.h"

#include <memory>

namespace ui {

enum class TransitionKind { fade, scale, rotation, slide, size };
enum class TransitionAxis { horizontal, vertical };

class AnimatedTransition : public StatefulWidget {
 public:
  struct Props {
    std::shared_ptr<Animation<double>> animation = {};
    Alignment alignment = Alignment::center();  // scale, rotation
    Offset slideBegin = {};                     // slide: from here at 0 to slideEnd at 1
    Offset slideEnd = {};
    TransitionAxis axis = TransitionAxis::vertical;  // size
    WidgetRef child = {};
    Key key = {};
  };
  AnimatedTransition(TransitionKind kind, Props p) : StatefulWidget(p.key), kind(kind), props(std::move(p)) {}
  std::unique_ptr<StateBase> createState() const override;
  const TransitionKind kind;
  const Props props;
};

class FadeTransition final : public AnimatedTransition {
 public:
  explicit FadeTransition(Props p) : AnimatedTransition(TransitionKind::fade, std::move(p)) {}
};

class ScaleTransition final : public AnimatedTransition {
 public:
  explicit ScaleTransition(Props p) : AnimatedTransition(TransitionKind::scale, std::move(p)) {}
};

class RotationTransition final : public AnimatedTransition {
 public:
  explicit RotationTransition(Props p) : AnimatedTransition(TransitionKind::rotation, std::move(p)) {}
};

class SlideTransition final : public AnimatedTransition {
 public:
  explicit SlideTransition(Props p) : AnimatedTransition(TransitionKind::slide, std::move(p)) {}
};

class SizeTransition final : public AnimatedTransition {
 public:
  explicit SizeTransition(Props p) : AnimatedTransition(TransitionKind::size, std::move(p)) {}
};

}  // namespace ui
