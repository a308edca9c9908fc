#include "ui/widgets/input/focus.h"

#include "ui/animation/ticker.h"
#include "ui/focus/focus_manager.h"
#include "ui/framework/view_services.h"
#include "ui/rendering/render_box.h"

#include <memory>

namespace ui {

namespace {

class FocusState final : public State<Focus> {
 public:
  WidgetRef build(BuildContext& context) override {
    FocusNode& n = node();
    const auto& p = widget().props;
    // Attach under the nearest enclosing node (or the root scope).
    const auto* marker = context.dependOnInheritedWidgetOfExactType<FocusMarker>();
    FocusNode* parent = marker ? marker->props.node : nullptr;
    if (!parent) {
      if (const ViewServicesData* services = ViewServices::maybeOf(context); services && services->focus) {
        parent = &services->focus->rootScope();
      }
    }
    if (parent && n.parent() != parent && parent != &n) n.reparent(parent);
    BuildContext* element = &context;
    n.setContext(element);
    n.setRectGetter([element]() -> std::optional<Rect> {
      RenderBox* box = element->findRenderBox();
      if (!box || !box->attached() || !box->hasSize()) return std::nullopt;
      return box->globalRect();
    });
    if (p.canRequestFocus) n.setCanRequestFocus(*p.canRequestFocus);
    if (p.skipTraversal) n.setSkipTraversal(*p.skipTraversal);
    if (p.descendantsAreFocusable) n.setDescendantsAreFocusable(*p.descendantsAreFocusable);
    n.onKeyEvent = p.onKeyEvent;
    if (!listening_) {
      listening_ = true;
      hadFocus_ = n.hasFocus();
      listener_ = n.addListener([this] {
        const bool has = node().hasFocus();
        if (has == hadFocus_) return;
        hadFocus_ = has;
        if (widget().props.onFocusChange) widget().props.onFocusChange(has);
      });
    }
    if (p.autofocus && !autofocusDone_) {
      autofocusDone_ = true;
      scheduleAutofocus(context);
    }
    return make<FocusMarker>({.node = &n, .child = p.child});
  }

  void didUpdateWidget(const Focus& old) override {
    if (old.props.focusNode == widget().props.focusNode) return;
    FocusNode* previous = old.props.focusNode ? old.props.focusNode : owned_.get();
    if (previous && listening_ && FocusNode::isAlive(previous)) previous->removeListener(listener_);
    listening_ = false;
    // The node given up leaves the tree (and its focus), whoever owns it;
    // build attaches the new one.
    if (old.props.focusNode) {
      if (FocusNode::isAlive(old.props.focusNode) && isMine(*old.props.focusNode)) release(*old.props.focusNode);
    } else if (owned_) {
      release(*owned_);
      owned_.reset();
    }
  }

  void dispose() override {
    *alive_ = false;
    if (widget().props.focusNode && !FocusNode::isAlive(widget().props.focusNode)) return;  // caller freed it
    FocusNode& n = node();
    if (listening_) n.removeListener(listener_);
    // A caller's node leaves the tree with the widget (unless another Focus
    // widget took it over in this rebuild); its own dies with it.
    if (owned_ || isMine(n)) release(n);
    owned_.reset();
  }

 private:
  // Whether this widget is still the one the node is attached through.
  bool isMine(const FocusNode& n) const { return n.context() == &context(); }

  static void release(FocusNode& n) {
    n.onKeyEvent = nullptr;
    n.setContext(nullptr);
    n.setRectGetter(nullptr);
    n.reparent(nullptr);
  }

  FocusNode& node() {
    if (widget().props.focusNode) return *widget().props.focusNode;
    if (!owned_) {
      if (widget().isScope()) owned_ = std::make_unique<FocusScopeNode>(widget().props.debugLabel);
      else owned_ = std::make_unique<FocusNode>(widget().props.debugLabel);
    }
    return *owned_;
  }

  // After the first frame (when the node has a rect): focus unless the
  // enclosing scope already focused something.
  void scheduleAutofocus(BuildContext& context) {
    const ViewServicesData* services = ViewServices::maybeOf(context);
    if (!services || !services->tickers) return;
    std::weak_ptr<bool> alive = alive_;
    services->tickers->scheduler().addPostFrameCallback([this, alive](Duration) {
      if (alive.expired() || !*alive.lock()) return;
      FocusNode& n = node();
      FocusScopeNode* scope = n.enclosingScope();
      if (!n.attached()) return;
      if (scope && scope->focusedChild() && scope->focusedChild() != &n && scope->focusedChild()->attached()) return;
      n.requestFocus();
    });
    services->tickers->scheduler().ensureVisualUpdate();
  }

  std::unique_ptr<FocusNode> owned_;
  ListenerId listener_ = 0;
  bool listening_ = false;
  bool hadFocus_ = false;
  bool autofocusDone_ = false;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace

std::unique_ptr<StateBase> Focus::createState() const { return std::make_unique<FocusState>(); }

FocusNode* Focus::maybeOf(BuildContext& context) {
  const auto* marker = context.dependOnInheritedWidgetOfExactType<FocusMarker>();
  return marker ? marker->props.node : nullptr;
}

}  // namespace ui
