// Widgets that build from a callback: Builder (a fresh context), StatefulBuilder
// (local setState), ListenableBuilder / ValueListenableBuilder (rebuild when a
// Listenable notifies), KeyedSubtree (a key for a built child) and
// LayoutBuilder (see layout_builder.h).
#pragma once

#include "ui/foundation/change_notifier.h"
#include "ui/widgets/state.h"

#include <functional>

namespace ui {

class Builder final : public StatelessWidget {
 public:
  struct Props {
    std::function<WidgetRef(BuildContext&)> builder = {};
    Key key = {};
  };
  explicit Builder(Props p) : StatelessWidget(p.key), props(std::move(p)) {}
  WidgetRef build(BuildContext& context) const override { return props.builder(context); }
  const Props props;
};

// Gives `child` a key without changing it, so that a list of children built
// elsewhere can be matched by key (switchers, cross fades).
class KeyedSubtree final : public StatelessWidget {
 public:
  struct Props {
    WidgetRef child = {};
    Key key = {};
  };
  explicit KeyedSubtree(Props p) : StatelessWidget(p.key), props(std::move(p)) {}
  WidgetRef build(BuildContext&) const override { return props.child; }
  const Props props;
};

class StatefulBuilder final : public StatefulWidget {
 public:
  using SetState = std::function<void(const std::function<void()>&)>;
  struct Props {
    std::function<WidgetRef(BuildContext&, const SetState&)> builder = {};
    Key key = {};
  };
  explicit StatefulBuilder(Props p) : StatefulWidget(p.key), props(std::move(p)) {}
  std::unique_ptr<StateBase> createState() const override;
  const Props props;
};

// Rebuilds `builder` whenever `listenable` notifies; `child` is passed through
// untouched (a subtree that need not rebuild).
class ListenableBuilder final : public StatefulWidget {
 public:
  struct Props {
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
    auto* notifier = props.valueListenable;
    auto builder = props.builder;
    return make<ListenableBuilder>({
        .listenable = notifier,
        .builder = [notifier, builder](BuildContext& c, const WidgetRef& child) {
          return builder(c, notifier->value(), child);
        },
        .child = props.child,
    });
  }
  const Props props;
};

}  // namespace ui
