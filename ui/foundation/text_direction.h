// Reading direction of a subtree; directional insets and alignments resolve
// against it (see edge_insets.h, alignment.h).
#pragma once

namespace ui {

enum class TextDirection { ltr, rtl };

// The two layout axes; flex, wrap and scrolling are written once per axis.
enum class Axis { horizontal, vertical };

constexpr Axis flipAxis(Axis a) { return a == Axis::horizontal ? Axis::vertical : Axis::horizontal; }

// Which vertical direction is "down" for column-like layouts.
enum class VerticalDirection { down, up };

}  // namespace ui
