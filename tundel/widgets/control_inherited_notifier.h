// ControlInheritedNotifier: an inherited notifier over a Control. The widget
// built below it that calls of(context) rebuilds whenever the control
// notifies (a patch, an update), and when the notifier is replaced by one
// over a control that is not equal to the old one. Read next:
// control_context.h (where it is put), control_widget.h.
#pragma once

#include "tundel/models/control.h"
#include "ui/framework/inherited_widget.h"
#include "ui/framework/inherited_notifier.h"

#include <memory>

namespace tundel {

class ControlListenable;

class ControlInheritedNotifier final : public ui::InheritedNotifier {
 public:
  struct Props {
    ControlRef control = {};
    ui::WidgetRef child = {};
    ui::Key key = {};
  };
  explicit ControlInheritedNotifier(Props p);
  ~ControlInheritedNotifier() override;
  const ui::WidgetRef& childWidget() const override { return props.child; }
  bool updateShouldNotify(const ui::InheritedWidget& oldWidget) const override;

  // The nearest enclosing control, making `context` depend on it; null when
  // there is none.
  static ControlRef of(ui::BuildContext& context);
  const Props props;

 private:
  ControlInheritedNotifier(Props p, std::shared_ptr<ControlListenable> listenable);
  std::shared_ptr<ControlListenable> listenable_;
};

}  // namespace tundel
