// BM_ClickToWire1000: a page of 1,000 icon buttons; one synthetic mouse press
// and release on one of them goes through hit testing, the gesture arena,
// the button's handler and the event trigger to the encoded "click" packet
// handed to the channel. Frames between clicks (ink, hover) are not timed.
// The executable's main is in controls_bench.cpp.
#include "tundel/backend/tundel_backend.h"
#include "tundel/backend/tundel_backend_scope.h"
#include "tundel/controls/icon_button_control.h"
#include "tundel/protocol/packet.h"
#include "tundel/utils/icons.h"
#include "tundel/widgets/control_widget.h"
#include "ui/foundation/debug_print.h"
#include "ui/framework/element.h"
#include "ui/hosts/test_host.h"

#include "../in_process_channel.h"

#include <benchmark/benchmark.h>

namespace {

using namespace tundel;

constexpr int kButtons = 1000;
constexpr int64_t kFirstButton = 1000;
// The button at index 777 is the one clicked.
constexpr int64_t kClicked = kFirstButton + 777;

ValueMap pagePatch() {
  const int64_t add = *iconCodeForName(IconSet::material, "add");
  ValueList buttons;
  for (int i = 0; i < kButtons; ++i) {
    buttons.push_back(
        ValueMap{{"_c", "IconButton"}, {"_i", kFirstButton + i}, {"icon", add}, {"on_click", true}});
  }
  // A wrapping row with zero spacing packs the 1,000 buttons into lines across the 1280-wide view.
  const ValueMap wrap{{"_c", "Row"}, {"_i", int64_t(11)}, {"wrap", true}, {"spacing", 0}, {"run_spacing", 0},
                      {"controls", std::move(buttons)}};
  return ValueMap{
      {"views", ValueList{ValueMap{{"_c", "View"}, {"_i", int64_t(10)}, {"route", "/"}, {"controls", ValueList{wrap}}}}}};
}

void BM_ClickToWire1000(benchmark::State& state) {
  ui::silenceDebugPrint();
  bench::InProcessChannel* channel = nullptr;
  TundelBackendOptions options;
  options.pageUrl = "loopback";
  options.channelBuilder = bench::InProcessChannel::builder(channel);
  auto session = TundelBackend::create(std::move(options));
  // Reporting the route and page size starts the session; the spin below waits until the client
  // has sent its first packet.
  session->onRouteUpdated("/");
  session->updatePageSize(ui::Size{1280, 2000});
  if (!bench::spinUntil([&] { return channel && channel->sent > 0; })) {
    state.SkipWithError("the session did not connect");
    return;
  }
  channel->receive(encodeMessagePacket(
      Message{MessageAction::registerClient, ValueMap{{"session_id", "s"}, {"page_patch", pagePatch()}}}));
  // Id 11 is the wrapping row from pagePatch; finding it shows that the registration's page patch
  // was applied.
  ControlRef row = session->controlsIndex().get(11);
  if (!row) {
    state.SkipWithError("registration failed");
    return;
  }
  ui::TestHost host({1280, 2000});
  host.pumpWidget(ui::make<TundelBackendScope>({.backend = session, .child = ui::make<ControlWidget>({.control = row})}));
  host.pumpAndSettle();
  // The tap point is the centre of the global rectangle of the element whose widget is the clicked
  // button.
  const ui::Offset at = host.globalRect(ui::Finder::byPredicate("the clicked button", [](const ui::Element& e) {
                              const auto* button = dynamic_cast<const IconButtonControl*>(&e.widget());
                              return button && button->control->id() == kClicked;
                            })).center();

  // The baseline leaves out the registration packets, so only click packets are counted.
  const int sentBefore = channel->sent;
  for (auto _ : state) {
    // Only the tap is timed; pumpAndSettle then lets the ink and hover frames finish outside the
    // timing.
    host.tapAt(at, ui::PointerDeviceKind::mouse);
    state.PauseTiming();
    host.pumpAndSettle();
    state.ResumeTiming();
  }
  const Message last = decodeMessagePacket(channel->last);
  const int clicks = channel->sent - sentBefore;
  // Each click must produce exactly one packet, and the last one must be a control event whose
  // target is kClicked; anything else marks the run with an error.
  if (clicks != int(state.iterations()) || last.action != MessageAction::controlEvent ||
      Value(last.body)["target"] != Value(kClicked)) {
    const std::string error = std::to_string(clicks) + " packets for " + std::to_string(state.iterations()) +
                              " clicks, the last " + Value(last.body).debugString();
    state.SkipWithError(error.c_str());
  }
}
BENCHMARK(BM_ClickToWire1000)->Unit(benchmark::kMicrosecond);

}  // namespace
