// A short label shown near its child: after the pointer rests on the child
// for the wait duration (hover), on a long press (for the show duration) or
// on a tap, as the trigger mode says; it leaves the exit duration after the
// pointer does. Shown below the child unless preferBelow is false. Plain
// text or a rich message widget. The label shows in the nearest overlay,
// anchored to the child and flipped to stay on screen, so no ancestor clips
// it and it paints above the child's siblings; without an overlay it does
// not show.
#pragma once

#include "ui/foundation/edge_insets.h"
#include "ui/foundation/widget_options.h"
#include "ui/framework/state.h"
#include "ui/painting/box_decoration.h"
#include "ui/scheduler/clock.h"
#include "ui/text/text_style.h"

#include <functional>
#include <optional>
#include <string>

namespace ui::material {

class Tooltip final : public StatefulWidget {
 public:
  static constexpr Duration kDefaultWaitDuration = std::chrono::milliseconds(0);
  static constexpr Duration kDefaultShowDuration = std::chrono::milliseconds(1500);
  static constexpr Duration kDefaultExitDuration = std::chrono::milliseconds(100);
  static constexpr Duration kFadeInDuration = std::chrono::milliseconds(150);
  static constexpr Duration kFadeOutDuration = std::chrono::milliseconds(75);

  struct Props {
    std::string message = {};
    WidgetRef richMessage = {};         // instead of the message
    std::optional<double> height = {};  // minimum height of the label
    std::optional<EdgeInsets> padding = {};
    std::optional<EdgeInsets> margin = {};
    std::optional<double> verticalOffset = {};
    std::optional<bool> preferBelow = {};
    std::optional<BoxDecoration> decoration = {};
    std::optional<TextStyle> textStyle = {};
    std::optional<Duration> waitDuration = {};
    std::optional<Duration> showDuration = {};
    std::optional<Duration> exitDuration = {};
    std::optional<TooltipTriggerMode> triggerMode = {};
    std::function<void()> onTriggered = {};
    WidgetRef child = {};
    Key key = {};
  };
  explicit Tooltip(Props p) : StatefulWidget(p.key), props(std::move(p)) {}
  std::unique_ptr<StateBase> createState() const override;
  const Props props;
};

}  // namespace ui::material
