#include "tundel/transport/mock_backend_channel.h"

#include "tundel/protocol/message.h"
#include "tundel/protocol/packet.h"
#include "tundel/protocol/value_map.h"
#include "tundel/transport/channel_error.h"
#include "ui/foundation/debug_print.h"

#include <QObject>
#include <QTimer>

#include <QCoroTimer>

#include <string>

namespace tundel {
namespace {

Value text(int64_t id, const char* value) { return ValueMap{{"_c", "Text"}, {"_i", id}, {"value", value}}; }

// The page the mock backend registers: a few texts in one view, the way a
// minimal Python program's first response looks.
ValueMap registerResponseBody() {
  ValueMap pagePatch{
      {"show_semantics_debugger", false},
      {"theme_mode", "system"},
      {"fonts", ValueMap{{"Roboto Slab", "fonts/RobotoSlab-Regular.ttf"}, {"Noto Sans", "fonts/NotoSans-Regular.ttf"}}},
      {"offstage", ValueMap{{"_c", "Offstage"}, {"_i", 3}, {"controls", ValueList{text(4, "Offstage")}}}},
      {"_services", ValueMap{{"_c", "ServiceRegistry"}, {"_i", 5}, {"services", ValueList{}}}},
      {"views",
       ValueList{ValueMap{
           {"_c", "View"},
           {"_i", 6},
           {"route", "/"},
           {"controls", ValueList{text(7, "Hello, world"), text(8, "Second line"),
                                  ValueMap{{"_c", "Row"},
                                           {"_i", 9},
                                           {"controls", ValueList{text(10, "1st in Row"), text(11, "2nd in Row")}}}}},
       }}},
  };
  return ValueMap{{"session_id", "mock"}, {"page_patch", std::move(pagePatch)}, {"error", nullptr}};
}

// Replaces "width" and "height" of control 2 (node 0 of the tree index is
// the control itself).
ValueMap patchBody() {
  return ValueMap{{"id", 2},
                  {"patch", ValueList{ValueList{0}, ValueList{0, 0, "width", 300}, ValueList{0, 0, "height", 300}}}};
}

}  // namespace

struct TundelMockBackendChannel::Link {
  DisconnectHandler onDisconnect;  // never called: the mock never drops
  PacketHandler onPacket;
  Timings timings;
  std::unique_ptr<QObject> scenario;  // owns the scenario's timers
  bool closed = false;

  void deliver(const QByteArray& packet) {
    if (!closed && onPacket) onPacket(packet);
  }

  // Ends the scenario. Its timers may be what is running right now (the
  // session can disconnect from a packet callback), so they go later.
  void stop() {
    closed = true;
    if (scenario) scenario.release()->deleteLater();
  }
};

TundelMockBackendChannel::TundelMockBackendChannel(DisconnectHandler onDisconnect, PacketHandler onPacket)
    : TundelMockBackendChannel(std::move(onDisconnect), std::move(onPacket), Timings{}) {}

TundelMockBackendChannel::TundelMockBackendChannel(DisconnectHandler onDisconnect, PacketHandler onPacket,
                                                   Timings timings)
    : link_(std::make_shared<Link>()) {
  link_->onDisconnect = std::move(onDisconnect);
  link_->onPacket = std::move(onPacket);
  link_->timings = timings;
}

TundelMockBackendChannel::~TundelMockBackendChannel() { link_->stop(); }

std::vector<QByteArray> TundelMockBackendChannel::scenarioPackets() {
  return {encodeMessagePacket(Message{MessageAction::registerClient, registerResponseBody()}),
          encodeMessagePacket(Message{MessageAction::patchControl, patchBody()})};
}

QCoro::Task<> TundelMockBackendChannel::connect() { return connectLink(link_); }

QCoro::Task<> TundelMockBackendChannel::connectLink(std::shared_ptr<Link> link) {
  if (link->closed) throw ChannelError("Channel is closed");
  co_await QCoro::sleepFor(link->timings.connectDelay);
  if (link->closed) throw ChannelError("Channel is closed");
  ui::debugPrint("Connected to the Mock Tundel backend channel");

  std::vector<QByteArray> packets = scenarioPackets();
  link->scenario = std::make_unique<QObject>();
  // The timers may outlive the link by a turn of the event loop (see stop),
  // so they hold it weakly.
  std::weak_ptr<Link> weak = link;
  auto deliver = [weak](const QByteArray& packet) {
    if (auto alive = weak.lock()) alive->deliver(packet);
  };
  // The response comes after `connect` has returned, as from a real peer
  // that answers the registration request.
  QTimer::singleShot(0, link->scenario.get(), [deliver, response = packets[0]] { deliver(response); });
  QTimer::singleShot(link->timings.patchDelay, link->scenario.get(), [deliver, patch = packets[1]] { deliver(patch); });
}

void TundelMockBackendChannel::send(const QByteArray& packet) {
  const int type = packet.isEmpty() ? -1 : static_cast<uint8_t>(packet.at(0));
  ui::debugPrint("Send packet: type=" + std::to_string(type) + " len=" + std::to_string(packet.size()));
}

void TundelMockBackendChannel::disconnect() {
  link_->stop();
  ui::debugPrint("Disconnected from the Mock Tundel backend channel");
}

}  // namespace tundel
