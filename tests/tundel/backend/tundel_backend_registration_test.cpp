// Registration against the Python test backend: what the request carries,
// what waits in the queue, success and refusal.
#include "backend_test_support.h"

#include "../transport/channel_test_support.h"

#include "tundel/protocol/protocol_limits.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

namespace tundel::backend_test {
namespace {

using transport_test::DebugLines;
using transport_test::spinUntil;
using Strings = std::vector<std::string>;

// The peer URL's path /shop/cart/items/ is expected to register as page_name shop/cart.
TEST(TundelBackendRegistration, RequestCarriesThePageInItsKeyOrder) {
  DebugLines debug;
  TestBackendPeer backend;
  ASSERT_TRUE(backend.isReady()) << backend.transcript().toStdString();
  auto session = makeSession(backend.url() + "/shop/cart/items/");
  startSession(*session, "/");
  backend.ok("accept");
  const Value request = backend.ok("expect_register");

  // keysOf keeps the map's order, so the order of keys is checked as well as the keys themselves;
  // a first registration has a null session id.
  EXPECT_EQ(keysOf(request), (Strings{"session_id", "page_name", "page"}));
  EXPECT_TRUE(request["session_id"].isNull());
  EXPECT_EQ(request["page_name"].toString(), "shop/cart");
  const Value& page = request["page"];
  // The page description must list its fields in exactly this order.
  EXPECT_EQ(keysOf(page), (Strings{"route", "pwa", "web", "debug", "wasm", "test", "multi_view", "pyodide",
                                   "platform_brightness", "width", "height", "platform", "window", "media"}));
  EXPECT_EQ(page["route"].toString(), "/");
  EXPECT_EQ(page["platform"].toString(), "windows");
  EXPECT_EQ(page["width"], Value(800.0));
  EXPECT_EQ(page["height"], Value(600.0));
  EXPECT_EQ(page["pwa"], Value(false));
  EXPECT_TRUE(page["platform_brightness"].isNull());
  EXPECT_TRUE(page["media"].isNull());
  // The window control as its map: its state was recorded by the resize.
  EXPECT_EQ(page["window"]["visible"], Value(true));
  // The window is sent as a plain map of its state, without the _c type tag a control carries.
  EXPECT_FALSE(page["window"].asMap()->contains("_c"));
  EXPECT_TRUE(debug.contains("Registering web client with route: /"));
}

// Messages made before any connection are queued and follow register_client in the order they were
// made.
TEST(TundelBackendRegistration, QueuedMessagesFollowTheRequestInTheirOrder) {
  DebugLines debug;
  TestBackendPeer backend;
  ASSERT_TRUE(backend.isReady());
  auto session = makeSession(backend.url());
  startSession(*session, "/");
  // Before any connection: a click, and a second route.
  session->triggerControlEventById(TundelBackend::kPageId, "click");
  session->onRouteUpdated("/second");
  backend.ok("accept");
  backend.ok("register", R"({"page_patch": {"title": "Shop"}})");
  // Loading ends at the registration answer, and the queue is flushed once it is empty.
  ASSERT_TRUE(spinUntil([&] { return !session->isLoading() && session->sendQueueLength() == 0; }));
  // The route change is the last queued message; once it is in, all are.
  backend.ok("expect_event", R"({"name": "route_change"})");

  // Each log entry becomes its action, plus the event name if there is one, plus the control id
  // and first changed property if it is an update.
  const Value log = backend.ok("log");
  Strings seen;
  for (const Value& item : *log.asList()) {
    const Value& body = item["body"];
    std::string line = item["action"].toString();
    if (body.asMap()->contains("name")) line += " " + body["name"].toString();
    if (body.asMap()->contains("props")) line += " " + std::to_string(body["id"].toInt()) + " " + keysOf(body["props"]).front();
    seen.push_back(line);
  }
  // The five queued messages are: page width, window maximized, the click, the page route, and the
  // route_change event, matching "Send queue: 5".
  EXPECT_EQ(seen, (Strings{"register_client", "update_control 1 width", "update_control 2 maximized",
                           "control_event click", "update_control 1 route", "control_event route_change"}));
  EXPECT_TRUE(debug.contains("Send queue: 5"));
}

TEST(TundelBackendRegistration, AcceptedRegistrationMergesThePageAndIsReady) {
  DebugLines debug;
  TestBackendPeer backend;
  ASSERT_TRUE(backend.isReady());
  auto session = makeSession(backend.url());
  int notified = 0;
  // Counts how often the session notifies listeners; the test only needs at least one notification
  // once the page is in.
  session->addListener([&] { ++notified; });
  startSession(*session);
  backend.ok("accept");
  // The patch is merged into the page: the title, the platform (which comes back lowercased, LINUX
  // to linux) and a view whose Text 11 enters the controls index.
  backend.ok("register", R"({"page_patch": {"title": "Shop", "platform": "LINUX",
      "views": [{"_c": "View", "_i": 10, "route": "/", "controls": [{"_c": "Text", "_i": 11, "value": "hi"}]}]}})");
  ASSERT_TRUE(spinUntil([&] { return !session->isLoading(); }));

  EXPECT_EQ(session->page()->getString("title"), "Shop");
  ASSERT_TRUE(session->controlsIndex().get(11));
  EXPECT_EQ(session->controlsIndex().get(11)->getString("value"), "hi");
  EXPECT_EQ(session->platform(), "linux");
  // Ready, still in the startingUp stage, with no message.
  EXPECT_EQ(session->bootStatus().value(), (BootStatus{BootStage::startingUp, std::nullopt, true}));
  EXPECT_EQ(session->error(), "");
  EXPECT_GT(notified, 0);
  EXPECT_TRUE(debug.contains("Do not set cookie!"));
}

TEST(TundelBackendRegistration, RefusedRegistrationShowsTheErrorAndKeepsTheQueue) {
  DebugLines debug;
  TestBackendPeer backend;
  ASSERT_TRUE(backend.isReady());
  auto session = makeSession(backend.url());
  startSession(*session);
  backend.ok("accept");
  backend.ok("expect_register");
  // The messages queued while waiting for the answer; a refusal must leave exactly this many.
  const size_t queued = session->sendQueueLength();
  ASSERT_GT(queued, 0u);
  // The error text is stored as given; the boot message adds the prefix and doubles the line
  // break, so "page\nTry" becomes "page\n\nTry".
  backend.ok("answer_register", R"({"error": "No such page\nTry /home"})");
  ASSERT_TRUE(spinUntil([&] { return !session->isLoading(); }));

  EXPECT_EQ(session->error(), "No such page\nTry /home");
  EXPECT_EQ(session->sendQueueLength(), queued);
  EXPECT_EQ(session->bootStatus().value(),
            (BootStatus{BootStage::startingUp, "The application encountered an error: No such page\n\nTry /home", false}));
  // Still connected: nothing was torn down.
  EXPECT_FALSE(debug.contains("Server disconnected."));
}

TEST(TundelBackendRegistration, APagePatchThatFailsToBuildShowsItsErrorAndStillFlushesTheQueue) {
  DebugLines debug;
  TestBackendPeer backend;
  ASSERT_TRUE(backend.isReady());
  auto session = makeSession(backend.url());
  int notified = 0;
  session->addListener([&] { ++notified; });
  startSession(*session);
  session->triggerControlEventById(TundelBackend::kPageId, "click", "queued");
  backend.ok("accept");
  backend.ok("expect_register");
  const int notifiedBefore = notified;
  // The second view has no id.
  backend.ok("answer_register", R"({"page_patch": {"title": "Shop",
      "views": [{"_c": "View", "_i": 10, "route": "/"}, {"_c": "View", "route": "/b"}]}})");
  ASSERT_TRUE(spinUntil([&] { return !session->isLoading(); }));

  // rfind with position 0 checks that the error begins with this text.
  EXPECT_EQ(session->error().rfind("Invalid _i field in data", 0), 0u) << session->error();
  EXPECT_EQ(session->bootStatus().value().message, session->formatAppErrorMessage(session->error()));
  EXPECT_FALSE(session->bootStatus().value().ready);
  EXPECT_GT(notified, notifiedBefore);
  EXPECT_EQ(session->page()->getString("title"), "Shop");
  // The queue went out in order: the resize's updates, then the click.
  EXPECT_EQ(session->sendQueueLength(), 0u);
  EXPECT_EQ(backend.ok("expect_event", R"({"name": "click"})")["data"], Value("queued"));
}

// What the page's media reporter waits for before it reports changes.
TEST(TundelBackendRegistration, TheRegistrationGateCanBeAwaited) {
  DebugLines debug;
  TundelBackendOptions options;
  // With forcePyodide and an empty URL, no peer is used; the registration gate opens on the first
  // page size.
  options.forcePyodide = true;
  auto session = makeSession("", std::move(options));
  const auto wait = [](TundelBackend& s, bool& done) -> QCoro::Task<> {
    co_await s.registrationCompleted();
    done = true;
  };
  bool first = false;
  wait(*session, first);
  // Before the size is set, the wait does not resume within 50 ms.
  EXPECT_FALSE(spinUntil([&] { return first; }, 50));

  session->updatePageSize(ui::Size{800, 600});
  ASSERT_TRUE(spinUntil([&] { return first; }));
  // Once open, a wait resumes on the next turn of the event loop.
  bool second = false;
  // The gate is already open, yet the wait does not resume synchronously; it resumes on a later
  // turn of the event loop.
  wait(*session, second);
  EXPECT_FALSE(second);
  EXPECT_TRUE(spinUntil([&] { return second; }));
}

// An empty error string is treated like no error: ready, and the queue is flushed.
TEST(TundelBackendRegistration, EmptyErrorCountsAsSuccess) {
  DebugLines debug;
  TestBackendPeer backend;
  ASSERT_TRUE(backend.isReady());
  auto session = makeSession(backend.url());
  startSession(*session);
  backend.ok("accept");
  backend.ok("expect_register");
  backend.ok("answer_register", R"({"error": ""})");
  ASSERT_TRUE(spinUntil([&] { return !session->isLoading(); }));
  EXPECT_TRUE(session->bootStatus().value().ready);
  EXPECT_EQ(session->sendQueueLength(), 0u);
}

TEST(TundelBackendRegistration, AFullQueueRefusesNewMessagesAndKeepsWhatItTook) {
  DebugLines debug;
  TestBackendPeer backend;
  ASSERT_TRUE(backend.isReady());
  auto session = makeSession(backend.url());
  startSession(*session);
  backend.ok("accept");
  backend.ok("expect_register");
  // The resize's update messages are queued already; clicks fill the rest.
  const size_t first = session->sendQueueLength();
  // Clicks numbered from first up to maxQueuedMessages − 1 fill the queue exactly; the click with
  // −1 is one too many.
  for (size_t i = first; i < ProtocolLimits::maxQueuedMessages; ++i)
    session->triggerControlEventById(TundelBackend::kPageId, "click", int64_t(i));
  // Refused with a debug line; the queue keeps what it had already taken and stays at the limit.
  session->triggerControlEventById(TundelBackend::kPageId, "click", -1);
  EXPECT_EQ(session->sendQueueLength(), ProtocolLimits::maxQueuedMessages);
  EXPECT_EQ(debug.startingWith("Send queue is full"),
            "Send queue is full (" + std::to_string(ProtocolLimits::maxQueuedMessages) +
                " messages wait for the registration): refused MessageAction.controlEvent");

  backend.ok("answer_register", R"({"page_patch": {}})");
  ASSERT_TRUE(spinUntil([&] { return !session->isLoading() && session->sendQueueLength() == 0; }));
  // The first queued click, data = first, is the first click the peer sees.
  EXPECT_EQ(backend.ok("expect_event", R"({"name": "click"})")["data"], Value(int64_t(first)));
  // Every queued message went out, the last one last.
  std::vector<int64_t> clicks;
  ASSERT_TRUE(spinUntil([&] {
    clicks.clear();
    const Value log = backend.ok("log");
    for (const Value& item : *log.asList())
      if (item["body"]["name"].toString() == "click") clicks.push_back(item["body"]["data"].toInt());
    // Exactly maxQueuedMessages − first clicks arrive, the last with maxQueuedMessages − 1, so the
    // refused −1 was never sent.
    return clicks.size() >= ProtocolLimits::maxQueuedMessages - first;
  }));
  EXPECT_EQ(clicks.size(), ProtocolLimits::maxQueuedMessages - first);
  EXPECT_EQ(clicks.back(), int64_t(ProtocolLimits::maxQueuedMessages) - 1);
}

TEST(TundelBackendRegistration, AFirstPageOverThePacketLimitIsAnErrorNotAReconnectLoop) {
  DebugLines debug;
  TestBackendPeer backend;
  ASSERT_TRUE(backend.isReady());
  auto session = makeSession(backend.url());
  startSession(*session);
  backend.ok("accept");
  backend.ok("expect_register");
  // The peer announces a packet one byte over maxPacketLength while the registration is pending.
  backend.ok("announce_packet", R"({"length": )" + std::to_string(ProtocolLimits::maxPacketLength + 1u) + "}");
  // The session must stop loading and show the error rather than retry; a retry would fetch the
  // same packet again.
  ASSERT_TRUE(spinUntil([&] { return !session->isLoading(); })) << "still loading, reconnecting";

  const std::string error = "Packet length " + std::to_string(ProtocolLimits::maxPacketLength + 1u) +
                            " exceeds the maximum of " + std::to_string(ProtocolLimits::maxPacketLength) + " bytes";
  EXPECT_EQ(session->error(), error);
  EXPECT_EQ(session->bootStatus().value().message, session->formatAppErrorMessage(error));
  EXPECT_FALSE(session->bootStatus().value().ready);
  // No reconnect attempt was logged.
  EXPECT_TRUE(debug.startingWith("Reconnect in").empty());
}

// Each transport the backend can listen on carries a whole registration.
TEST(TundelBackendRegistration, WorksOverEveryTransport) {
  // The process id keeps the socket path of one test run apart from others.
  const QString socketPath = QStringLiteral("/tmp/ombex-session-test-%1.sock").arg(QCoreApplication::applicationPid());
  const std::vector<QStringList> listeners = {
      {"--tcp", "127.0.0.1"}, {"--unix", socketPath}, {"--ws", "127.0.0.1"}};
  // Listens over TCP, a Unix socket and WebSocket in turn, with a fresh peer and session for each.
  for (const QStringList& where : listeners) {
    SCOPED_TRACE(where.join(' ').toStdString());
    DebugLines debug;
    TestBackendPeer backend(where);
    ASSERT_TRUE(backend.isReady()) << backend.transcript().toStdString();
    auto session = makeSession(backend.url());
    startSession(*session);
    backend.ok("accept");
    backend.ok("register", R"({"page_patch": {"title": "over the wire"}})");
    ASSERT_TRUE(spinUntil([&] { return !session->isLoading(); }));
    EXPECT_EQ(session->page()->getString("title"), "over the wire");
    // A round trip: the event's data map must arrive at the peer unchanged.
    session->triggerControlEventById(TundelBackend::kPageId, "ping", ValueMap{{"n", 1}});
    EXPECT_EQ(backend.ok("expect_event", R"({"name": "ping"})")["data"]["n"], Value(1));
  }
}

}  // namespace
}  // namespace tundel::backend_test
