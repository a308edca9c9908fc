// The content controls at scale: a page of 1,000 real controls (50 rows,
// each of 8 containers holding a text and 11 texts in all) built by the
// core extension.
// - BM_PatchToFrame1000_Content: one text's value patched, decoded, applied,
//   rebuilt, laid out and painted into a frame.
// - BM_PatchToFrame1000_Page: the same page as the one view of a real
//   application host: the patch packet arrives through the session's channel
//   and the frame is the page's (theme, navigator, scaffold and all).
// - BM_MemoryPerControl1000_Content: heap bytes per live control (control,
//   widget, element, render object) for that page, as a counter.
#include "tundel/backend/tundel_backend.h"
#include "tundel/backend/tundel_backend_scope.h"
#include "tundel/protocol/message_bodies.h"
#include "tundel/protocol/packet.h"
#include "tundel/transport/backend_channel.h"
#include "tundel/tundel_app.h"
#include "tundel/widgets/control_widget.h"
#include "ui/foundation/debug_print.h"
#include "ui/hosts/test_host.h"

#include "../in_process_channel.h"
#include "../qt_benchmark_main.h"

#include <QCoreApplication>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>
#include <malloc.h>

namespace {

using namespace tundel;

constexpr int kRows = 50;
constexpr int kBoxes = 8;
// Each row counts as the row itself, 8 containers each with a text (16), and 3 texts: 1 + 16 + 3 =
// 20, and 50 rows give 1,000.
constexpr int kControls = kRows * (1 + 2 * kBoxes + 3);
// pageMap hands out ids from 100 upward, 999 of them (100 to 1098), so this id cannot collide with
// them.
constexpr int64_t kPatchedText = 10'000 + 17;

ValueMap pageMap() {
  int64_t next = 100;
  ValueList rows;
  for (int r = 0; r < kRows; ++r) {
    ValueList children;
    for (int b = 0; b < kBoxes; ++b) {
      const ValueMap text{{"_c", "Text"}, {"_i", next++}, {"value", "box " + std::to_string(b)}, {"size", 12}};
      children.push_back(ValueMap{{"_c", "Container"}, {"_i", next++}, {"width", 60}, {"height", 24},
                                  {"bgcolor", "#e3f2fd"}, {"border_radius", 4}, {"content", text}});
    }
    for (int t = 0; t < 3; ++t) {
      // Only the first text of row 0 takes the fixed id, which gives the patch one known target.
      const int64_t id = r == 0 && t == 0 ? kPatchedText : next++;
      children.push_back(ValueMap{{"_c", "Text"}, {"_i", id}, {"value", "text " + std::to_string(t)}});
    }
    rows.push_back(ValueMap{{"_c", "Row"}, {"_i", next++}, {"spacing", 4}, {"controls", std::move(children)}});
  }
  return ValueMap{{"_c", "Column"}, {"_i", int64_t(10)}, {"spacing", 2}, {"controls", std::move(rows)}};
}

QByteArray patchPacket(const char* value) {
  const ValueList patch{ValueList{int64_t(0)}, ValueList{int64_t(0), int64_t(0), "value", value}};
  return encodeMessagePacket(
      Message{MessageAction::patchControl, ValueMap{{"id", kPatchedText}, {"patch", patch}}});
}

struct Page {
  // A session with default options, used here for building controls and looking them up by id.
  std::shared_ptr<TundelBackend> session = TundelBackend::create(TundelBackendOptions{});
  ControlRef root;
  ui::TestHost host{{1280, 1600}};
  void show() {
    root = Control::fromMap(pageMap(), *session);
    host.pumpWidget(ui::make<TundelBackendScope>({.backend = session, .child = ui::make<ControlWidget>({.control = root})}));
  }
};

void BM_PatchToFrame1000_Content(benchmark::State& state) {
  ui::silenceDebugPrint();
  Page page;
  page.show();
  QImage target(1280, 1600, QImage::Format_ARGB32_Premultiplied);
  // flip ^= 1 yields 1, 0, 1, …, so the first iteration sends "text 0", the value already shown,
  // and later iterations alternate with "patched".
  const QByteArray packets[] = {patchPacket("patched"), patchPacket("text 0")};
  int flip = 0;
  for (auto _ : state) {
    const Message message = decodeMessagePacket(packets[flip ^= 1]);
    const PatchControlRequestBody request = PatchControlRequestBody::fromJson(message.body);
    page.session->controlsIndex().get(request.id)->applyPatch(Value(request.patch));
    page.host.pump();
    const auto& frame = page.host.lastFrame();
    QPainter painter(&target);
    // With damage, painting is clipped to the damaged rectangle; without it the whole view is
    // composited.
    if (frame.hasDamage) painter.setClipRect(frame.damage.toQRectF());
    page.host.view().composite(painter);
  }
  // These counters are read after the loop, so they describe the frame of the last iteration.
  state.counters["controls"] = kControls;
  state.counters["rebuilt_elements"] = page.host.lastFrame().elementsRebuilt;
  // The damage area in square pixels, width times height of the damage rectangle.
  state.counters["damage_px2"] = page.host.lastFrame().damage.width() * page.host.lastFrame().damage.height();
}
BENCHMARK(BM_PatchToFrame1000_Content)->Unit(benchmark::kMicrosecond);

QByteArray registerResponse() {
  ValueMap pagePatch{{"views", ValueList{ValueMap{{"_c", "View"}, {"_i", int64_t(2)}, {"route", "/"},
                                                  {"controls", ValueList{pageMap()}}}}}};
  return encodeMessagePacket(Message{MessageAction::registerClient,
                                     ValueMap{{"session_id", "bench"}, {"page_patch", std::move(pagePatch)}}});
}

void BM_PatchToFrame1000_Page(benchmark::State& state) {
  ui::silenceDebugPrint();
  bench::InProcessChannel* channel = nullptr;
  std::shared_ptr<TundelBackend> session;
  TundelBackendOptions options;
  options.pageUrl = "bench";
  options.channelBuilder = bench::InProcessChannel::builder(channel);
  ui::TestHost host{{1280, 1600}};
  host.pumpWidget(ui::make<TundelApp>({.options = std::move(options),
                                       .onBackendCreated = [&](const auto& created) { session = created; }}));
  // Registration: wait for the client's request, then answer it.
  if (!bench::spinUntil([&] { return channel && channel->sent > 0; })) {
    // Without registration there is no page to patch, so the benchmark stops rather than timing
    // nothing.
    state.SkipWithError("the client never registered");
    return;
  }
  // The answer carries the whole page inside a View with route "/", so the patched text exists
  // only once this has been applied.
  channel->receive(registerResponse());
  host.pumpAndSettle();
  // Checks that the patch target is loaded before anything is timed.
  if (!session || session->isLoading() || !session->controlsIndex().get(kPatchedText)) {
    state.SkipWithError("the page did not load");
    return;
  }

  QImage target(1280, 1600, QImage::Format_ARGB32_Premultiplied);
  const QByteArray packets[] = {patchPacket("patched"), patchPacket("text 0")};
  int flip = 0;
  for (auto _ : state) {
    // Unlike the content benchmark, decoding and applying the patch happen inside the session's
    // own packet handling.
    channel->receive(packets[flip ^= 1]);
    host.pump();
    const auto& frame = host.lastFrame();
    QPainter painter(&target);
    if (frame.hasDamage) painter.setClipRect(frame.damage.toQRectF());
    host.view().composite(painter);
  }
  state.counters["rebuilt_elements"] = host.lastFrame().elementsRebuilt;
  state.counters["repainted_boundaries"] = host.lastFrame().boundariesRepainted;
  state.counters["damage_px2"] = host.lastFrame().damage.width() * host.lastFrame().damage.height();
}
BENCHMARK(BM_PatchToFrame1000_Page)->Unit(benchmark::kMicrosecond);

void BM_MemoryPerControl1000_Content(benchmark::State& state) {
  ui::silenceDebugPrint();
  double perControl = 0;
  for (auto _ : state) {
    state.PauseTiming();
    // mallinfo2().uordblks is glibc's count of bytes in allocated chunks; it is read outside the
    // timed region.
    const size_t before = mallinfo2().uordblks;
    state.ResumeTiming();
    {
      Page page;
      page.show();
      // Measured while the page is still alive; the growth also includes the session and the test
      // host, spread over the 1,000 controls. Example: a growth of 4,000,000 bytes gives 4,000 per
      // control.
      perControl = double(mallinfo2().uordblks - before) / kControls;
    }
  }
  state.counters["bytes_per_control"] = perControl;
}
// One iteration is enough, because the figure is a memory counter, not a timing.
BENCHMARK(BM_MemoryPerControl1000_Content)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

OMBEX_QT_BENCHMARK_MAIN()
