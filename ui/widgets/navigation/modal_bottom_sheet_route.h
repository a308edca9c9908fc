// A sheet that slides up from the bottom over a dimming barrier. Dragged
// down it follows the finger and closes when released past half way or
// with enough downward speed; otherwise it springs back. Scroll-controlled
// sheets may take the full height, others at most 9/16 of it. A sheet
// whose content scrolls hands drags over with it: the sheet opens fully
// before the content scrolls, and goes down once the content is at its top.
#pragma once

#include "ui/widgets/navigation/modal_route.h"

#include <functional>

namespace ui {

class ScrollController;
class ScrollDragHandOff;

struct ModalBottomSheetOptions {
  std::function<WidgetRef(BuildContext&)> builder = {};
  // Instead of `builder`, for content that scrolls: its scrollable takes
  // the controller given, through which the sheet sees its drags.
  std::function<WidgetRef(BuildContext&, ScrollController&)> scrollableBuilder = {};
  bool isScrollControlled = false;
  bool enableDrag = true;
  bool showDragHandle = false;
  bool isDismissible = true;
  Color backgroundColor = Color(0xFFF7F2FA);
  Color dragHandleColor = Color(0x66000000);
  Color barrierColor = Color(0x8A000000);
  Duration transitionDuration = std::chrono::milliseconds(250);
  // Downward speed (logical pixels per second) that closes the sheet.
  double closeVelocity = 700;
};

class ModalBottomSheetRoute final : public ModalRoute {
 public:
  ModalBottomSheetRoute(RouteSettings settings, ModalBottomSheetOptions options);
  ~ModalBottomSheetRoute() override;
  WidgetRef buildPage(BuildContext& context, const AnimationRef& animation,
                      const AnimationRef& secondaryAnimation) override;
  // The sheet's height as laid out (0 before).
  double sheetHeight() const;
  // For the drag: follow a movement of `dy`, then settle with `velocity`.
  void dragBy(double dy);
  void dragEnd(double velocity);

 private:
  ModalBottomSheetOptions options_;
  GlobalKey sheetKey_{"bottom sheet"};
  std::shared_ptr<ScrollDragHandOff> handOff_;
  std::unique_ptr<ScrollController> scrollController_;
};

// Pushes a modal bottom sheet on the nearest navigator; returns its result.
std::shared_ptr<RouteFuture> showModalBottomSheet(BuildContext& context, ModalBottomSheetOptions options);

}  // namespace ui
