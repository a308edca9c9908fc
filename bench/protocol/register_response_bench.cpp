// Decoding and encoding a realistic register-client response (a page of
// 1,000 nested controls, about 100 KB), next to msgpack-cxx's own unpack of
// the same bytes into its object model as the reference.
#include "tundel/protocol/message.h"
#include "tundel/protocol/msgpack_decoder.h"
#include "tundel/protocol/msgpack_encoder.h"
#include "tundel/protocol/packet.h"

#include <benchmark/benchmark.h>
#include <msgpack.hpp>

namespace {

using namespace tundel;

// Reset to 1 by buildRegisterResponse so that ids are the same on every build.
int nextId = 1;

// A control with a handful of typical properties whose subtree holds
// `count` controls, spread over up to four children per level.
Value control(int count, int depth) {
  // The type cycles with depth: Column, Row, Container.
  const int id = nextId++;
  ValueMap c{{"_c", depth % 3 == 0 ? "Column" : (depth % 3 == 1 ? "Row" : "Container")},
             {"_i", id},
             {"text", "Item number " + std::to_string(id)},
             {"bgcolor", "#ff3366cc"},
             {"padding", ValueMap{{"left", 8.0}, {"top", 4.0}, {"right", 8.0}, {"bottom", 4.0}}},
             {"expand", id % 2 == 0},
             {"width", 120.5},
             {"on_click", true}};
  ValueList children;
  // The subtree's other controls are shared among up to four children. For count 1000, below is
  // 999; 999 / 4 is 249 with remainder 3, so the children get 250, 250, 250 and 249.
  const int below = count - 1;
  for (int i = 0; i < 4 && i < below; ++i)
    children.push_back(control(below / 4 + (i < below % 4 ? 1 : 0), depth + 1));
  // Leaves (count 1) get no "controls" key at all.
  if (!children.empty()) c.set("controls", std::move(children));
  return c;
}

Value buildRegisterResponse() {
  nextId = 1;
  ValueList views{control(1000, 0)};
  ValueMap pagePatch{{"route", "/"}, {"title", "Orders"}, {"theme_mode", "light"}, {"views", std::move(views)}};
  Message response{MessageAction::registerClient,
                   ValueMap{{"session_id", "0b0c5f9e"}, {"page_patch", std::move(pagePatch)}, {"error", nullptr}}};
  // The message is taken in its list form, which is then encoded as one value.
  return Value(response.toList());
}

const Value& registerResponse() {
  // Built once, on first use, and shared by every benchmark here.
  static const Value response = buildRegisterResponse();
  return response;
}

QByteArray registerResponseBytes() { return TundelMsgpackEncoder::encode(registerResponse()); }

const QByteArray& bytes() {
  static const QByteArray b = registerResponseBytes();
  return b;
}

// A faster decoder must still build the same values.
bool decodesTheSameValues() {
  // Checks the round trip: decoding the encoded bytes must compare equal to the value that was
  // encoded.
  const Value decoded = TundelMsgpackDecoder::decode(bytes());
  return decoded == registerResponse();
}

void BM_DecodeRegisterResponse(benchmark::State& state) {
  // Static, so the check runs once and is not timed.
  static const bool same = decodesTheSameValues();
  if (!same) {
    state.SkipWithError("the decoded response differs from the one encoded");
    return;
  }
  for (auto _ : state) benchmark::DoNotOptimize(TundelMsgpackDecoder::decode(bytes()));
  state.SetBytesProcessed(state.iterations() * bytes().size());
  state.counters["bytes"] = double(bytes().size());
}

void BM_EncodeRegisterResponse(benchmark::State& state) {
  // Encodes a decoded copy of the bytes rather than the value built by control().
  const Value value = TundelMsgpackDecoder::decode(bytes());
  QByteArray out;
  for (auto _ : state) {
    // Cleared each iteration so every encode starts empty instead of appending to the last one.
    out.clear();
    TundelMsgpackEncoder::encode(value, out);
    benchmark::DoNotOptimize(out.data());
  }
  state.SetBytesProcessed(state.iterations() * bytes().size());
}

void BM_MsgpackCxxUnpackRegisterResponse(benchmark::State& state) {
  for (auto _ : state) {
    // The msgpack-cxx reference: it unpacks the same bytes into its own object model.
    msgpack::object_handle handle = msgpack::unpack(bytes().constData(), size_t(bytes().size()));
    benchmark::DoNotOptimize(handle.get());
  }
  state.SetBytesProcessed(state.iterations() * bytes().size());
}

}  // namespace

BENCHMARK(BM_DecodeRegisterResponse);
BENCHMARK(BM_EncodeRegisterResponse);
BENCHMARK(BM_MsgpackCxxUnpackRegisterResponse);
BENCHMARK_MAIN();
