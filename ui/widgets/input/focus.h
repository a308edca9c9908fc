// Focus and FocusScope: attach a focus node (given, or owned by the widget)
// to the focus tree under the nearest enclosing one, keep its rect for
// traversal, run its key handler, report focus changes, and autofocus.
// ExcludeFocus shuts a subtree out of focus.
// Focus::of(context) finds the nearest node. Tree: ui/focus/focus_manager.h.
#pragma once

#include "ui/focus/focus_node.h"
#include "ui/framework/inherited_widget.h"
#include "ui/framework/state.h"

#include <functional>
#include <optional>
#include <string>

namespace ui {

class Focus : public StatefulWidget {
 public:
  struct Props {
    // Owned by the caller when given (and must outlive the widget); otherwise
    // the widget owns one.
    FocusNode* focusNode = nullptr;
    bool autofocus = false;
    std::function<KeyEventResult(FocusNode&, const KeyEvent&)> onKeyEvent = {};
    std::function<void(bool hasFocus)> onFocusChange = {};
    std::optional<bool> canRequestFocus = {};
    std::optional<bool> skipTraversal = {};
    std::optional<bool> descendantsAreFocusable = {};
    std::string debugLabel = {};
    WidgetRef child = {};
    Key key = {};
  };
  explicit Focus(Props p) : StatefulWidget(p.key), props(std::move(p)) {}
  std::unique_ptr<StateBase> createState() const override;
  virtual bool isScope() const { return false; }

  // The nearest focus node above `context` (null when none but the root).
  static FocusNode* maybeOf(BuildContext& context);
  const Props props;
};

// A Focus whose node is a scope: traversal stays inside it, and it
// remembers its last focused descendant.
class FocusScope final : public Focus {
 public:
  using Focus::Focus;
  bool isScope() const override { return true; }
};

// Shuts its subtree out of focus while `excluding`: nothing below can be
// focused or reached with Tab, and a focused descendant loses the focus.
class ExcludeFocus final : public StatelessWidget {
 public:
  struct Props {
    bool excluding = true;
    WidgetRef child = {};
    Key key = {};
  };
  explicit ExcludeFocus(Props p) : StatelessWidget(p.key), props(std::move(p)) {}
  WidgetRef build(BuildContext&) const override {
    return make<Focus>({.canRequestFocus = false,
                        .skipTraversal = true,
                        .descendantsAreFocusable = !props.excluding,
                        .debugLabel = "exclude focus",
                        .child = props.child});
  }
  const Props props;
};

// Carries the node of the nearest Focus down the tree (internal).
class FocusMarker final : public InheritedWidget {
 public:
  struct Props {
    FocusNode* node = nullptr;
    WidgetRef child = {};
  };
  explicit FocusMarker(Props p) : InheritedWidget(Key{}), props(std::move(p)) {}
  const WidgetRef& childWidget() const override { return props.child; }
  bool updateShouldNotify(const InheritedWidget& old) const override {
    return static_cast<const FocusMarker&>(old).props.node != props.node;
  }
  const Props props;
};

}  // namespace ui
