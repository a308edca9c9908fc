// State of a StatefulWidget: created once per element, kept across rebuilds,
// disposed when the element leaves the tree. Lifecycle: initState ->
// didChangeDependencies -> build (-> didUpdateWidget / didChangeDependencies
// -> build)* -> deactivate (-> activate when re-inserted) -> dispose.
// Next: stateful_element.h (StatefulElement drives these calls).
#pragma once

#include "ui/framework/forward.h"
#include "ui/framework/widget.h"

#include <utility>

namespace ui {

class StateBase {
 public:
  StateBase() = default;
  virtual ~StateBase() = default;
  StateBase(const StateBase&) = delete;
  StateBase& operator=(const StateBase&) = delete;

  virtual void initState() {}
  virtual void didChangeDependencies() {}
  virtual WidgetRef build(BuildContext& context) = 0;
  virtual void deactivate() {}
  virtual void activate() {}
  virtual void dispose() {}

  // True between initState and dispose.
  bool mounted() const { return element_ != nullptr; }
  // The element of this state; only valid while mounted.
  BuildContext& context() const;
  const StatefulWidget& widgetBase() const { return *widget_; }

  // Runs `fn` and schedules a rebuild. After dispose it only logs.
  template <typename Fn>
  void setState(Fn&& fn) {
    std::forward<Fn>(fn)();
    markNeedsBuild();
  }
  void setState() { markNeedsBuild(); }

 protected:
  virtual void didUpdateWidgetBase(const StatefulWidget& oldWidget) { (void)oldWidget; }

 private:
  friend class StatefulElement;
  void markNeedsBuild();
  StatefulElement* element_ = nullptr;
  std::shared_ptr<const StatefulWidget> widget_;
};

// The typed base most states derive from: widget() is the current W.
template <typename W>
class State : public StateBase {
 public:
  const W& widget() const { return static_cast<const W&>(widgetBase()); }

 protected:
  // Called when the parent rebuilt with a new W for this state.
  virtual void didUpdateWidget(const W& oldWidget) { (void)oldWidget; }

 private:
  void didUpdateWidgetBase(const StatefulWidget& oldWidget) final {
    didUpdateWidget(static_cast<const W&>(oldWidget));
  }
};

}  // namespace ui
