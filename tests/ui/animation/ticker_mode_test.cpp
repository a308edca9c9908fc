// TickerMode: tickers made below a disabled TickerMode stop asking for
// frames, nested modes mute together, and muting the whole view still
// reaches tickers under a TickerMode.
#include "ui/widgets/animation/ticker_mode.h"
#include "ui/hosts/test_host.h"
#include "ui/widgets/layout/sized_box.h"

#include <gtest/gtest.h>

namespace ui {
namespace {

using std::chrono::milliseconds;

// A widget whose state starts a ticker when created; each tick adds one to the counter behind
// ticks, which must not be null.
class Ticking final : public StatefulWidget {
 public:
  struct Props {
    int* ticks = nullptr;
  };
  explicit Ticking(Props p) : StatefulWidget(Key{}), props(p) {}
  std::unique_ptr<StateBase> createState() const override;
  const Props props;
};

class TickingState final : public State<Ticking> {
 public:
  void initState() override {
    // Taking the tickers from the context is how the enclosing TickerMode widgets reach this
    // ticker.
    ticker_ = std::make_unique<Ticker>(TickerMode::tickersOf(context()), [this](Duration) { ++*widget().props.ticks; });
    ticker_->start();
  }
  WidgetRef build(BuildContext&) override { return make<SizedBox>({}); }

 private:
  // Owned by the state, so the ticker lives exactly as long as the state does.
  std::unique_ptr<Ticker> ticker_;
};

std::unique_ptr<StateBase> Ticking::createState() const { return std::make_unique<TickingState>(); }

TEST(TickerMode, MutesTheTickersBelowItNestedOrNot) {
  TestHost host({100, 100});
  int ticks = 0;
  auto tree = [&](bool outer, bool inner) {
    return make<TickerMode>(
        {.enabled = outer, .child = make<TickerMode>({.enabled = inner, .child = make<Ticking>({.ticks = &ticks})})});
  };
  struct Step {
    bool outer, inner, runs;
  } steps[] = {{true, true, true}, {true, false, false}, {false, true, false}, {true, true, true}};
  for (const Step& s : steps) {
    host.pumpWidget(tree(s.outer, s.inner));
    // One frame first lets the new modes take effect; only the two frames after it are counted.
    host.pump(milliseconds(16));
    const int before = ticks;
    host.pump(milliseconds(16));
    host.pump(milliseconds(16));
    EXPECT_EQ(ticks > before, s.runs) << s.outer << s.inner;
  }
  // A hidden window mutes them too.
  host.view().tickers().setMuted(true);
  const int before = ticks;
  host.pump(milliseconds(16));
  host.pump(milliseconds(16));
  EXPECT_EQ(ticks, before);
  host.view().tickers().setMuted(false);
  host.pump(milliseconds(16));
  host.pump(milliseconds(16));
  // Once unmuted the same ticker counts again.
  EXPECT_GT(ticks, before);
}

}  // namespace
}  // namespace ui
