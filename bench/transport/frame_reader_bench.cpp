// Throughput of the socket channel's frame reader: a stream of packets fed in
// socket-sized chunks, as a busy backend would send them.
#include "tundel/transport/frame_reader.h"

#include <benchmark/benchmark.h>

namespace {

using tundel::FrameReader;

QByteArray streamOf(int packetSize, int count) {
  QByteArray packet(packetSize, 'p');
  QByteArray stream;
  stream.reserve((packetSize + 4) * count);
  for (int i = 0; i < count; ++i) stream += FrameReader::lengthPrefix(packetSize) + packet;
  return stream;
}

// Arguments: packet size, chunk size.
void BM_FrameReaderSplit(benchmark::State& state) {
  const int packetSize = static_cast<int>(state.range(0));
  const qsizetype chunkSize = state.range(1);
  const int count = std::max(1, (8 << 20) / (packetSize + 4));  // about 8 MB of stream
  const QByteArray stream = streamOf(packetSize, count);
  for (auto _ : state) {
    FrameReader reader;
    int packets = 0;
    QByteArray packet;
    for (qsizetype at = 0; at < stream.size(); at += chunkSize) {
      reader.append(QByteArrayView(stream).sliced(at, std::min(chunkSize, stream.size() - at)));
      while (reader.next(packet) == FrameReader::Status::packet) ++packets;
    }
    benchmark::DoNotOptimize(packets);
  }
  state.SetBytesProcessed(state.iterations() * stream.size());
  state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_FrameReaderSplit)
    ->Args({200, 65536})      // typical messages, a full socket read
    ->Args({200, 1500})       // typical messages, one segment at a time
    ->Args({1 << 20, 65536})  // raw image frames
    ->Unit(benchmark::kMillisecond);

}  // namespace
