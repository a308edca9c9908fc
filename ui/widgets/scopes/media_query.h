// The environment of a subtree: window size, pixel ratio, system paddings and
// insets, brightness, text scale and accessibility flags. The host provides
// the root MediaQuery; any subtree may override it by nesting another. A
// widget that reads one aspect (sizeOf, textScaleFactorOf...) rebuilds only
// when that aspect changes.
#pragma once

#include "ui/foundation/edge_insets.h"
#include "ui/framework/inherited_widget.h"

namespace ui {

enum class Brightness { light, dark };

enum class Orientation { portrait, landscape };

struct MediaQueryData {
  Size size = {};
  double devicePixelRatio = 1.0;
  double textScaleFactor = 1.0;
  Brightness platformBrightness = Brightness::light;
  EdgeInsets padding = {};
  EdgeInsets viewPadding = {};
  EdgeInsets viewInsets = {};
  EdgeInsets systemGestureInsets = {};
  bool alwaysUse24HourFormat = false;
  bool highContrast = false;
  bool accessibleNavigation = false;
  bool invertColors = false;
  bool disableAnimations = false;
  bool boldText = false;

  Orientation orientation() const {
    return size.width > size.height ? Orientation::landscape : Orientation::portrait;
  }
  // Padding removed on the given sides (as a safe area does for its child).
  MediaQueryData removePadding(bool left, bool top, bool right, bool bottom) const;
  bool operator==(const MediaQueryData&) const = default;
};

// The parts of MediaQueryData a widget can depend on alone (bits).
enum class MediaQueryAspect : uint64_t {
  size = 1 << 0,  // and the orientation
  devicePixelRatio = 1 << 1,
  textScaleFactor = 1 << 2,
  platformBrightness = 1 << 3,
  padding = 1 << 4,
  viewPadding = 1 << 5,
  viewInsets = 1 << 6,
  systemGestureInsets = 1 << 7,
  alwaysUse24HourFormat = 1 << 8,
  accessibility = 1 << 9,  // high contrast, navigation, inverted colours, no animations, bold text
};

class MediaQuery final : public InheritedWidget {
 public:
  struct Props {
    MediaQueryData data = {};
    WidgetRef child = {};
    Key key = {};
  };
  explicit MediaQuery(Props p) : InheritedWidget(p.key), props(std::move(p)) {}
  const WidgetRef& childWidget() const override { return props.child; }
  bool updateShouldNotify(const InheritedWidget& old) const override {
    return !(static_cast<const MediaQuery&>(old).props.data == props.data);
  }
  bool updateShouldNotifyDependent(const InheritedWidget& old, uint64_t aspects) const override;

  // The nearest data, subscribing `context` to all of it; defaults when
  // there is none.
  static const MediaQueryData& of(BuildContext& context);
  static const MediaQueryData* maybeOf(BuildContext& context);
  // One aspect of the nearest data, subscribing `context` to that aspect only.
  static Size sizeOf(BuildContext& context);
  static double devicePixelRatioOf(BuildContext& context);
  static double textScaleFactorOf(BuildContext& context);
  static Brightness platformBrightnessOf(BuildContext& context);
  static EdgeInsets paddingOf(BuildContext& context);
  static EdgeInsets viewPaddingOf(BuildContext& context);
  static EdgeInsets viewInsetsOf(BuildContext& context);
  static bool alwaysUse24HourFormatOf(BuildContext& context);
  static bool boldTextOf(BuildContext& context);
  const Props props;
};

}  // namespace ui
