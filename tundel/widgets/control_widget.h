// ControlWidget: the one widget that shows any control. It asks the
// session's extensions in order for the control's widget, keyed as the
// control's "key" asks, inside the control's theme scope. A type no
// extension knows, and any failure while building, show an ErrorControl in
// the control's place; its siblings build on.
//
// A parent that rebuilds re-creates its children's ControlWidgets; a child
// whose control is the same object reuses what it built, so only the
// controls that changed (they notify) build again. Controls that skip the
// notifier build with their parent instead. Read next:
// tundel/extensions/tundel_extension.h, control_context.h, control_children.h.
#pragma once

#include "tundel/models/control.h"
#include "ui/framework/state.h"

namespace tundel {

class TundelBackend;

class ControlWidget final : public ui::StatefulWidget {
 public:
  struct Props {
    ControlRef control = {};
    ui::Key key = {};
  };
  explicit ControlWidget(Props p) : ui::StatefulWidget(p.key), props(std::move(p)) {}
  std::unique_ptr<ui::StateBase> createState() const override;
  const Props props;
};

class ControlWidgetState final : public ui::State<ControlWidget> {
 public:
  // Also here: a state dropped without dispose() must not leave its
  // listener on the control.
  ~ControlWidgetState() override { stopListening(); }
  void initState() override;
  void didUpdateWidget(const ControlWidget& oldWidget) override;
  void didChangeDependencies() override;
  void dispose() override;
  ui::WidgetRef build(ui::BuildContext& context) override;

 private:
  // The state listens to its control itself: one listener per control
  // instead of a notifier scope and a builder in every control's subtree.
  void listen();
  void stopListening();

  ControlRef builtFor_;
  ui::WidgetRef built_;
  ControlRef listened_;
  ListenerId listener_ = 0;
  // Set by a notification or a changed dependency: the next build builds anew.
  bool stale_ = true;
};

// The widget key a control's "key" property asks for: a value key typed by
// the value's kind, or for a scroll key the session's global key under the
// key's text form (made on first use). Throws DecodeError for an unknown
// key type.
ui::Key controlWidgetKey(const Control& control, TundelBackend* backend);

}  // namespace tundel
