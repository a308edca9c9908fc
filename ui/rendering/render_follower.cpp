/*
 * Places overlay content from an anchor box through a shared AnchorLink: RenderAnchorTarget puts
 * itself into the link when attached and clears it on detach, relink or destruction if it is still
 * the target. RenderFollower fills its constraints, finds the anchor's rect in its own coordinates
 * during layout, and places its child with followerRect. During paint it compares that rect again
 * and asks for a new layout when the anchor has moved.
 */
#include "ui/rendering/render_follower.h"

#include <algorithm>

namespace ui {

RenderBox* AnchorLink::target() const { return target_; }

Rect followerRect(const Rect& anchor, Size size, Size bounds, const FollowerPlacement& p) {
  // Example: anchor left 500, follower width 200, bounds width 600, margin 8: x is clamped to 600
  // - 8 - 200 = 392.
  double x = anchor.left;
  if (p.alignment == FollowerAlignment::center) x = anchor.center().dx - size.width / 2;
  else if (p.alignment == FollowerAlignment::end) x = anchor.right - size.width;
  // Across: inside the screen, or at the margin when it cannot fit.
  x = std::max(p.margin, std::min(x, bounds.width - p.margin - size.width));

  const double below = anchor.bottom + p.gap;
  const double above = anchor.top - p.gap - size.height;
  const bool fitsBelow = below + size.height <= bounds.height - p.margin;
  const bool fitsAbove = above >= p.margin;
  // With preferBelow, below is used unless only above fits; otherwise above is used when it fits
  // or when below does not.
  bool useBelow = p.preferBelow ? (fitsBelow || !fitsAbove) : !(fitsAbove || !fitsBelow);
  if (!fitsBelow && !fitsAbove) {
    // Neither fits: the side with more room, kept on screen.
    useBelow = bounds.height - anchor.bottom >= anchor.top;
  }
  double y = useBelow ? below : above;
  y = std::max(p.margin, std::min(y, bounds.height - p.margin - size.height));
  return Rect::fromLTWH(x, y, size.width, size.height);
}

// ---- anchor

RenderAnchorTarget::RenderAnchorTarget(std::shared_ptr<AnchorLink> link) : link_(std::move(link)) {}

RenderAnchorTarget::~RenderAnchorTarget() {
  // Clears the link only while it still points here, since another target may have taken the link
  // over.
  if (link_ && link_->target_ == this) link_->target_ = nullptr;
}

void RenderAnchorTarget::setLink(std::shared_ptr<AnchorLink> link) {
  if (link == link_) return;
  if (link_ && link_->target_ == this) link_->target_ = nullptr;
  link_ = std::move(link);
  // Registers only while attached; an unattached target registers in attach.
  if (link_ && attached()) link_->target_ = this;
}

void RenderAnchorTarget::attach(PipelineOwner& owner) {
  RenderSingleChildBox::attach(owner);
  if (link_) link_->target_ = this;
}

void RenderAnchorTarget::detach() {
  if (link_ && link_->target_ == this) link_->target_ = nullptr;
  RenderSingleChildBox::detach();
}

// ---- follower

RenderFollower::RenderFollower(std::shared_ptr<AnchorLink> link, FollowerPlacement placement)
    : link_(std::move(link)), placement_(placement) {}

void RenderFollower::setLink(std::shared_ptr<AnchorLink> link) {
  if (link == link_) return;
  link_ = std::move(link);
  markNeedsLayout();
}

void RenderFollower::setPlacement(const FollowerPlacement& placement) {
  if (placement == placement_) return;
  placement_ = placement;
  markNeedsLayout();
}

std::optional<Rect> RenderFollower::anchorRect() const {
  RenderBox* target = link_ ? link_->target() : nullptr;
  // No rect when unattached or when the anchor has no size yet, so layout falls back to the
  // top-left and paint draws nothing.
  if (!target || !target->hasSize() || !attached()) return std::nullopt;
  const Rect global = target->globalRect();
  // Going through global coordinates lets the anchor and follower sit in different subtrees; if
  // either mapping fails there is no rect.
  const auto topLeft = globalToLocal(global.topLeft());
  const auto bottomRight = globalToLocal(global.bottomRight());
  if (!topLeft || !bottomRight) return std::nullopt;
  return Rect::fromPoints(*topLeft, *bottomRight);
}

void RenderFollower::performLayout() {
  setSize(constraints().biggest());
  if (!child()) return;
  // Loose constraints let the child choose its own size before it is placed inside the full box.
  child()->layout(constraints().loosen(), true);
  laidOutFor_ = anchorRect();
  const Rect r = laidOutFor_ ? followerRect(*laidOutFor_, child()->size(), size(), placement_)
                             : Rect::fromOffsetSize({}, child()->size());
  setChildOffset(*child(), r.topLeft());
}

void RenderFollower::paint(PaintingContext& context, Offset offset) {
  // The anchor moved without this box laying out (its list scrolled): place again next frame.
  if (anchorRect() != laidOutFor_) {
    markNeedsLayout();
    if (onAnchorMoved_) onAnchorMoved_();
  }
  if (!laidOutFor_) return;  // nothing to follow: not shown
  RenderSingleChildBox::paint(context, offset);
}

}  // namespace ui
