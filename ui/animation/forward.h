// The animation classes other headers name only by pointer or reference.
// Include this instead of their headers where a declaration is enough.
#pragma once

namespace ui {

template <typename T>
class Animation;
class AnimationController;
class Curve;
class Ticker;
class TickerHost;

}  // namespace ui
