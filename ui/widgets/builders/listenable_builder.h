/*
 * Declares ListenableBuilder, whose state rebuilds its builder on each notification from a
 * Listenable and passes `child` through without rebuilding it. ValueListenableBuilder is
 * stateless: each of its builds returns a ListenableBuilder on its ValueNotifier. That wrapper
 * reads the notifier's current value inside the builder, so every notification delivers the latest
 * value.
 */
#pragma once

#include "ui/foundation/change_notifier.h"
#include "ui/framework/state.h"

#include <functional>

namespace ui {

// Rebuilds `builder` whenever `listenable` notifies; `child` is passed through
// untouched (a subtree that need not rebuild).
class ListenableBuilder final : public StatefulWidget {
 public:
  struct Props {
    // Not owned; the subscription is tied to this pointer and remade only when a new widget
    // carries a different one.
    Listenable* listenable = nullptr;
    std::function<WidgetRef(BuildContext&, const WidgetRef& child)> builder = {};
    WidgetRef child = {};
    Key key = {};
  };
  explicit ListenableBuilder(Props p) : StatefulWidget(p.key), props(std::move(p)) {}
  std::unique_ptr<StateBase> createState() const override;
  const Props props;
};

template <typename T>
class ValueListenableBuilder final : public StatelessWidget {
 public:
  struct Props {
    ValueNotifier<T>* valueListenable = nullptr;
    std::function<WidgetRef(BuildContext&, const T&, const WidgetRef& child)> builder = {};
    WidgetRef child = {};
    Key key = {};
  };
  explicit ValueListenableBuilder(Props p) : StatelessWidget(p.key), props(std::move(p)) {}
  WidgetRef build(BuildContext&) const override {
    // The pointer and the builder are copied out so the lambda does not refer back to this
    // widget's props.
    auto* notifier = props.valueListenable;
    auto builder = props.builder;
    // The value is read at build time inside the lambda, not here, so a notification that rebuilds
    // only the inner ListenableBuilder still sees the newest value.
    return make<ListenableBuilder>({
        .listenable = notifier,
        .builder = [notifier, builder](BuildContext& c,
                                       const WidgetRef& child) { return builder(c, notifier->value(), child); },
        .child = props.child,
    });
  }
  const Props props;
};

}  // namespace ui
