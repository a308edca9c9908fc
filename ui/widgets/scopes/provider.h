// Provider<T>: owns one object of type T, created lazily on first use and
// destroyed with the provider; descendants reach it with Provider<T>::of.
// When T is a Listenable, listening descendants rebuild on its notifications.
// Selector<T, S>: rebuilds its builder only when the selected S changes.
#pragma once

#include "ui/foundation/change_notifier.h"
#include "ui/framework/inherited_notifier.h"
#include "ui/framework/state.h"

#include <functional>
#include <memory>
#include <type_traits>

namespace ui {

template <typename T>
class Provider;

namespace detail {

// Holds the object and relays its notifications.
template <typename T>
class ProviderSlot : public ChangeNotifier {
 public:
  using Factory = std::function<std::unique_ptr<T>(BuildContext&)>;
  ProviderSlot(Factory factory, BuildContext& context) : factory_(std::move(factory)), context_(&context) {}
  ~ProviderSlot() override { subscription_.reset(); }
  T* get() {
    if (!object_ && factory_) {
      object_ = factory_(*context_);
      if constexpr (std::is_base_of_v<Listenable, T>) {
        if (object_) subscription_ = ListenerSubscription(*object_, [this] { notifyListeners(); });
      }
    }
    return object_.get();
  }
  bool created() const { return object_ != nullptr; }

 private:
  Factory factory_;
  BuildContext* context_;
  std::unique_ptr<T> object_;
  ListenerSubscription subscription_;
};

template <typename T>
class ProviderScope final : public InheritedNotifier {
 public:
  ProviderScope(ProviderSlot<T>* slot, WidgetRef child)
      : InheritedNotifier(slot, {}), slot_(slot), child_(std::move(child)) {}
  const WidgetRef& childWidget() const override { return child_; }
  ProviderSlot<T>* slot() const { return slot_; }

 private:
  ProviderSlot<T>* slot_;
  WidgetRef child_;
};

}  // namespace detail

template <typename T>
class Provider final : public StatefulWidget {
 public:
  struct Props {
    std::function<std::unique_ptr<T>(BuildContext&)> create = {};
    bool lazy = true;
    WidgetRef child = {};
    Key key = {};
  };
  explicit Provider(Props p) : StatefulWidget(p.key), props(std::move(p)) {}

  // The nearest provided T (created now if needed), or null when none is
  // above. With `listen`, `context` rebuilds whenever the T notifies.
  static T* of(BuildContext& context, bool listen = true) {
    const detail::ProviderScope<T>* scope =
        listen ? context.dependOnInheritedWidgetOfExactType<detail::ProviderScope<T>>()
               : context.getInheritedWidgetOfExactType<detail::ProviderScope<T>>();
    return scope ? scope->slot()->get() : nullptr;
  }

  std::unique_ptr<StateBase> createState() const override;
  const Props props;
};

template <typename T>
class ProviderState final : public State<Provider<T>> {
 public:
  void initState() override {
    slot_ = std::make_unique<detail::ProviderSlot<T>>(this->widget().props.create, this->context());
    if (!this->widget().props.lazy) slot_->get();
  }
  WidgetRef build(BuildContext&) override {
    return std::make_shared<const detail::ProviderScope<T>>(slot_.get(), this->widget().props.child);
  }
  void dispose() override { slot_.reset(); }
  bool created() const { return slot_ && slot_->created(); }

 private:
  std::unique_ptr<detail::ProviderSlot<T>> slot_;
};

template <typename T>
std::unique_ptr<StateBase> Provider<T>::createState() const {
  return std::make_unique<ProviderState<T>>();
}

template <typename T, typename S>
class Selector final : public StatefulWidget {
 public:
  struct Props {
    std::function<S(BuildContext&, const T&)> selector = {};
    std::function<WidgetRef(BuildContext&, const S&, const WidgetRef& child)> builder = {};
    WidgetRef child = {};
    Key key = {};
  };
  explicit Selector(Props p) : StatefulWidget(p.key), props(std::move(p)) {}
  std::unique_ptr<StateBase> createState() const override;
  const Props props;
};

template <typename T, typename S>
class SelectorState final : public State<Selector<T, S>> {
 public:
  void didUpdateWidget(const Selector<T, S>&) override { cached_.reset(); }
  WidgetRef build(BuildContext& context) override {
    T* object = Provider<T>::of(context, true);
    if (!object) throw std::runtime_error("Selector: no provider of the requested type above this widget");
    S selected = this->widget().props.selector(context, *object);
    // Same selection and same widget: hand back the same child widget so
    // that nothing below rebuilds.
    if (cached_ && selected_ && *selected_ == selected) return cached_;
    selected_ = std::move(selected);
    cached_ = this->widget().props.builder(context, *selected_, this->widget().props.child);
    ++builderCalls;
    return cached_;
  }
  int builderCalls = 0;

 private:
  std::optional<S> selected_;
  WidgetRef cached_;
};

template <typename T, typename S>
std::unique_ptr<StateBase> Selector<T, S>::createState() const {
  return std::make_unique<SelectorState<T, S>>();
}

}  // namespace ui
