// The session's life: construction, start and registration, sending, the
// boot status and disposal. Receiving, reconnecting and page measurements
// live in the tundel_backend_*.cpp files beside this one.
#include "tundel/backend/tundel_backend.h"

#include "tundel/backend/app_error_message.h"
#include "tundel/backend/tundel_backend_p.h"
#include "tundel/extensions/tundel_core_extension.h"
#include "tundel/protocol/message_bodies.h"
#include "tundel/protocol/packet.h"
#include "tundel/protocol/protocol_limits.h"
#include "tundel/transport/data_channel_muxed.h"
#include "ui/foundation/debug_print.h"

#include <QString>
#include <QTimer>

namespace tundel {

// Breakpoint names with their lower bounds in pixels, in ascending order; the static array is
// built on the first call and the returned reference stays valid for the rest of the program.
const std::array<std::pair<const char*, int>, 6>& TundelBackend::sizeBreakpoints() {
  static const std::array<std::pair<const char*, int>, 6> breakpoints = {
      {{"xs", 0}, {"sm", 576}, {"md", 768}, {"lg", 992}, {"xl", 1200}, {"xxl", 1400}}};
  return breakpoints;
}

// The session is made inside a shared_ptr so that it can give out weak handles to the data channel
// factory, deferred registration steps and icon resolvers.
std::shared_ptr<TundelBackend> TundelBackend::create(TundelBackendOptions options) {
  auto session = std::make_shared<TundelBackend>(Private{}, std::move(options));
  // The multiplexing factory needs the session's weak handle, which only
  // exists once the session is owned.
  if (!session->options_.dataChannelFactory) {
    // A factory given in the options is kept; only a missing one is replaced by the multiplexing
    // factory bound to this session.
    session->options_.dataChannelFactory =
        std::make_shared<ProtocolMuxedDataChannelFactory>(std::weak_ptr<DataChannelHost>(session));
  }
  return session;
}

// The constructor runs in three steps: it fills in defaults, builds the page control, then
// subscribes to application errors.
TundelBackend::TundelBackend(Private, TundelBackendOptions options)
    : options_(std::move(options)) {
  // 1. Fields from the host, with working defaults for the seams; the core
  // extension answers last.
  options_.extensions.push_back(std::make_shared<TundelCoreExtension>());
  // Each seam the host leaves empty gets a working default, so later code may dereference clock,
  // windowStateSource and frameSignal without checks.
  if (!options_.clock) options_.clock = std::make_shared<QtSessionClock>();
  if (!options_.windowStateSource) options_.windowStateSource = std::make_shared<FixedWindowStateSource>();
  if (!options_.frameSignal) options_.frameSignal = std::make_shared<NextTurnFrameSignal>();
  // A host-given notifier is used but not owned; otherwise the session owns one that starts at
  // startingUp, with no message and not ready. Either way bootStatus_ points at the notifier in
  // use.
  if (options_.bootStatus) {
    bootStatus_ = options_.bootStatus;
  } else {
    ownedBootStatus_ = std::make_unique<BootStatusNotifier>(BootStatus{BootStage::startingUp, std::nullopt, false});
    bootStatus_ = ownedBootStatus_.get();
  }
  media_.devicePixelRatio = 0;

  // 2. The page and its window service control.
  const ValueMap pageMap{{"_c", "Page"},          {"_i", kPageId},       {"pwa", false},
                         {"web", false},          {"debug", false},      {"wasm", false},
                         {"test", false},         {"multi_view", multiView_}, {"pyodide", false},
                         {"window", ValueMap{{"_c", "Window"}, {"_i", kWindowId}}}};
  // The page gets its window as a child control from the nested map.
  page_ = Control::fromMap(pageMap, *this);
  pageListener_ = page_->addListener([this] { onPageUpdated(); });
  // Called once directly because the listener only hears later changes; a page with no "platform"
  // property parses as "windows".
  onPageUpdated();

  // 3. Errors of an embedded application go to its host as "error" events.
  if (options_.errorsHandler) {
    // Fires on every change of the error text; a cleared error is sent as a null Value. Without a
    // controlId, the event goes to this session's own page. Otherwise it goes to the host control
    // in the parent session, and nothing is sent if the parent is gone or the control is missing.
    errorsSubscription_ = ui::ListenerSubscription(*options_.errorsHandler, [this] {
      const Value text = options_.errorsHandler->error() ? Value(*options_.errorsHandler->error()) : Value();
      if (!options_.controlId) {
        triggerControlEvent(*page_, "error", text);
      } else if (TundelBackend* parent = parentIfAlive()) {
        if (ControlRef host = parent->controlsIndex().get(*options_.controlId)) {
          parent->triggerControlEvent(*host, "error", text);
        }
      }
    });
  }
}

// A session disposed earlier has already run shutDown and is not shut down twice.
TundelBackend::~TundelBackend() {
  // Controls that outlive the session must not reach it any more.
  retire();
  // A waiter somebody still awaits gets its answer rather than hanging.
  if (!disposed_) shutDown();
}

// The lock is released on return, so the pointer does not keep the parent alive.
TundelBackend* TundelBackend::parentIfAlive() const {
  if (auto parent = options_.parentBackend.lock()) return parent.get();
  return nullptr;
}

// --- Start and registration ---

void TundelBackend::onRouteUpdated(const std::string& route) {
  ui::debugPrint("Route changed: " + route);
  // Only the very first route seen while loading starts the registration; any later route, even
  // one that arrives while still loading, takes the else branch.
  if (route_.empty() && isLoading_) {
    // The registration waits for the page's first size: the backend builds
    // its first page for it.
    std::weak_ptr<TundelBackend> weakSelf = weak();
    // The step holds a weak handle, so it does nothing if the session has been destroyed or
    // disposed before the gate opens.
    auto proceed = [weakSelf, route] {
      auto self = weakSelf.lock();
      if (!self || self->disposed_) return;
      ui::debugPrint("Registering web client with route: " + route);
      self->page_->update(ValueMap{{"route", route}, {"platform", "windows"}}, false);
      self->connect();
    };
    whenRegistrationCompleted(std::move(proceed));
  } else {
    ui::debugPrint("New page route: " + route);
    updateControl(kPageId, ValueMap{{"route", route}}, true);
    triggerControlEventById(kPageId, "route_change", ValueMap{{"route", route}});
  }
  // route_ is stored after both branches, so the next call no longer sees an empty route.
  route_ = route;
  notifyListeners();
}

// An already open gate still defers the callback to the next turn, so callers see the same
// ordering whether or not registration has completed.
void TundelBackend::whenRegistrationCompleted(std::function<void()> callback) {
  if (registrationCompleted_) {
    QTimer::singleShot(0, std::move(callback));
  } else {
    registrationWaiters_.push_back(std::move(callback));
  }
}

// Repeated calls do nothing after the first; the waiter list is swapped out before the waiters are
// scheduled.
void TundelBackend::completeRegistrationGate() {
  if (registrationCompleted_) return;
  registrationCompleted_ = true;
  // Waiters run on the next turn, as continuations of an awaited future do.
  for (auto& waiter : std::exchange(registrationWaiters_, {})) QTimer::singleShot(0, std::move(waiter));
}

void TundelBackend::registerClient() {
  ui::debugPrint([&] { return "Registering web client: " + page_->toString(); });
  const ValueMap& props = page_->properties();
  ValueMap pageMap;
  for (const char* key : {"route", "pwa", "web", "debug", "wasm", "test", "multi_view", "pyodide",
                          "platform_brightness", "width", "height", "platform"}) {
    // Keys missing from the page are sent as whatever the property lookup yields for them, so the
    // request always carries all twelve keys.
    pageMap.append(key, props[key]);
  }
  const ControlRef window = page_->child("window", false);
  pageMap.append("window", window ? Value(window->toMap()) : Value());
  pageMap.append("media", props["media"]);
  const RegisterClientRequestBody body{std::nullopt, pageNameFromUrl(options_.pageUrl), std::move(pageMap)};
  // Sent unbuffered: while isLoading_ is true, a buffered send would queue the very request that
  // ends the loading.
  send(Message{MessageAction::registerClient, body.toMap()}, true);
}

void TundelBackend::onClientRegistered(const ValueMap& body) {
  const RegisterClientResponseBody response = RegisterClientResponseBody::fromJson(body);
  // On success the queued messages are flushed through send again, and with isLoading_ now false
  // they go straight to the channel. On failure the queue is left in place.
  if (response.succeeded()) {
    // The session store of this platform keeps no cookie.
    if (!options_.controlId) ui::debugPrint("Do not set cookie!");
    isLoading_ = false;
    reconnectDelayMs_ = 0;
    error_.clear();
    // A page that fails to build is shown as the error; the session still
    // runs: the queue goes out and the listeners hear of it.
    try {
      page_->update(response.pagePatch, true);
    } catch (const std::exception& e) {
      ui::debugPrint(std::string("Error applying the page patch: ") + e.what());
      error_ = e.what();
    }
    ui::debugPrint("Send queue: " + std::to_string(sendQueue_.size()));
    std::vector<Message> queued = std::exchange(sendQueue_, {});
    for (Message& message : queued) send(std::move(message));
  } else {
    isLoading_ = false;
    error_ = *response.error;
  }
  // The reconnect state is reset on both outcomes, because a reply of either kind ends the
  // attempt.
  reconnectDelayMs_ = 0;
  reconnectRunning_ = false;
  notifyListeners();
}

// --- Sending ---

void TundelBackend::send(Message message, bool unbuffered) {
  // While loading, messages are buffered up to ProtocolLimits::maxQueuedMessages; anything beyond
  // that is logged and dropped, not kept.
  if (!unbuffered && isLoading_) {
    if (sendQueue_.size() >= ProtocolLimits::maxQueuedMessages) {
      ui::debugPrint("Send queue is full (" + std::to_string(sendQueue_.size()) +
                     " messages wait for the registration): refused " + toString(message.action));
      return;
    }
    sendQueue_.push_back(std::move(message));
    return;
  }
  ui::debugPrint([&] { return "_send: " + toString(message.action) + " " + Value(message.body).debugString(); });
  // Without a channel or after disposal, messages are dropped silently; so are messages that fail
  // to encode.
  if (!channel_ || disposed_) return;
  QByteArray packet;
  try {
    packet = encodeMessagePacket(message);
  } catch (const std::exception& e) {
    ui::debugPrint(std::string("Cannot encode message: ") + e.what());
    return;
  }
  channel_->send(packet);
}

void TundelBackend::triggerControlEvent(const Control& control, const std::string& name, const Value& data) {
  // Events are sent only when the control declares a handler for them; triggerControlEventById
  // skips this check.
  if (!control.hasEventHandler(name)) return;
  ui::debugPrint([&] {
    return control.type() + "(" + std::to_string(control.id()) + ").on_" + name + "(" + data.debugString() + ")";
  });
  triggerControlEventById(control.id(), name, data);
}

void TundelBackend::triggerControlEventById(int64_t id, const std::string& name, const Value& data) {
  send(Message{MessageAction::controlEvent, ControlEventBody{id, name, data}.toMap()});
}

void TundelBackend::sendControlEvent(int64_t target, const std::string& name, const Value& data) {
  triggerControlEventById(target, name, data);
}

void TundelBackend::sendUpdateControl(int64_t id, const ValueMap& props) {
  send(Message{MessageAction::updateControl, UpdateControlBody{id, props}.toMap()});
}

IconResolver TundelBackend::iconResolver() const {
  std::weak_ptr<const TundelBackend> weakSelf = weak_from_this();
  // A resolver that outlives the session falls back to iconDataForCode without the extensions.
  return [weakSelf](int64_t code) -> std::optional<ui::IconData> {
    auto self = weakSelf.lock();
    return self ? createIconData(self->options_.extensions, code) : iconDataForCode(code);
  };
}

AssetSource TundelBackend::getAssetSource(const std::string& src) const {
  return resolveAssetSource(src, options_.pageUrl, options_.assetsDir);
}

// --- Data channels ---

std::shared_ptr<DataChannel> TundelBackend::openDataChannel() { return options_.dataChannelFactory->open(); }

void TundelBackend::registerDataChannel(uint32_t id, std::weak_ptr<ProtocolMuxedDataChannel> channel) {
  // Held weakly, so the registry does not keep channels alive; registering an id again replaces
  // the earlier entry.
  dataChannels_[id] = std::move(channel);
}

void TundelBackend::unregisterDataChannel(uint32_t id) { dataChannels_.erase(id); }

void TundelBackend::sendRawPacket(const QByteArray& packet) {
  // Sent raw, with no queueing while loading and no encoding step.
  if (channel_ && !disposed_) channel_->send(packet);
}

// --- Status ---

std::string TundelBackend::formatAppErrorMessage(const std::string& text) const {
  return tundel::formatAppErrorMessage(text, options_.appErrorMessage);
}

void TundelBackend::notifyListeners() {
  std::optional<std::string> message;
  // For example, while loading the status is no message and not ready. Once loaded with error_
  // "Boom\ntrace", the message is the formatted template and ready is false. Once loaded with no
  // error, there is no message and ready is true. The stage is always startingUp.
  if (!isLoading_ && !error_.empty()) message = formatAppErrorMessage(error_);
  const bool ready = !isLoading_ && error_.empty();
  bootStatus_->setValue(BootStatus{BootStage::startingUp, std::move(message), ready});
  ChangeNotifier::notifyListeners();
}

void TundelBackend::onPageUpdated() {
  // The platform names the page may ask for, matched without regard to case.
  static constexpr const char* kPlatforms[] = {"android", "fuchsia", "iOS", "linux", "macOS", "windows"};
  std::string parsed = "windows";
  if (const std::string* asked = page_->properties()["platform"].asString()) {
    const QString lower = QString::fromStdString(*asked).toLower();
    for (const char* name : kPlatforms) {
      // Matching ignores case but keeps the canonical spelling: "IOS" is stored as "iOS", and an
      // unknown name leaves "windows".
      if (QString::fromLatin1(name).toLower() == lower) parsed = name;
    }
  }
  ui::debugPrint("Page updated: " + parsed + " " + platform_);
  // Listeners are notified only when the parsed platform actually changes.
  if (parsed != platform_) {
    platform_ = parsed;
    notifyListeners();
  }
}

void TundelBackend::dispose() {
  // Repeated calls do nothing; the destructor also relies on disposed_ to avoid a second shutDown.
  if (disposed_) return;
  ui::debugPrint("Disposing Tundel backend.");
  shutDown();
  // An owned boot status stays until the session goes: widgets being torn
  // down may still read it.
}

void TundelBackend::shutDown() {
  // The idle wait fails before disposed_ is set, and its awaiting code resumes synchronously, so
  // it still runs while the session counts as live.
  failIdleWait("The embedded app was closed.");
  disposed_ = true;
  // Resetting the timer cancels any pending reconnect; the page listener and the errors
  // subscription are dropped so that no further updates reach the session.
  reconnectTimer_.reset();
  page_->removeListener(pageListener_);
  errorsSubscription_.reset();
  if (channel_) channel_->disconnect();
}

}  // namespace tundel
