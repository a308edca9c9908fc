// TickerMode: mutes the tickers of a subtree (an offstage overlay entry, a
// route covered by an opaque one) without touching the rest of the view.
// Animations made below it tick through its host; TickerMode::of tells
// whether tickers may run here, tickersOf is the host to make them on.
#pragma once

#include "ui/animation/ticker.h"
#include "ui/framework/state.h"

#include <memory>

namespace ui {

class TickerMode final : public StatefulWidget {
 public:
  struct Props {
    bool enabled = true;
    WidgetRef child = {};
    Key key = {};
  };
  explicit TickerMode(Props p) : StatefulWidget(p.key), props(std::move(p)) {}
  std::unique_ptr<StateBase> createState() const override;
  const Props props;

  // Whether tickers below `context` run (subscribing to changes).
  static bool of(BuildContext& context);
  // The host for tickers made below `context`: the nearest TickerMode's,
  // or the view's.
  static TickerHost& tickersOf(const BuildContext& context);
};

}  // namespace ui
