// TundelBackend: the client's end of one session with one Python backend. It
// owns the control tree's root page, the index of controls, the backend
// channel and the data channels; registers when the page reports its first
// route, dispatches incoming messages, queues outgoing ones until registered,
// reconnects with back-off, and reports its progress as a BootStatus.
// Everything runs on the UI event loop. Read next: tundel_backend_options.h,
// tundel/models/control.h, tundel/transport/backend_channel.h.
#pragma once

#include "tundel/backend/idle_waiter.h"
#include "tundel/backend/tundel_backend_options.h"
#include "tundel/backend/window_state.h"
#include "tundel/models/control.h"
#include "tundel/models/control_session.h"
#include "tundel/protocol/message.h"
#include "tundel/protocol/page_media.h"
#include "tundel/transport/data_channel_host.h"
#include "tundel/utils/asset_source.h"
#include "tundel/utils/icons.h"
#include "ui/foundation/change_notifier.h"
#include "ui/foundation/geometry.h"
#include "ui/foundation/key.h"
#include "ui/widgets/scopes/media_query.h"

#include <QCoroTask>

#include <array>
#include <coroutine>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace tundel {

struct InvokeMethodRequestBody;

class TundelBackend final : public ui::ChangeNotifier,
                            public ControlSession,
                            public DataChannelHost,
                            public std::enable_shared_from_this<TundelBackend> {
  struct Private {
    explicit Private() = default;
  };

 public:
  // Ids of the root page and of its window service control.
  static constexpr int64_t kPageId = 1;
  static constexpr int64_t kWindowId = 2;
  // Widths at which responsive breakpoint names start.
  static const std::array<std::pair<const char*, int>, 6>& sizeBreakpoints();

  // Builds the session and its page. Nothing connects until the page
  // reports its first route and size.
  static std::shared_ptr<TundelBackend> create(TundelBackendOptions options);
  TundelBackend(Private, TundelBackendOptions options);
  ~TundelBackend() override;

  // --- What widgets read ---

  // The session of the application around `context` (a TundelBackendScope),
  // without subscribing to it; null outside any.
  static TundelBackend* of(ui::BuildContext& context);

  bool isLoading() const { return isLoading_; }
  // The last error: a registration refusal, a connection error or a crash.
  const std::string& error() const { return error_; }
  const std::string& route() const { return route_; }
  ui::Size pageSize() const { return pageSize_; }
  const PageMediaData& media() const { return media_; }
  ui::Brightness platformBrightness() const { return platformBrightness_; }
  // The target platform the page asked for, by its canonical name.
  const std::string& platform() const { return platform_; }
  // The application's extensions followed by the core extension.
  const TundelExtensionList& extensions() const { return options_.extensions; }
  // Resolves icon codes through the extensions, first answer wins.
  IconResolver iconResolver() const;
  std::optional<int64_t> controlId() const { return options_.controlId; }
  BootStatusNotifier& bootStatus() { return *bootStatus_; }
  const std::string& bootScreenName() const { return options_.bootScreenName; }
  const ValueMap& bootScreenOptions() const { return options_.bootScreenOptions; }
  std::unordered_map<std::string, ui::Key>& scrollKeys() { return scrollKeys_; }
  bool isRegistrationCompleted() const { return registrationCompleted_; }
  // Runs `callback` on a later turn of the event loop once the page's first
  // size has let the registration go ahead (on the next turn when it has).
  // A session disposed of first drops it.
  void whenRegistrationCompleted(std::function<void()> callback);
  // The same as something to co_await.
  struct RegistrationAwaiter {
    TundelBackend* session;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> handle) {
      session->whenRegistrationCompleted([handle] { handle.resume(); });
    }
    void await_resume() const noexcept {}
  };
  RegistrationAwaiter registrationCompleted() { return RegistrationAwaiter{this}; }
  // A source string (file name, path or URL) resolved against the page URL
  // and the assets directory.
  AssetSource getAssetSource(const std::string& src) const;
  const ControlRef& page() const { return page_; }
  const std::string& pageUrl() const { return options_.pageUrl; }
  const std::string& assetsDir() const { return options_.assetsDir; }
  bool isDisposed() const { return disposed_; }
  int64_t reconnectDelayMs() const { return reconnectDelayMs_; }
  size_t sendQueueLength() const { return sendQueue_.size(); }
  // Method calls from the backend not answered yet.
  size_t pendingMethodCalls() const { return pendingCalls_.size(); }
  TundelBackendChannel* channel() const { return channel_.get(); }

  // --- Start and page measurements (called by the page) ---

  // The page's route. The first one (while loading) starts the connection
  // once the page size is known; later ones are sent as route changes.
  void onRouteUpdated(const std::string& route);
  // One connection attempt: a new channel, then the registration. Failures
  // are printed and lead to a reconnect.
  QCoro::Task<> connect();
  // Records and sends the page size, then the window state. The first call
  // lets the registration go ahead.
  QCoro::Task<> updatePageSize(ui::Size size, ControlRef control = nullptr);
  void updateMedia(const PageMediaData& media, ControlRef control = nullptr);
  void updateBrightness(ui::Brightness brightness);
  // A window-manager event: the state goes to the window control and its
  // "event" is raised.
  void onWindowEvent(const std::string& name, const WindowState& state);

  // --- Messages from controls ---

  // Sends the event only when the control subscribed ("on_<name>" true).
  void triggerControlEvent(const Control& control, const std::string& name, const Value& data = {});
  // Sends the event unconditionally.
  void triggerControlEventById(int64_t id, const std::string& name, const Value& data = {});
  void sendControlEvent(int64_t target, const std::string& name, const Value& data) override;
  void sendUpdateControl(int64_t id, const ValueMap& props) override;

  // --- Embedded applications ---

  // For an embedded application: completes with {"status": "idle"} once
  // patches have stopped for `idleMs` and the result was drawn, "timeout"
  // after `timeoutMs`, or "error". A second wait ends the first with
  // "timeout". A top-level application gets "error" at once.
  QCoro::Task<ValueMap> waitIdle(int64_t idleMs, int64_t timeoutMs);

  // --- Data channels ---

  std::shared_ptr<DataChannel> openDataChannel();
  void registerDataChannel(uint32_t id, std::weak_ptr<ProtocolMuxedDataChannel> channel) override;
  void unregisterDataChannel(uint32_t id) override;
  void sendRawPacket(const QByteArray& packet) override;
  size_t dataChannelCount() const { return dataChannels_.size(); }

  // --- Status ---

  // The error text as the boot screen shows it (the application's template).
  std::string formatAppErrorMessage(const std::string& text) const;
  // Recomputes the boot status, then notifies the session's listeners.
  void notifyListeners();
  // Stops everything: fails a pending idle wait, cancels a pending
  // reconnect, disconnects the channel. Nothing is sent afterwards.
  void dispose();

 private:
  friend struct SessionCoroutines;

  std::weak_ptr<TundelBackend> weak() { return weak_from_this(); }
  TundelBackend* parentIfAlive() const;
  // What dispose and destruction share: fails a pending idle wait, cancels
  // the reconnect, drops the listeners and disconnects the channel.
  void shutDown();

  // Registration and sending.
  void registerClient();
  void onClientRegistered(const ValueMap& body);
  void send(Message message, bool unbuffered = false);
  void onPageUpdated();
  void completeRegistrationGate();

  // Receiving.
  void onPacket(uint64_t generation, const QByteArray& packet);
  void onMessage(const Message& message);
  void onPatchControl(const ValueMap& body);
  void onInvokeMethod(const ValueMap& body);
  // Sends the answer to a method call.
  void answerMethodCall(const InvokeMethodRequestBody& request, Value result, std::optional<std::string> error);
  void onPythonOutput(const ValueMap& body);
  void onSessionCrashed(const ValueMap& body);
  void deliverFrame(const QByteArray& packet);

  // Disconnect and reconnect.
  void onDisconnect();
  void onChannelDisconnect(uint64_t generation);
  // Ends a session whose first page cannot be taken: shows `failure` and
  // does not reconnect, as the same page would come again.
  void failFirstPage(std::string failure);
  std::unique_ptr<TundelBackendChannel> makeChannel(uint64_t generation);

  // Idle waits.
  void restartIdleTimer();
  // Takes the waiter by value: it is often the pending slot this clears.
  void completeIdle(std::shared_ptr<IdleWaiter> waiter, const std::string& status,
                    const std::optional<std::string>& error = std::nullopt);
  void failIdleWait(const std::string& error);

  TundelBackendOptions options_;
  bool multiView_ = false;
  bool disposed_ = false;
  std::unique_ptr<BootStatusNotifier> ownedBootStatus_;
  BootStatusNotifier* bootStatus_ = nullptr;
  std::unordered_map<std::string, ui::Key> scrollKeys_;
  int64_t reconnectStartedMs_ = 0;
  int64_t reconnectDelayMs_ = 0;
  // A run of reconnects is under way (since the first disconnect after the
  // last registration answer); its start is reconnectStartedMs_.
  bool reconnectRunning_ = false;
  std::unique_ptr<TundelBackendChannel> channel_;
  uint64_t channelGeneration_ = 0;
  std::unique_ptr<SessionTimer> reconnectTimer_;
  std::map<uint32_t, std::weak_ptr<ProtocolMuxedDataChannel>> dataChannels_;
  std::vector<Message> sendQueue_;
  // Each unanswered method call by a serial of this session, with the timer
  // that answers it when it takes too long.
  std::unordered_map<uint64_t, std::unique_ptr<SessionTimer>> pendingCalls_;
  uint64_t lastCallSerial_ = 0;
  std::string route_;
  bool isLoading_ = true;
  std::shared_ptr<IdleWaiter> idleWaiter_;
  bool registrationCompleted_ = false;
  std::vector<std::function<void()>> registrationWaiters_;
  std::string error_;
  ui::Size pageSize_;
  ui::Brightness platformBrightness_ = ui::Brightness::light;
  PageMediaData media_;
  std::string platform_ = "windows";
  ControlRef page_;
  ListenerId pageListener_ = 0;
  ui::ListenerSubscription errorsSubscription_;
};

}  // namespace tundel
