// What a build method may ask of its place in the tree: the widget it shows,
// whether it is still mounted, inherited look-ups (depending on them or
// not), ancestor queries, notifications and the size of its render box.
// Elements implement it (element.h); mounting and updating stay theirs.
#pragma once

#include "ui/foundation/geometry.h"
#include "ui/framework/forward.h"
#include "ui/framework/widget.h"
#include "ui/rendering/forward.h"

#include <cstdint>
#include <functional>
#include <typeindex>

namespace ui {

// Depending on every aspect of an inherited value (see
// InheritedWidget::updateShouldNotifyDependent).
inline constexpr uint64_t kAllAspects = ~uint64_t{0};

class BuildContext {
 public:
  BuildContext(const BuildContext&) = delete;
  BuildContext& operator=(const BuildContext&) = delete;

  virtual const Widget& widget() const = 0;
  // False once the element has left the tree for good.
  virtual bool mounted() const = 0;

  // The nearest ancestor inherited widget of type T, registering this context
  // as a dependent: it rebuilds when that widget notifies. Null when absent.
  // `aspects` (bits T defines) limits the rebuilds to changes T reports
  // for those aspects.
  template <typename T>
  const T* dependOnInheritedWidgetOfExactType(uint64_t aspects = kAllAspects) {
    InheritedElement* e = inheritedElementFor(typeid(T));
    return e ? static_cast<const T*>(dependOnInheritedElement(*e, aspects)) : nullptr;
  }
  // The same lookup without subscribing.
  template <typename T>
  const T* getInheritedWidgetOfExactType() const {
    InheritedElement* e = inheritedElementFor(typeid(T));
    return e ? static_cast<const T*>(inheritedWidgetOf(*e)) : nullptr;
  }
  virtual InheritedElement* inheritedElementFor(std::type_index type) const = 0;
  virtual const InheritedWidget* dependOnInheritedElement(InheritedElement& ancestor, uint64_t aspects) = 0;

  // Walks the ancestors nearest first while `visitor` returns true.
  virtual void visitAncestors(const std::function<bool(BuildContext&)>& visitor) const = 0;
  // The nearest ancestor widget of exactly type W, or null.
  template <typename W>
  const W* findAncestorWidgetOfExactType() const {
    const W* found = nullptr;
    visitAncestors([&](BuildContext& c) {
      const Widget& widget = c.widget();
      if (typeid(widget) == typeid(W)) found = static_cast<const W*>(&widget);
      return found == nullptr;
    });
    return found;
  }
  // The nearest ancestor State of type S (or a subclass), or null.
  template <typename S>
  S* findAncestorStateOfType() const {
    S* found = nullptr;
    visitAncestors([&](BuildContext& c) {
      found = dynamic_cast<S*>(c.stateOrNull());
      return found == nullptr;
    });
    return found;
  }
  // The outermost ancestor State of type S, or null.
  template <typename S>
  S* findRootAncestorStateOfType() const {
    S* found = nullptr;
    visitAncestors([&](BuildContext& c) {
      if (auto* s = dynamic_cast<S*>(c.stateOrNull())) found = s;
      return true;
    });
    return found;
  }
  // The nearest render object at or below this context (null before mount).
  virtual RenderObject* findRenderObject() const = 0;
  RenderBox* findRenderBox() const;
  // Size of the render box after layout; empty when there is none yet.
  Size size() const;

  // Sends a notification to the ancestors' listeners (see notification.h).
  virtual void dispatchNotification(const Notification& notification) const = 0;

 protected:
  BuildContext() = default;
  ~BuildContext() = default;
  static const InheritedWidget* inheritedWidgetOf(const InheritedElement& e);
  // The state of a stateful widget's element, null for other elements.
  virtual StateBase* stateOrNull() const = 0;
};

}  // namespace ui
