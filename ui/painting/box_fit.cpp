/*
 * Computes, for each fit mode, how much of the source is shown and how large it is drawn, choosing
 * between two formulas by comparing aspect ratios; any non-positive dimension yields two zero
 * sizes.
 */
#include "ui/painting/box_fit.h"

#include <algorithm>

namespace ui {

FittedSizes applyBoxFit(BoxFit fit, Size in, Size out) {
  if (in.height <= 0 || in.width <= 0 || out.height <= 0 || out.width <= 0) return {};
  // Example: fitting 200 by 100 into 100 by 100 is not output-wider, so contain draws the whole
  // image at 100 by 50, while cover shows a 100 by 100 part.
  const bool outputWider = out.width / out.height > in.width / in.height;
  switch (fit) {
    case BoxFit::fill: return {in, out};
    case BoxFit::contain:
      return {in, outputWider ? Size{in.width * out.height / in.height, out.height}
                              : Size{out.width, in.height * out.width / in.width}};
    case BoxFit::cover:
      return {outputWider ? Size{in.width, in.width * out.height / out.width}
                          : Size{in.height * out.width / out.height, in.height},
              out};
    case BoxFit::fitWidth:
      if (outputWider) return {{in.width, in.width * out.height / out.width}, out};
      return {in, {out.width, in.height * out.width / in.width}};
    case BoxFit::fitHeight:
      if (outputWider) return {in, {in.width * out.height / in.height, out.height}};
      return {{in.height * out.width / out.height, in.height}, out};
    case BoxFit::none: {
      const Size s{std::min(in.width, out.width), std::min(in.height, out.height)};
      return {s, s};
    }
    case BoxFit::scaleDown: {
      Size d = in;
      const double aspect = in.width / in.height;
      // scaleDown only shrinks and keeps the aspect ratio: 200 by 100 into 100 by 100 passes the
      // height check and becomes 100 by 50 on width.
      if (d.height > out.height) d = {out.height * aspect, out.height};
      if (d.width > out.width) d = {out.width, out.width / aspect};
      return {in, d};
    }
  }
  return {in, out};
}

}  // namespace ui
