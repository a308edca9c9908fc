// Widgets: immutable descriptions of a piece of UI, shared freely
// (WidgetRef = shared_ptr<const Widget>). Each widget type declares its
// `Props` aggregate; call sites read `make<Padding>({.padding = ..., .child = ...})`.
// Props members: fields first, then child/children, then `key`, all defaulted.
// Next: element.h (the persistent tree), state.h (stateful widgets).
#pragma once

#include "ui/foundation/key.h"
#include "ui/framework/forward.h"

#include <memory>
#include <string>
#include <vector>

namespace ui {

using WidgetRef = std::shared_ptr<const Widget>;
using WidgetList = std::vector<WidgetRef>;

class Widget {
 public:
  explicit Widget(Key key = {}) : key_(std::move(key)) {}
  virtual ~Widget() = default;
  Widget(const Widget&) = delete;
  Widget& operator=(const Widget&) = delete;

  const Key& key() const { return key_; }
  // A fresh element for this widget (the framework attaches the widget).
  virtual std::unique_ptr<Element> createElement() const = 0;
  // Whether an element showing `a` may be updated to show `b` in place:
  // same runtime type and equal keys.
  static bool canUpdate(const Widget& a, const Widget& b);
  // Type name without namespace, for diagnostics and finders.
  std::string typeName() const;

 private:
  Key key_;
};

// Creates a widget from its props: make<Padding>({.padding = ..., .child = ...}).
template <typename T>
std::shared_ptr<const T> make(typename T::Props props) {
  return std::make_shared<const T>(std::move(props));
}

// A widget that builds from its own fields only.
class StatelessWidget : public Widget {
 public:
  using Widget::Widget;
  virtual WidgetRef build(BuildContext& context) const = 0;
  std::unique_ptr<Element> createElement() const override;
};

// A widget whose State object survives rebuilds while the element lives.
class StatefulWidget : public Widget {
 public:
  using Widget::Widget;
  virtual std::unique_ptr<StateBase> createState() const = 0;
  std::unique_ptr<Element> createElement() const override;
};

}  // namespace ui
