// Single-child boxes that paint or hide without changing layout: colour
// fills, decorations, opacity, custom painters, repaint boundaries, offstage
// subtrees, pointer blockers and a size reporter.
#pragma once

#include "ui/foundation/color.h"
#include "ui/rendering/render_box.h"

#include <functional>

class QPainter;
class QImage;

namespace ui {

// Fills its area with a colour behind the child.
class RenderColoredBox final : public RenderSingleChildBox {
 public:
  explicit RenderColoredBox(Color color) : color_(color) {}
  void setColor(Color color);
  void paint(PaintingContext& context, Offset offset) override;

 protected:
  bool hitTestSelf(Offset) override { return true; }

 private:
  Color color_;
};

enum class DecorationPosition { background, foreground };

// Paints a decoration (through a painter callback, so that the decoration
// types stay in ui/painting) behind or in front of the child.
class RenderDecoratedBox final : public RenderSingleChildBox {
 public:
  // Paints the decoration into `rect`; `hitTest` says whether a point (local)
  // is inside the decoration's shape.
  struct Painter {
    std::function<void(QPainter&, const Rect&)> paint;
    std::function<bool(Size, Offset)> hitTest;
  };
  RenderDecoratedBox(Painter painter, DecorationPosition position) : painter_(std::move(painter)), position_(position) {}
  void setDecoration(Painter painter, DecorationPosition position);
  void paint(PaintingContext& context, Offset offset) override;

 protected:
  bool hitTestSelf(Offset position) override;

 private:
  Painter painter_;
  DecorationPosition position_;
};

// Group opacity over the child (0..1); 0 paints nothing, 1 paints directly.
class RenderOpacity final : public RenderSingleChildBox {
 public:
  explicit RenderOpacity(double opacity) : alpha_(toAlpha(opacity)) {}
  void setOpacity(double opacity);
  int alpha() const { return alpha_; }
  bool alwaysNeedsCompositing() const override { return alpha_ > 0 && alpha_ < 255; }
  void paint(PaintingContext& context, Offset offset) override;

 private:
  static int toAlpha(double opacity);
  int alpha_;
};

// Calls a painter with a QPainter translated to this box, behind and/or in
// front of the child. Repaints when the painter is replaced.
class RenderCustomPaint final : public RenderSingleChildBox {
 public:
  using PaintFn = std::function<void(QPainter&, Size)>;
  RenderCustomPaint(PaintFn painter, PaintFn foregroundPainter, Size preferredSize)
      : painter_(std::move(painter)), foreground_(std::move(foregroundPainter)), preferred_(preferredSize) {}
  void setPainters(PaintFn painter, PaintFn foregroundPainter, Size preferredSize);
  void paint(PaintingContext& context, Offset offset) override;

 protected:
  void performLayout() override;
  bool hitTestSelf(Offset) override { return bool(painter_) || bool(foreground_); }

 private:
  PaintFn painter_;
  PaintFn foreground_;
  Size preferred_;
};

// Paints its subtree into its own cached layer: repaints elsewhere leave it
// alone, and it can be captured to an image.
class RenderRepaintBoundary final : public RenderSingleChildBox {
 public:
  bool isRepaintBoundary() const override { return true; }
  // Renders this subtree as it is now (after a frame) at `pixelRatio`.
  QImage toImage(double pixelRatio) const;
};

// Lays the child out but neither paints it nor lets it be hit; takes no space.
class RenderOffstage final : public RenderSingleChildBox {
 public:
  explicit RenderOffstage(bool offstage) : offstage_(offstage) {}
  void setOffstage(bool offstage);
  bool offstage() const { return offstage_; }
  void paint(PaintingContext& context, Offset offset) override;
  bool hitTest(HitTestResult& result, Offset position) override;

 protected:
  void performLayout() override;
  double computeMinIntrinsicWidth(double h) override { return offstage_ ? 0 : RenderSingleChildBox::computeMinIntrinsicWidth(h); }
  double computeMaxIntrinsicWidth(double h) override { return offstage_ ? 0 : RenderSingleChildBox::computeMaxIntrinsicWidth(h); }
  double computeMinIntrinsicHeight(double w) override { return offstage_ ? 0 : RenderSingleChildBox::computeMinIntrinsicHeight(w); }
  double computeMaxIntrinsicHeight(double w) override { return offstage_ ? 0 : RenderSingleChildBox::computeMaxIntrinsicHeight(w); }

 private:
  bool offstage_;
};

// Ignoring: the subtree is invisible to hit tests. Absorbing: the box is hit
// but its children are not.
class RenderIgnorePointer final : public RenderSingleChildBox {
 public:
  enum class Mode { ignore, absorb };
  RenderIgnorePointer(bool active, Mode mode) : active_(active), mode_(mode) {}
  void setActive(bool active) { active_ = active; }
  bool hitTest(HitTestResult& result, Offset position) override;

 private:
  bool active_;
  Mode mode_;
};

// Reports its size after each layout that changed it.
class RenderSizeObserver final : public RenderSingleChildBox {
 public:
  explicit RenderSizeObserver(std::function<void(Size)> onSize) : onSize_(std::move(onSize)) {}
  void setCallback(std::function<void(Size)> onSize) { onSize_ = std::move(onSize); }

 protected:
  void performLayout() override;

 private:
  std::function<void(Size)> onSize_;
  std::optional<Size> reported_;
};

}  // namespace ui
