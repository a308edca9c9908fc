// Notifications bubble from an element up through its ancestors; each
// NotificationListener<N> whose type matches may handle it, returning true
// to stop it. Subclass Notification for each kind.
#pragma once

#include "ui/framework/proxy_element.h"

#include <functional>

namespace ui {

class Notification {
 public:
  virtual ~Notification() = default;
  // Sends this notification up from `context`.
  void dispatch(const BuildContext& context) const { context.dispatchNotification(*this); }
};

class NotificationListenerElement final : public ProxyElement {
 public:
  bool onNotification(const Notification& n) const;
};

class NotificationListenerBase : public ProxyWidget {
 public:
  using ProxyWidget::ProxyWidget;
  // True stops the notification here.
  virtual bool handle(const Notification& n) const = 0;
  std::unique_ptr<Element> createElement() const override { return std::make_unique<NotificationListenerElement>(); }
};

template <typename N>
class NotificationListener final : public NotificationListenerBase {
 public:
  struct Props {
    std::function<bool(const N&)> onNotification = {};
    WidgetRef child = {};
    Key key = {};
  };
  explicit NotificationListener(Props p) : NotificationListenerBase(p.key), props(std::move(p)) {}
  const WidgetRef& childWidget() const override { return props.child; }
  bool handle(const Notification& n) const override {
    const auto* typed = dynamic_cast<const N*>(&n);
    return typed && props.onNotification && props.onNotification(*typed);
  }
  const Props props;
};

inline bool NotificationListenerElement::onNotification(const Notification& n) const {
  return static_cast<const NotificationListenerBase&>(widget()).handle(n);
}

}  // namespace ui
