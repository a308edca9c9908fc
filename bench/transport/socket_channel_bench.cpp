// Round trips through the TCP channel on loopback: packets sent to a peer in
// this process that writes every byte back, and read again by the channel.
#include "tundel/transport/socket_backend_channel.h"
#include "ui/foundation/debug_print.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

#include <QCoroTask>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

using tundel::TundelSocketBackendChannel;

// A loopback peer that echoes bytes unchanged, so framing survives.
class EchoServer {
 public:
  EchoServer() {
    server_.listen(QHostAddress::LocalHost);
    QObject::connect(&server_, &QTcpServer::newConnection, &server_, [this] {
      while (QTcpSocket* peer = server_.nextPendingConnection()) {
        QObject::connect(peer, &QTcpSocket::readyRead, peer, [peer] { peer->write(peer->readAll()); });
      }
    });
  }
  QString address() const { return QString("tcp://127.0.0.1:%1").arg(server_.serverPort()); }

 private:
  QTcpServer server_;
};

bool connectChannel(TundelSocketBackendChannel& channel) {
  bool done = false;
  bool ok = false;
  auto run = [&]() -> QCoro::Task<> {
    try {
      co_await channel.connect();
      ok = true;
    } catch (...) {
    }
    done = true;
  };
  auto task = run();
  while (!done) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
  return ok;
}

// Argument: packets in flight per batch (200 bytes each).
void BM_SocketChannelEcho(benchmark::State& state) {
  EchoServer server;
  const int batch = static_cast<int>(state.range(0));
  int received = 0;
  TundelSocketBackendChannel channel(
      server.address(), [] {}, [&](const QByteArray&) { ++received; });
  if (!connectChannel(channel)) {
    state.SkipWithError("cannot connect to the loopback peer");
    return;
  }
  const QByteArray packet(200, 'p');
  for (auto _ : state) {
    received = 0;
    for (int i = 0; i < batch; ++i) channel.send(packet);
    while (received < batch) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
  }
  state.SetItemsProcessed(state.iterations() * batch);
  channel.disconnect();
}
BENCHMARK(BM_SocketChannelEcho)->Arg(1)->Arg(100)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  ui::silenceDebugPrint();  // the channel reports every connection
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
