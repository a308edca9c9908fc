/*
 * Hosts an embedded application for a "TundelApp" control. The state reads the control's
 * properties into TundelBackendOptions and builds a TundelApp inside a LayoutControl, keeping only
 * a weak handle to the session that the TundelApp reports back. When the URL starts with the
 * bridge prefix and the process offers a bridge factory, initState creates the bridge before the
 * first build, so build can hand its channel builder and data channel factory to the session. The
 * alive_ token lets the method listener and the session callback tell that dispose has run;
 * "wait_idle" calls reach the nested session through that listener.
 */
#include "tundel/controls/tundel_app_control.h"

#include "tundel/backend/app_errors_handler.h"
#include "tundel/backend/tundel_backend.h"
#include "tundel/controls/layout_control.h"
#include "tundel/transport/embedded_bridge.h"
#include "tundel/tundel_app.h"
#include "ui/foundation/debug_print.h"

namespace tundel {
namespace {

class TundelAppControlState final : public ui::State<TundelAppControl> {
 public:
  void initState() override {
    // 1. The method handler, and a bridge of its own for a bridge URL.
    methodListener_ = control()->addInvokeMethodListener(
        [this, alive = std::weak_ptr<bool>(alive_)](std::string name, Value args) {
          return invokeMethod(this, alive, std::move(name), std::move(args));
        });
    const std::string url = control()->getString("url");
    // rfind from position 0 matches only at the very start of the URL. Without a bridge factory, a
    // bridge URL is still passed to the session as its page URL, just without a bridge.
    if (url.rfind("heskbridge://", 0) == 0 && embeddedBridgeFactory()) {
      bridge_ = embeddedBridgeFactory()();
      // Fired even when no handler is subscribed on the backend, carrying the new bridge's port.
      control()->triggerEventWithoutSubscribers("connect", bridge_->port);
    }
  }

  void dispose() override {
    // 4. The nested session goes with the TundelApp below; the bridge here.
    alive_.reset();
    control()->removeInvokeMethodListener(methodListener_);
    if (bridge_ && bridge_->dispose) bridge_->dispose();
  }

  // 2. An application host made from the control's properties.
  ui::WidgetRef build(ui::BuildContext& context) override {
    const Control& app = *control();
    ui::debugPrint([&] { return "TundelApp build: " + std::to_string(app.id()); });
    TundelBackendOptions options;
    options.pageUrl = app.getString("url");
    // An empty URL gets a name unique to this control: id 7 gives "embedded:7".
    if (options.pageUrl.empty()) options.pageUrl = "embedded:" + std::to_string(app.id());
    options.assetsDir = app.getString("assets_dir");
    options.bootScreenName = app.getString("boot_screen_name", "tundel");
    const Value bootOptions = app.get<Value>("boot_screen_options");
    // A property of the wrong type is skipped and leaves the option at its default; the same holds
    // for the other optional properties below.
    if (const ValueMap* map = bootOptions.asMap()) options.bootScreenOptions = *map;
    const Value errorMessage = app.get<Value>("app_error_message");
    if (const std::string* text = errorMessage.asString()) options.appErrorMessage = *text;
    options.controlId = app.id();
    options.errorsHandler = &errors_;
    const Value interval = app.get<Value>("reconnect_interval_ms");
    if (const int64_t* ms = interval.asInt()) options.reconnectIntervalMs = *ms;
    const Value timeout = app.get<Value>("reconnect_timeout_ms");
    if (const int64_t* ms = timeout.asInt()) options.reconnectTimeoutMs = *ms;
    // The nested session reuses the extensions of the session this control is built in, when there
    // is one.
    if (TundelBackend* outer = TundelBackend::of(context)) options.extensions = outer->extensions();
    const Value args = app.get<Value>("args");
    if (const ValueMap* map = args.asMap()) options.args = *map;
    options.forcePyodide = app.getBool("force_pyodide");
    if (bridge_) {
      options.channelBuilder = bridge_->channelBuilder;
      options.dataChannelFactory = bridge_->dataChannelFactory;
    }
    return ui::make<LayoutControl>({
        .control = control(),
        .child = ui::make<TundelApp>({
            .options = std::move(options),
            .onBackendCreated =
                [this, alive = std::weak_ptr<bool>(alive_)](const std::shared_ptr<TundelBackend>& session) {
                  // Kept weak, so the session lives and dies with the TundelApp widget and this
                  // state never keeps it alive.
                  if (!alive.expired()) nested_ = session;
                },
        }),
    });
  }

 private:
  const ControlRef& control() const { return widget().props.control; }

  // 3. Only "wait_idle" is known.
  static QCoro::Task<Value> invokeMethod(TundelAppControlState* self, std::weak_ptr<bool> alive, std::string name,
                                         Value args) {
    // Any other method name is an error.
    if (name != "wait_idle") throw std::runtime_error("Unknown TundelApp method: " + name);
    // The token is checked before self is read, so a call after dispose gets the error map instead
    // of touching a destroyed state.
    std::shared_ptr<TundelBackend> nested = alive.expired() ? nullptr : self->nested_.lock();
    if (!nested) co_return Value(ValueMap{{"status", "error"}, {"error", "The embedded app isn't running."}});
    // A missing or non-integer argument falls back to 300 ms of idle time and a 30000 ms timeout.
    const int64_t idleMs = args["idle_ms"].asInt() ? *args["idle_ms"].asInt() : 300;
    const int64_t timeoutMs = args["timeout_ms"].asInt() ? *args["timeout_ms"].asInt() : 30000;
    co_return Value(co_await nested->waitIdle(idleMs, timeoutMs));
  }

  // Declared first: the nested session below reports to it until disposed.
  TundelAppErrorsHandler errors_;
  ListenerId methodListener_ = 0;
  std::optional<EmbeddedHeskBridge> bridge_;
  std::weak_ptr<TundelBackend> nested_;
  // Owned only by this state; callbacks hold weak copies and test whether they have expired.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace

std::unique_ptr<ui::StateBase> TundelAppControl::createState() const {
  return std::make_unique<TundelAppControlState>();
}

}  // namespace tundel
