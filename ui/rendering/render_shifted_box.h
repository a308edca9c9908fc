// Single-child boxes that place their child at an offset: padding, align
// (with width/height factors), and a delegate that positions one child
// (popup menus and other anchored single children).
#pragma once

#include "ui/foundation/alignment.h"
#include "ui/foundation/edge_insets.h"
#include "ui/rendering/render_box.h"

#include <functional>

namespace ui {

class RenderPadding final : public RenderSingleChildBox {
 public:
  RenderPadding(EdgeInsetsGeometry padding, TextDirection direction) : padding_(padding), direction_(direction) {}
  void setPadding(EdgeInsetsGeometry padding, TextDirection direction);
  EdgeInsets resolvedPadding() const { return padding_.resolve(direction_); }

 protected:
  void performLayout() override;
  double computeMinIntrinsicWidth(double height) override;
  double computeMaxIntrinsicWidth(double height) override;
  double computeMinIntrinsicHeight(double width) override;
  double computeMaxIntrinsicHeight(double width) override;

 private:
  EdgeInsetsGeometry padding_;
  TextDirection direction_;
};

// Aligns the child inside itself. Without a factor a side expands to the
// incoming maximum when bounded; with one it is child size * factor.
class RenderPositionedBox final : public RenderSingleChildBox {
 public:
  struct Config {
    AlignmentGeometry alignment = Alignment::center();
    std::optional<double> widthFactor = {};
    std::optional<double> heightFactor = {};
    TextDirection textDirection = TextDirection::ltr;
  };
  explicit RenderPositionedBox(Config config) : config_(config) {}
  void setConfig(const Config& config);

 protected:
  void performLayout() override;
  double computeMinIntrinsicWidth(double height) override;
  double computeMaxIntrinsicWidth(double height) override;

 private:
  Config config_;
};

// A delegate that chooses the child's constraints and position from the
// parent's size (the parent fills its constraints).
struct SingleChildLayoutDelegate {
  std::function<BoxConstraints(const BoxConstraints&)> constraintsForChild;
  std::function<Offset(Size parentSize, Size childSize)> positionForChild;
  std::function<Size(const BoxConstraints&)> sizeFor;  // default: biggest
};

class RenderCustomSingleChildLayoutBox final : public RenderSingleChildBox {
 public:
  explicit RenderCustomSingleChildLayoutBox(SingleChildLayoutDelegate delegate) : delegate_(std::move(delegate)) {}
  void setDelegate(SingleChildLayoutDelegate delegate);

 protected:
  void performLayout() override;

 private:
  SingleChildLayoutDelegate delegate_;
};

}  // namespace ui
