// The viewport of slivers: lays its slivers out one after another along
// the axis for the current scroll offset, with a cache area of
// `cacheExtent` before and after what shows, and reports the scrollable
// range to its ViewportOffset. A scroll relayouts it (lazy lists build and
// drop children then). Shrink-wrapping takes the content's extent (up to
// the maximum) instead of filling the constraints.
#pragma once

#include "ui/rendering/clip.h"
#include "ui/rendering/render_abstract_viewport.h"
#include "ui/rendering/render_box.h"
#include "ui/rendering/render_sliver.h"

#include <memory>
#include <vector>

namespace ui {

class RenderViewport final : public RenderBox, public RenderAbstractViewport {
 public:
  struct Config {
    AxisDirection axisDirection = AxisDirection::down;
    double cacheExtent = 250;
    bool shrinkWrap = false;
    Clip clip = Clip::hardEdge;
    bool operator==(const Config&) const = default;
  };
  RenderViewport(Config config, std::shared_ptr<ViewportOffset> offset);
  ~RenderViewport() override;
  void setConfig(const Config& config);
  void setOffset(std::shared_ptr<ViewportOffset> offset);
  const Config& config() const { return config_; }
  Axis axis() const { return axisOf(config_.axisDirection); }

  // Slivers in order; ownership stays with the caller.
  const std::vector<RenderSliver*>& slivers() const { return slivers_; }
  void insert(RenderSliver& sliver, int index);
  void remove(RenderSliver& sliver);

  void visitChildren(const std::function<void(RenderObject&)>& visitor) const override;
  void paint(PaintingContext& context, Offset offset) override;
  void applyPaintTransform(const RenderObject& child, Matrix4& transform) const override;
  double offsetToReveal(const RenderObject& target, double alignment, std::optional<Rect> rect) const override;

 protected:
  void performLayout() override;
  bool hitTestChildren(HitTestResult& result, Offset position) override;

 private:
  // Lays out every sliver for the offset's current pixels; returns a
  // scroll offset correction asked for by one of them (0 for none).
  double layoutSlivers(double mainExtentAvailable, double crossExtent);
  Offset sliverOffset(const RenderSliver& sliver) const;
  void subscribe();

  Config config_;
  std::shared_ptr<ViewportOffset> offset_;
  ListenerSubscription subscription_;
  std::vector<RenderSliver*> slivers_;
  std::vector<double> layoutOffsets_;  // per sliver, from the leading edge
  double contentExtent_ = 0;
  bool overflows_ = false;
};

}  // namespace ui
