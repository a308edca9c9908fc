#include "tundel/widgets/control_inherited_notifier.h"

#include "ui/framework/element.h"

#include <vector>

namespace tundel {

// A Control seen as a toolkit Listenable. Whatever it registered on the
// control goes when it goes, so no listener outlives the element that
// subscribed through it.
class ControlListenable final : public ui::Listenable {
 public:
  explicit ControlListenable(ControlRef control) : control_(std::move(control)) {}
  ~ControlListenable() override {
    *alive_ = false;
    for (ListenerId id : ids_) control_->removeListener(id);
  }
  ui::ListenerId addListener(std::function<void()> listener) override {
    const ListenerId id = control_->addListener(std::move(listener));
    ids_.push_back(id);
    return id;
  }
  void removeListener(ui::ListenerId id) override {
    control_->removeListener(id);
    std::erase(ids_, id);
  }
  std::weak_ptr<const bool> liveness() const override { return alive_; }

 private:
  ControlRef control_;
  std::vector<ListenerId> ids_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

ControlInheritedNotifier::ControlInheritedNotifier(Props p)
    : ControlInheritedNotifier(p, std::make_shared<ControlListenable>(p.control)) {}

ControlInheritedNotifier::ControlInheritedNotifier(Props p, std::shared_ptr<ControlListenable> listenable)
    : ui::InheritedNotifier(listenable.get(), p.key), props(std::move(p)), listenable_(std::move(listenable)) {}

ControlInheritedNotifier::~ControlInheritedNotifier() = default;

bool ControlInheritedNotifier::updateShouldNotify(const ui::InheritedWidget& oldWidget) const {
  // The same control object is equal to itself: its own notifications
  // already rebuilt the dependents.
  return !(*static_cast<const ControlInheritedNotifier&>(oldWidget).props.control == *props.control);
}

ControlRef ControlInheritedNotifier::of(ui::BuildContext& context) {
  const auto* notifier = context.dependOnInheritedWidgetOfExactType<ControlInheritedNotifier>();
  return notifier ? notifier->props.control : nullptr;
}

}  // namespace tundel
