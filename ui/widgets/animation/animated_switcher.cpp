/*
 * Runs AnimatedSwitcher's cross-transitions. The state keeps one SwitcherEntry per child on
 * screen: current_ for the incoming child, and leaving_ for old children on their way out. Each
 * entry has its own controller, curved animation and cached transition widget. When a rebuild
 * brings a child that cannot update the current one, the current entry is reversed into leaving_
 * and a new entry runs forward. A status listener drops a leaving entry once its controller is
 * dismissed, and release silences each controller before its entry goes.
 */
#include "ui/widgets/animation/animated_switcher.h"

#include "ui/animation/animation_controller.h"
#include "ui/framework/view_services.h"
#include "ui/widgets/animation/ticker_mode.h"
#include "ui/widgets/animation/transitions.h"
#include "ui/widgets/builders/keyed_subtree.h"
#include "ui/widgets/layout/stack.h"

#include <algorithm>

namespace ui {

namespace {

// One child the switcher shows: coming in (current) or leaving.
struct SwitcherEntry {
  int64_t serial = 0;  // keys the entry's subtree among its siblings
  WidgetRef child;
  std::shared_ptr<AnimationController> controller;
  std::shared_ptr<Animation<double>> animation;
  ListenerId statusListener = 0;
  WidgetRef transition;
};

class AnimatedSwitcherState final : public State<AnimatedSwitcher> {
 public:
  void initState() override { addEntryForNewChild(false); }

  // Every controller, including those of leaving children, is given the new durations.
  void didUpdateWidget(const AnimatedSwitcher& old) override {
    const auto& p = widget().props;
    for (auto* e : entries()) {
      e->controller->setDuration(p.duration);
      e->controller->setReverseDuration(p.reverseDuration);
    }
    // Curved animations are rebuilt only when a curve changes. On ordinary rebuilds, transition
    // builders keep receiving the same animation objects.
    const bool sameCurves = old.props.switchInCurve == p.switchInCurve &&
                            old.props.switchOutCurve == p.switchOutCurve;
    const bool hadChild = current_ != nullptr;
    // A new entry is needed when a child appears or disappears, or when Widget::canUpdate rejects
    // it against the current one. Going from a child to none only reverses the current entry;
    // addEntryForNewChild then returns without adding one.
    if (bool(p.child) != hadChild || (p.child && !Widget::canUpdate(*p.child, *current_->child))) {
      addEntryForNewChild(true);
    } else if (current_) {
      current_->child = p.child;
      if (!sameCurves) current_->animation = curved(current_->controller);
      buildTransition(*current_);
    }
    // A new builder applies to the leaving children too.
    for (auto& e : leaving_) {
      if (!sameCurves) e->animation = curved(e->controller);
      buildTransition(*e);
    }
  }

  void dispose() override {
    // Stops every controller and removes every listener, so no callback can reach this state after
    // it is gone.
    for (auto* e : entries()) release(*e);
  }

  WidgetRef build(BuildContext&) override {
    WidgetList previous;
    for (const auto& e : leaving_) previous.push_back(e->transition);
    const WidgetRef current = current_ ? current_->transition : WidgetRef();
    const auto& layout = widget().props.layoutBuilder;
    return layout ? layout(current, previous) : AnimatedSwitcher::centredStack(current, previous);
  }

 private:
  // Leaving entries come first, in the order they started leaving, and the current entry comes
  // last if there is one.
  std::vector<SwitcherEntry*> entries() {
    std::vector<SwitcherEntry*> all;
    for (auto& e : leaving_) all.push_back(e.get());
    if (current_) all.push_back(current_.get());
    return all;
  }

  std::shared_ptr<Animation<double>> curved(const std::shared_ptr<AnimationController>& controller) const {
    const auto& p = widget().props;
    return std::make_shared<CurvedAnimation>(controller, p.switchInCurve, p.switchOutCurve);
  }

  void buildTransition(SwitcherEntry& e) const {
    const auto& builder = widget().props.transitionBuilder;
    WidgetRef wrapped = builder ? builder(e.child, e.animation)
                                : AnimatedSwitcher::fadeTransition(e.child, e.animation);
    // The serial comes from nextSerial_++ and is never reused. Two entries with the same child
    // type therefore stay separate subtrees while both are shown.
    e.transition = make<KeyedSubtree>({.child = std::move(wrapped), .key = ValueKey(e.serial)});
  }

  void addEntryForNewChild(bool animate) {
    if (current_) {
      // The raw pointer is taken before the move, so the entry can still be reversed once current_
      // is empty.
      SwitcherEntry* leaving = current_.get();
      leaving_.push_back(std::move(current_));
      leaving->controller->reverse();
    }
    const auto& p = widget().props;
    if (!p.child) return;
    auto e = std::make_unique<SwitcherEntry>();
    e->serial = nextSerial_++;
    e->child = p.child;
    e->controller = std::make_shared<AnimationController>(
        TickerMode::tickersOf(context()),
        AnimationController::Options{.duration = p.duration, .reverseDuration = p.reverseDuration});
    e->animation = curved(e->controller);
    SwitcherEntry* entry = e.get();
    // Capturing this and the raw entry pointer relies on release removing the listener before the
    // entry or the state is destroyed. The check against current_ keeps the current entry from
    // removing itself.
    e->statusListener = e->controller->addStatusListener([this, entry](AnimationStatus s) {
      if (s == AnimationStatus::dismissed && entry != current_.get()) removeLeaving(entry);
    });
    buildTransition(*e);
    current_ = std::move(e);
    // The first child, added from initState, appears fully at 1.0. Later children run forward from
    // the start.
    if (animate) {
      current_->controller->forward();
    } else {
      current_->controller->setValue(1.0);
    }
  }

  // A leaving child finished its way out.
  void removeLeaving(SwitcherEntry* entry) {
    // Entries are found by pointer, and one already removed is ignored. release runs before erase,
    // so the controller stops before the entry is destroyed; setState then rebuilds without it.
    auto it = std::find_if(leaving_.begin(), leaving_.end(), [entry](const auto& e) { return e.get() == entry; });
    if (it == leaving_.end()) return;
    release(**it);
    leaving_.erase(it);
    setState();
  }

  // The transition widget may keep the controller alive a little longer;
  // it must no longer tick or call back into this state.
  static void release(SwitcherEntry& e) {
    e.controller->stop();
    e.controller->removeStatusListener(e.statusListener);
  }

  // current_ is null while the widget has no child.
  std::unique_ptr<SwitcherEntry> current_;
  std::vector<std::unique_ptr<SwitcherEntry>> leaving_;
  int64_t nextSerial_ = 0;
};

}  // namespace

std::unique_ptr<StateBase> AnimatedSwitcher::createState() const { return std::make_unique<AnimatedSwitcherState>(); }

WidgetRef AnimatedSwitcher::fadeTransition(const WidgetRef& child,
                                           const std::shared_ptr<Animation<double>>& animation) {
  return make<FadeTransition>({.animation = animation, .child = child});
}

WidgetRef AnimatedSwitcher::scaleTransition(const WidgetRef& child,
                                            const std::shared_ptr<Animation<double>>& animation) {
  return make<ScaleTransition>({.animation = animation, .child = child});
}

WidgetRef AnimatedSwitcher::rotationTransition(const WidgetRef& child,
                                               const std::shared_ptr<Animation<double>>& animation) {
  return make<RotationTransition>({.animation = animation, .child = child});
}

// Leaving children are listed first, oldest first, so the current child comes after all of them in
// the stack's children.
WidgetRef AnimatedSwitcher::centredStack(const WidgetRef& current, const WidgetList& previous) {
  WidgetList children = previous;
  if (current) children.push_back(current);
  return make<Stack>({.alignment = Alignment::center(), .children = std::move(children)});
}

}  // namespace ui
