// The environment of a subtree: window size, pixel ratio, system paddings and
// insets, brightness, text scale and accessibility flags. The host provides
// the root MediaQuery; any subtree may override it by nesting another.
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

  // The nearest data, subscribing `context`; defaults when there is none.
  static const MediaQueryData& of(BuildContext& context);
  static const MediaQueryData* maybeOf(BuildContext& context);
  const Props props;
};

}  // namespace ui
