// A box that scales and places its child to fit by a BoxFit.
#pragma once

#include "ui/foundation/alignment.h"
#include "ui/foundation/matrix4.h"
#include "ui/painting/box_fit.h"
#include "ui/rendering/clip.h"
#include "ui/rendering/render_box.h"

namespace ui {

class RenderFittedBox final : public RenderSingleChildBox {
 public:
  struct Config {
    BoxFit fit = BoxFit::contain;
    AlignmentGeometry alignment = Alignment::center();
    TextDirection textDirection = TextDirection::ltr;
    Clip clipBehavior = Clip::none;
    bool operator==(const Config&) const = default;
  };
  explicit RenderFittedBox(Config config) : config_(config) {}
  void setConfig(const Config& config);
  // Child space -> own space.
  Matrix4 fitTransform() const;
  void paint(PaintingContext& context, Offset offset) override;
  void applyPaintTransform(const RenderObject& child, Matrix4& transform) const override;

 protected:
  void performLayout() override;
  bool hitTestChildren(HitTestResult& result, Offset position) override;

 private:
  Config config_;
};

}  // namespace ui
