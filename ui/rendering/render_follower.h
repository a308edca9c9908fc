// Anchored followers: an AnchorLink joins an anchor's render box
// (RenderAnchorTarget) with boxes placed from it (RenderFollower), usually
// in an overlay: below or above the anchor, flipped to the other side when
// it would leave the screen, and kept inside the screen across. The
// placement is a pure function (followerRect). Widgets:
// ui/widgets/navigation/anchored_follower.h.
#pragma once

#include "ui/rendering/render_box.h"

#include <functional>
#include <memory>
#include <optional>

namespace ui {

class RenderAnchorTarget;

class AnchorLink {
 public:
  RenderBox* target() const;

 private:
  friend class RenderAnchorTarget;
  RenderAnchorTarget* target_ = nullptr;
};

enum class FollowerAlignment { start, center, end };

struct FollowerPlacement {
  bool preferBelow = true;
  // Between the anchor and the follower.
  double gap = 0;
  FollowerAlignment alignment = FollowerAlignment::start;
  // Kept free at the screen's edges.
  double margin = 8;
  bool operator==(const FollowerPlacement&) const = default;
};

// Where a follower of `size` goes for `anchor` inside `bounds`.
Rect followerRect(const Rect& anchor, Size size, Size bounds, const FollowerPlacement& placement);

class RenderAnchorTarget final : public RenderSingleChildBox {
 public:
  explicit RenderAnchorTarget(std::shared_ptr<AnchorLink> link);
  ~RenderAnchorTarget() override;
  void setLink(std::shared_ptr<AnchorLink> link);
  void attach(PipelineOwner& owner) override;
  void detach() override;

 private:
  std::shared_ptr<AnchorLink> link_;
};

// Fills the room it is given (the overlay) and places its child from the anchor.
class RenderFollower final : public RenderSingleChildBox {
 public:
  RenderFollower(std::shared_ptr<AnchorLink> link, FollowerPlacement placement);
  void setLink(std::shared_ptr<AnchorLink> link);
  void setPlacement(const FollowerPlacement& placement);
  // Called when the anchor moved since the last layout (so a frame comes).
  void setOnAnchorMoved(std::function<void()> fn) { onAnchorMoved_ = std::move(fn); }
  void paint(PaintingContext& context, Offset offset) override;

 protected:
  void performLayout() override;
  bool hitTestChildren(HitTestResult& result, Offset position) override {
    return laidOutFor_ && RenderSingleChildBox::hitTestChildren(result, position);
  }

 private:
  // The anchor's rect in this box's coordinates, if it is laid out.
  std::optional<Rect> anchorRect() const;

  std::shared_ptr<AnchorLink> link_;
  FollowerPlacement placement_;
  std::optional<Rect> laidOutFor_;
  std::function<void()> onAnchorMoved_;
};

}  // namespace ui
