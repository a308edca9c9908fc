// A fixed-extent lazy list painted on the face of a cylinder turning about
// the horizontal axis through the viewport's middle (iOS-style pickers).
// Layout stays flat, so scrolling and building work as in any list; paint
// and hit tests carry each item onto the cylinder through one 4x4 matrix:
// the item in the middle faces the viewer, the others turn away, shrink
// with perspective and fade. A magnifier enlarges the band in the middle.
// Widget: ui/widgets/scrolling/list_wheel_scroll_view.h.
#pragma once

#include "ui/foundation/matrix4.h"
#include "ui/rendering/render_sliver_grid.h"

#include <optional>
#include <vector>

namespace ui {

struct ListWheelConfig {
  double itemExtent = 40;
  // The cylinder's diameter over the viewport's extent.
  double diameterRatio = 1.07;
  // How strongly depth shrinks what lies further back (0: none; at most 0.01).
  double perspective = 0.003;
  // The eye sits this fraction of the width beside the cylinder's middle.
  double offAxisFraction = 0;
  bool useMagnifier = false;
  double magnification = 1;
  // Items per arc: above 1 packs more of them onto the visible half.
  double squeeze = 1;
  // Items outside the middle band fade towards this opacity at the edge.
  double overAndUnderCenterOpacity = 1;
  bool operator==(const ListWheelConfig&) const = default;
};

class RenderSliverListWheel final : public RenderSliverGrid {
 public:
  RenderSliverListWheel(RenderSliverBoxChildManager& manager, ListWheelConfig config)
      : RenderSliverGrid(manager, {}), config_(sanitized(config)) {}
  void setConfig(const ListWheelConfig& config);
  const ListWheelConfig& config() const { return config_; }

  // Where an item whose flat centre lies `offset` from the middle goes on a
  // cylinder of `radius`: the change of its centre and its vertical scale
  // as seen head-on. Invisible beyond a quarter turn. Pure, for tests.
  struct Placement {
    double shift = 0;
    double scale = 1;
    bool visible = true;
  };
  static Placement place(double offset, double radius, double squeeze = 1);

  // The map from a live child's own coordinates to this sliver's painted
  // area; nullopt when it is round the back.
  std::optional<Matrix4> childTransform(const RenderBox& child) const;

  void paint(PaintingContext& context, Offset offset) override;
  void applyPaintTransform(const RenderObject& child, Matrix4& transform) const override;

  // How far from the middle (flat, in scroll pixels) items still show on a
  // viewport of `viewportExtent`: the list lays out at least that much.
  static double visibleReach(const ListWheelConfig& config, double viewportExtent);

 protected:
  SliverGridLayout gridLayout(const SliverConstraints& constraints) override;
  bool hitTestChildren(HitTestResult& result, Offset position) override;

 private:
  static ListWheelConfig sanitized(ListWheelConfig config);
  double radius() const { return config_.diameterRatio * constraints().viewportMainAxisExtent / 2; }
  // The viewport's middle along the axis, in this sliver's painted area.
  double middle() const;
  // Live children from the back of the cylinder to the front.
  std::vector<RenderBox*> backToFront() const;
  void paintItems(PaintingContext& context, Offset offset, const std::optional<Matrix4>& magnify, bool inBand);

  ListWheelConfig config_;
};

}  // namespace ui
