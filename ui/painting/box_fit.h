// How an image (or a fitted child) of one size is placed into a box of
// another: which part of the source is shown and how big it is drawn. Used by
// FittedBox and decoration images (decoration_image.h).
#pragma once

#include "ui/foundation/geometry.h"

namespace ui {

enum class BoxFit { fill, contain, cover, fitWidth, fitHeight, none, scaleDown };

struct FittedSizes {
  Size source = {};       // the part of the input that is shown
  Size destination = {};  // how large it is drawn
  friend bool operator==(const FittedSizes&, const FittedSizes&) = default;
};

// The sizes for fitting `inputSize` into `outputSize` by `fit`; both zero
// when either size is empty.
FittedSizes applyBoxFit(BoxFit fit, Size inputSize, Size outputSize);

}  // namespace ui
