// RawScrollbar: a scrollbar over a scrolling child, with the look of the
// material set (plain colours until a theme supplies them). It follows the
// given position, the controller's position, or else the scrollable right
// below it (through its notifications). It fades in while scrolling and
// out after a pause (unless the thumb is always visible), widens while
// hovered, and is interactive: drag the thumb, click the track to page.
// Scrollables add one on their own when the ScrollBehavior asks for it;
// wrapping one around a scrollable switches that automatic one off.
#pragma once

#include "ui/animation/animation_controller.h"
#include "ui/foundation/change_notifier.h"
#include "ui/framework/state.h"
#include "ui/rendering/render_scrollbar.h"
#include "ui/widgets/scrolling/scroll_controller.h"

#include <memory>
#include <optional>

namespace ui {

class RawScrollbar final : public StatefulWidget {
 public:
  struct Props {
    // What to follow: this position, else the controller's, else the
    // scrollable right below.
    std::shared_ptr<ScrollPosition> position = {};
    ScrollController* controller = nullptr;
    // Always show the thumb (no fading).
    bool thumbVisibility = false;
    bool trackVisibility = false;
    double thickness = 8;
    // The thickness while the pointer is over the scrollbar.
    double hoverThickness = 12;
    double radius = 4;
    double crossAxisMargin = 2;
    double mainAxisMargin = 0;
    double minThumbLength = 18;
    Color thumbColor = Color(0x80757575);
    Color hoverThumbColor = Color(0xB3616161);
    Color trackColor = Color(0x0D000000);
    Color trackBorderColor = Color(0x1A000000);
    // Default: right for vertical content, bottom for horizontal.
    std::optional<ScrollbarOrientation> side = {};
    bool interactive = true;
    Duration timeToFade = std::chrono::milliseconds(600);
    Duration fadeDuration = std::chrono::milliseconds(300);
    WidgetRef child = {};
    Key key = {};
  };
  explicit RawScrollbar(Props p) : StatefulWidget(p.key), props(std::move(p)) {}
  std::unique_ptr<StateBase> createState() const override;
  const Props props;
};

class RawScrollbarState final : public State<RawScrollbar> {
 public:
  void initState() override;
  void didUpdateWidget(const RawScrollbar& old) override;
  void dispose() override;
  WidgetRef build(BuildContext& context) override;

  // For tests and owners: whether the pointer is over the scrollbar, and its opacity.
  bool hovered() const { return hovered_; }
  double opacity() const;

 private:
  void follow(std::shared_ptr<ScrollPosition> position);
  std::shared_ptr<ScrollPosition> explicitPosition() const;
  ScrollbarLook look() const;
  std::optional<ScrollbarGeometry> geometry() const;
  void show();
  void scheduleFade();
  void onPointerDown(const PointerEvent& e);
  void onPointerMove(const PointerEvent& e);
  void onPointerUp();
  void onHover(Offset local);

  std::weak_ptr<ScrollPosition> position_;
  ListenerSubscription subscription_;
  std::unique_ptr<AnimationController> fade_;
  int fadeTimer_ = 0;
  bool hovered_ = false;
  // Set while the thumb is dragged: where along the axis it was grabbed.
  std::optional<double> dragFrom_;
  double dragPixels_ = 0;
  // Expires with this state, for callbacks that may run after it.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace ui
