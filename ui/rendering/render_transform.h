// A box that paints its child through a 4x4 matrix (with origin and
// alignment), optionally transforming hit tests as well.
#pragma once

#include "ui/foundation/alignment.h"
#include "ui/foundation/matrix4.h"
#include "ui/rendering/render_box.h"

#include <memory>
#include <optional>

namespace ui {

class TransformLayer;

class RenderTransform final : public RenderSingleChildBox {
 public:
  struct Config {
    Matrix4 transform = {};
    std::optional<Offset> origin = {};
    std::optional<AlignmentGeometry> alignment = {};
    TextDirection textDirection = TextDirection::ltr;
    bool transformHitTests = true;
    bool operator==(const Config&) const = default;
  };
  explicit RenderTransform(Config config) : config_(config) {}
  void setConfig(const Config& config);
  // The transform applied to the child, origin and alignment included.
  Matrix4 effectiveTransform() const;
  void paint(PaintingContext& context, Offset offset) override;
  void applyPaintTransform(const RenderObject& child, Matrix4& transform) const override;

 protected:
  bool hitTestChildren(HitTestResult& result, Offset position) override;

 private:
  Config config_;
  // With compositing, the layer the last paint filled and where it painted:
  // a new matrix then only changes the layer.
  std::shared_ptr<TransformLayer> transformLayer_;
  Offset layerOffset_;
};

}  // namespace ui
