// Filters the pixels its child paints: a Gaussian blur (which reaches past
// the child by about three sigmas), or a transform of the child about its
// top-left corner.
#pragma once

#include "ui/painting/paint.h"
#include "ui/rendering/render_box.h"

#include <QTransform>

namespace ui {

class RenderImageFiltered final : public RenderSingleChildBox {
 public:
  struct Filter {
    enum class Kind { blur, matrix };
    Kind kind = Kind::blur;
    ImageFilter blur = {};
    QTransform matrix = {};
    friend bool operator==(const Filter& a, const Filter& b) {
      return a.kind == b.kind && a.blur.sigmaX == b.blur.sigmaX && a.blur.sigmaY == b.blur.sigmaY &&
             a.blur.tileMode == b.blur.tileMode && a.matrix == b.matrix;
    }
  };
  explicit RenderImageFiltered(Filter filter) : filter_(filter) {}
  // An equal filter repaints nothing.
  void setFilter(const Filter& filter);
  bool alwaysNeedsCompositing() const override { return blurs(); }
  void paint(PaintingContext& context, Offset offset) override;
  Rect paintBounds() const override;

 private:
  bool blurs() const;
  Filter filter_;
};

}  // namespace ui
