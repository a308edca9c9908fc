// Boxes that paint their child through a transform: a full 4x4 matrix (with
// origin and alignment, optionally transforming hit tests), quarter turns
// (which also swap the axes in layout), a translation by a fraction of the
// size, and FittedBox (scale the child to fit by a BoxFit).
#pragma once

#include "ui/foundation/alignment.h"
#include "ui/foundation/matrix4.h"
#include "ui/painting/box_fit.h"
#include "ui/rendering/clip.h"
#include "ui/rendering/render_box.h"

#include <optional>

namespace ui {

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
};

class RenderRotatedBox final : public RenderSingleChildBox {
 public:
  explicit RenderRotatedBox(int quarterTurns) : quarterTurns_(quarterTurns) {}
  void setQuarterTurns(int quarterTurns);
  void paint(PaintingContext& context, Offset offset) override;
  void applyPaintTransform(const RenderObject& child, Matrix4& transform) const override;

 protected:
  void performLayout() override;
  bool hitTestChildren(HitTestResult& result, Offset position) override;
  double computeMinIntrinsicWidth(double h) override;
  double computeMaxIntrinsicWidth(double h) override;
  double computeMinIntrinsicHeight(double w) override;
  double computeMaxIntrinsicHeight(double w) override;

 private:
  bool odd() const { return ((quarterTurns_ % 4) + 4) % 4 % 2 == 1; }
  Matrix4 paintTransform() const;
  int quarterTurns_;
};

class RenderFractionalTranslation final : public RenderSingleChildBox {
 public:
  RenderFractionalTranslation(Offset translation, bool transformHitTests)
      : translation_(translation), transformHitTests_(transformHitTests) {}
  void setTranslation(Offset translation, bool transformHitTests);
  void paint(PaintingContext& context, Offset offset) override;
  void applyPaintTransform(const RenderObject& child, Matrix4& transform) const override;

 protected:
  bool hitTestChildren(HitTestResult& result, Offset position) override;

 private:
  Offset pixels() const { return {translation_.dx * size().width, translation_.dy * size().height}; }
  Offset translation_;
  bool transformHitTests_;
};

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
