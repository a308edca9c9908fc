#include "tundel/widgets/control_widget.h"

#include "tundel/backend/tundel_backend.h"
#include "tundel/extensions/tundel_extension.h"
#include "tundel/models/control_key.h"
#include "tundel/widgets/control_context.h"
#include "tundel/widgets/error_control.h"

namespace tundel {
namespace {

ui::Key valueWidgetKey(const Value& value) {
  if (const std::string* s = value.asString()) return ui::ValueKey(*s);
  if (const int64_t* i = value.asInt()) return ui::ValueKey(*i);
  if (const double* d = value.asDouble()) return ui::ValueKey(*d);
  if (const bool* b = value.asBool()) return ui::ValueKey(*b);
  return ui::ValueKey::other(value.debugString());
}

}  // namespace

ui::Key controlWidgetKey(const Control& control, TundelBackend* backend) {
  const std::optional<ControlKey> key = parseKey(control.properties()["key"]);
  if (!key) return {};
  if (key->kind() == ControlKey::Kind::value) return valueWidgetKey(key->value());
  if (!backend) return {};
  // One global key per text form, kept across rebuilds: a fresh key on
  // every build would remount the keyed subtree each time.
  auto [entry, added] = backend->scrollKeys().try_emplace(key->toString());
  if (added) entry->second = ui::GlobalKey("scroll key " + key->toString());
  return entry->second;
}

std::unique_ptr<ui::StateBase> ControlWidget::createState() const { return std::make_unique<ControlWidgetState>(); }

ui::WidgetRef ControlWidgetState::build(ui::BuildContext&) {
  const ControlRef& control = widget().props.control;
  // The same widget object again: the element below keeps its subtree
  // without building it; the control's own notifications rebuild it.
  if (built_ && builtFor_ == control && !skipsInheritedNotifier(*control)) return built_;
  builtFor_ = control;
  built_ = withControlContext(control, [control](ui::BuildContext& context) {
    return buildOrErrorBox(*control, [&]() -> ui::WidgetRef {
      TundelBackend* backend = TundelBackend::of(context);
      if (!backend) return errorControl("Error displaying " + control->type(), "No session above the control");
      const ui::Key key = controlWidgetKey(*control, backend);
      if (ui::WidgetRef widget = createWidget(backend->extensions(), key, control)) return widget;
      return errorControl("Unknown control: " + control->type());
    });
  });
  return built_;
}

}  // namespace tundel
