// TweenAnimationBuilder<T>: animates a value of any type to `end` and builds
// with the current value. Numbers (angles, uniform scales) use the toolkit's
// lerp; a bundle of styles such as a theme passes its own `lerp` and builds
// its inherited scope around `child`, so that a theme change blends over
// time for everything below. The first build starts at `begin` when given;
// later changes of `end` run from wherever the value is.
#pragma once

#include "ui/widgets/animation/implicitly_animated.h"

#include <concepts>
#include <optional>

namespace ui {

template <typename T = double>
class TweenAnimationBuilder final : public StatefulWidget {
 public:
  struct Props {
    std::optional<T> begin = {};
    T end = {};
    // Default: the toolkit's lerpValue for T (or a switch halfway).
    std::function<T(const T& a, const T& b, double t)> lerp = {};
    // Default: operator==. A type without one needs `equals`, or every
    // rebuild counts as a change.
    std::function<bool(const T& a, const T& b)> equals = {};
    std::function<WidgetRef(BuildContext&, const T& value, const WidgetRef& child)> builder = {};
    ImplicitAnimationTiming animation = {};
    WidgetRef child = {};
    Key key = {};
  };
  explicit TweenAnimationBuilder(Props p) : StatefulWidget(p.key), props(std::move(p)) {}
  std::unique_ptr<StateBase> createState() const override;
  const Props props;
};

namespace detail {

template <typename T>
class TweenAnimationBuilderState final : public ImplicitlyAnimatedState<TweenAnimationBuilder<T>> {
  using Base = ImplicitlyAnimatedState<TweenAnimationBuilder<T>>;

 public:
  void initState() override {
    const auto& p = this->widget().props;
    if (p.begin) {
      begin_ = end_ = *p.begin;
      started_ = true;
    }
    Base::initState();
    if (p.begin && !same(*p.begin, p.end)) this->restart();
  }

  WidgetRef build(BuildContext& context) override {
    const auto& p = this->widget().props;
    const T value = at(this->progress());
    return p.builder ? p.builder(context, value, p.child) : p.child;
  }

 private:
  bool retarget(double t) override {
    const T& target = this->widget().props.end;
    if (!started_) {
      begin_ = end_ = target;
      started_ = true;
      return false;
    }
    if (same(target, end_)) return false;
    begin_ = at(t);
    end_ = target;
    return true;
  }

  // Only the exact ends are pinned: overshooting curves go beyond them.
  T at(double t) const {
    if (t == 0.0) return begin_;
    if (t == 1.0) return end_;
    const auto& lerp = this->widget().props.lerp;
    if (lerp) return lerp(begin_, end_, t);
    if constexpr (requires(const T& v) { lerpValue(v, v, 0.0); }) {
      return lerpValue(begin_, end_, t);
    } else {
      return t < 0.5 ? begin_ : end_;
    }
  }

  bool same(const T& a, const T& b) const {
    const auto& equals = this->widget().props.equals;
    if (equals) return equals(a, b);
    if constexpr (std::equality_comparable<T>) {
      return a == b;
    } else {
      return false;
    }
  }

  T begin_ = {};
  T end_ = {};
  bool started_ = false;
};

}  // namespace detail

template <typename T>
std::unique_ptr<StateBase> TweenAnimationBuilder<T>::createState() const {
  return std::make_unique<detail::TweenAnimationBuilderState<T>>();
}

}  // namespace ui
