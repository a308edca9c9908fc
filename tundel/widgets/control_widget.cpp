/*
 * Builds the widget for one control and keeps it for reuse. ControlWidgetState puts one listener
 * on its control, unless the control skips the notifier. A notification or a changed dependency
 * marks the state stale; otherwise a build for the same control object returns the widget built
 * last time. A fresh build gets the control's widget from the session's extensions under the key
 * from controlWidgetKey, turns any throw into an error box through buildOrErrorBox, and wraps the
 * result in the control's theme scope. listen and stopListening go in pairs, and listened_ names
 * the one control that holds the listener.
 */
#include "tundel/widgets/control_widget.h"

#include "tundel/backend/tundel_backend.h"
#include "tundel/extensions/tundel_extension.h"
#include "tundel/models/control_key.h"
#include "tundel/widgets/control_context.h"
#include "tundel/widgets/error_control.h"

namespace tundel {
namespace {

// Picks the ValueKey kind from the value, trying string, then int, then double, then bool; any
// other kind is keyed by its debug string.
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
  // A non-value key needs the session's map to keep its global key, so without a session the
  // control gets no key at all.
  if (!backend) return {};
  // One global key per text form, kept across rebuilds: a fresh key on
  // every build would remount the keyed subtree each time.
  auto [entry, added] = backend->scrollKeys().try_emplace(key->toString());
  // Only a newly inserted entry gets a GlobalKey; its label carries the key's text form, so a key
  // whose text form is "list" is labelled "scroll key list".
  if (added) entry->second = ui::GlobalKey("scroll key " + key->toString());
  return entry->second;
}

std::unique_ptr<ui::StateBase> ControlWidget::createState() const { return std::make_unique<ControlWidgetState>(); }

void ControlWidgetState::initState() { listen(); }

void ControlWidgetState::didUpdateWidget(const ControlWidget& oldWidget) {
  // The same control object keeps its listener; only a different control moves it.
  if (oldWidget.props.control == widget().props.control) return;
  stopListening();
  listen();
}

// Something this state inherits has changed, so the cached widget may be out of date and is not
// reused.
void ControlWidgetState::didChangeDependencies() { stale_ = true; }

void ControlWidgetState::dispose() { stopListening(); }

void ControlWidgetState::listen() {
  const ControlRef& control = widget().props.control;
  if (!control || skipsInheritedNotifier(*control)) return;
  listened_ = control;
  // The listener captures this; stopListening, called from didUpdateWidget, dispose and the
  // destructor, removes it before the state goes away.
  listener_ = control->addListener([this] {
    stale_ = true;
    setState();
  });
}

void ControlWidgetState::stopListening() {
  // listener_ only means something while listened_ is set; resetting listened_ makes a second call
  // do nothing.
  if (listened_) listened_->removeListener(listener_);
  listened_.reset();
}

ui::WidgetRef ControlWidgetState::build(ui::BuildContext& context) {
  const ControlRef& control = widget().props.control;
  // A skipping control has no listener, so its cache is never reused: it builds every time its
  // parent builds.
  const bool skips = skipsInheritedNotifier(*control);
  // The same widget object again: the element below keeps its subtree
  // without building it; the control's own notifications rebuild it.
  if (built_ && builtFor_ == control && !stale_ && !skips) return built_;
  // Both are reset before building, so a notification that arrives during the build sets stale_
  // again and forces the next build.
  builtFor_ = control;
  stale_ = false;
  ui::WidgetRef widget = buildOrErrorBox(*control, [&]() -> ui::WidgetRef {
    TundelBackend* backend = TundelBackend::of(context);
    if (!backend) return errorControl("Error displaying " + control->type(), "No session above the control");
    const ui::Key key = controlWidgetKey(*control, backend);
    if (ui::WidgetRef widget = createWidget(backend->extensions(), key, control)) return widget;
    return errorControl("Unknown control: " + control->type());
  });
  // The theme wrapper is part of the cached widget, so a reuse also reuses the theme scope built
  // with it.
  built_ = withControlTheme(control, context, std::move(widget));
  return built_;
}

}  // namespace tundel
