/*
 * Scrolls a list of slivers along one axis, driven by a shared ViewportOffset whose notifications
 * trigger relayout. performLayout sizes the viewport, then calls layoutSlivers in rounds until no
 * sliver asks for a scroll correction and the offset accepts the content extent. layoutSlivers
 * walks the slivers in order, passing each one the remaining paint and cache budgets, and records
 * each sliver's leading-edge position in layoutOffsets_ and the total extent in contentExtent_.
 * sliverOffset converts those positions into paint offsets, which paint, hit testing and
 * applyPaintTransform all use.
 */
#include "ui/rendering/render_viewport.h"

#include "ui/rendering/hit_test.h"
#include "ui/rendering/painting_context.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace ui {

RenderViewport::RenderViewport(Config config, std::shared_ptr<ViewportOffset> offset)
    : config_(config), offset_(std::move(offset)) {
  subscribe();
}

RenderViewport::~RenderViewport() = default;

void RenderViewport::subscribe() {
  // Each offset notification marks layout; with no offset, an empty subscription is stored.
  subscription_ = offset_ ? ListenerSubscription(*offset_, [this] { markNeedsLayout(); }) : ListenerSubscription();
}

void RenderViewport::setConfig(const Config& config) {
  if (config == config_) return;
  config_ = config;
  markNeedsLayout();
}

void RenderViewport::setOffset(std::shared_ptr<ViewportOffset> offset) {
  if (offset == offset_) return;
  offset_ = std::move(offset);
  subscribe();
  markNeedsLayout();
}

void RenderViewport::insert(RenderSliver& sliver, int index) {
  adoptChild(sliver);
  // Out-of-range indices are clamped: -3 inserts at the front, and anything past the end appends.
  index = std::clamp(index, 0, int(slivers_.size()));
  slivers_.insert(slivers_.begin() + index, &sliver);
}

void RenderViewport::remove(RenderSliver& sliver) {
  auto it = std::find(slivers_.begin(), slivers_.end(), &sliver);
  // A sliver that is not in the list is ignored and not dropped.
  if (it == slivers_.end()) return;
  slivers_.erase(it);
  dropChild(sliver);
}

void RenderViewport::visitChildren(const std::function<void(RenderObject&)>& visitor) const {
  for (RenderSliver* s : slivers_) visitor(*s);
}

void RenderViewport::performLayout() {
  const BoxConstraints c = constraints();
  const Axis a = axis();
  const double maxMain = a == Axis::vertical ? c.maxHeight : c.maxWidth;
  const double cross = a == Axis::vertical ? c.maxWidth : c.maxHeight;
  // The cross extent must always be bounded; an unbounded main extent is accepted only with
  // shrinkWrap.
  if (!std::isfinite(cross)) throw LayoutError("a viewport needs a bounded cross-axis extent");
  if (!config_.shrinkWrap && !std::isfinite(maxMain)) {
    throw LayoutError(std::string("a scrolling list was given unbounded ") +
                      (a == Axis::vertical ? "height" : "width") + "; give it a size or shrink-wrap it");
  }
  // Shrink-wrapping lays out within the largest extent allowed, then takes
  // what the content needs.
  double main = std::isfinite(maxMain) ? maxMain : 0;
  if (!config_.shrinkWrap) setSize(c.constrain(sizeAlong(a, maxMain, cross)));
  if (!config_.shrinkWrap) main = mainExtent(size(), a);
  // Shrink-wrapping with an unbounded main axis gives the slivers an unlimited paint budget.
  const double layoutMain = config_.shrinkWrap && !std::isfinite(maxMain) ? kInfinity : main;
  if (offset_ && !config_.shrinkWrap) offset_->applyViewportDimension(main);

  // Slivers may correct the offset (estimates in lazy lists); a few rounds settle it.
  for (int attempt = 0; attempt < 10; ++attempt) {
    const double correction = layoutSlivers(layoutMain, cross);
    if (correction != 0) {
      if (offset_) offset_->correctBy(correction);
      continue;
    }
    if (config_.shrinkWrap) {
      const double minMain = a == Axis::vertical ? c.minHeight : c.minWidth;
      // Shrink-wrap size is the content extent clamped to the constraints. Content of 500 with min
      // 0 and max 300 gives 300; with an unbounded max it is the content extent itself.
      main = std::clamp(contentExtent_, minMain, std::isfinite(maxMain) ? maxMain : contentExtent_);
      setSize(c.constrain(sizeAlong(a, main, cross)));
      if (offset_) offset_->applyViewportDimension(main);
    }
    // For example, content of 1200 in a 400 viewport allows scrolling from 0 to 800.
    const double maxScroll = std::max(0.0, contentExtent_ - main);
    // A false return means the offset changed its pixels, so the slivers are laid out again.
    if (!offset_ || offset_->applyContentDimensions(0, maxScroll)) return;
  }
}

double RenderViewport::layoutSlivers(double mainExtentAvailable, double crossExtent) {
  const double pixels = offset_ ? offset_->pixels() : 0;
  const double cache = config_.cacheExtent;
  const double viewportMain = std::isfinite(mainExtentAvailable) ? mainExtentAvailable : kInfinity;
  double scrollOffset = pixels;
  // Where the next sliver starts, from the leading edge: content pulled past
  // its start (overscroll) leaves a gap before the first sliver.
  double layoutOffset = std::max(0.0, -pixels);
  // Total scroll extent of the slivers already laid out, passed to each sliver as
  // precedingScrollExtent.
  double preceding = 0;
  // The cache area starts before the leading edge, never after it (overscroll).
  double cacheOrigin = std::min(0.0, std::max(-cache, -pixels));
  // For example, a viewport of 400, a cache of 250 and a cacheOrigin of -100 leave 750 to share
  // among the slivers.
  double remainingCache = std::isfinite(viewportMain) ? viewportMain + cache - cacheOrigin : kInfinity;
  overflows_ = pixels < 0;
  layoutOffsets_.assign(slivers_.size(), 0);
  for (size_t i = 0; i < slivers_.size(); ++i) {
    RenderSliver& sliver = *slivers_[i];
    const double sliverScrollOffset = std::max(0.0, scrollOffset);
    // A sliver cannot cache before its own start. With cacheOrigin -250 and a sliver scroll offset
    // of 100, it gets -100, and cacheCorrection is -150.
    const double correctedCacheOrigin = std::max(cacheOrigin, -sliverScrollOffset);
    const double cacheCorrection = cacheOrigin - correctedCacheOrigin;
    sliver.layout({.axisDirection = config_.axisDirection,
                   .userScrollDirection = offset_ ? offset_->userScrollDirection() : ScrollDirection::idle,
                   .scrollOffset = sliverScrollOffset,
                   .precedingScrollExtent = preceding,
                   .remainingPaintExtent = std::max(0.0, viewportMain - layoutOffset),
                   .crossAxisExtent = crossExtent,
                   .viewportMainAxisExtent = viewportMain,
                   .cacheOrigin = correctedCacheOrigin,
                   .remainingCacheExtent = std::max(0.0, remainingCache + cacheCorrection)},
                  true);
    const SliverGeometry& g = sliver.geometry();
    // A correction ends this pass at once; later slivers are not laid out and contentExtent_ is
    // not updated.
    if (g.scrollOffsetCorrection != 0) return g.scrollOffsetCorrection;
    // paintOrigin lets a sliver paint away from where its layout extent starts.
    layoutOffsets_[i] = layoutOffset + g.paintOrigin;
    overflows_ = overflows_ || g.hasVisualOverflow;
    layoutOffset += g.effectiveLayoutExtent();
    // scrollOffset turns negative once earlier slivers cover the scrolled distance; the clamp
    // above gives later slivers 0.
    scrollOffset -= g.scrollExtent;
    preceding += g.scrollExtent;
    if (g.cacheExtent != 0) {
      remainingCache -= g.cacheExtent - cacheCorrection;
      // Only slivers that cached something advance the cache origin, which moves toward the
      // leading edge but never past it.
      cacheOrigin = std::min(correctedCacheOrigin + g.cacheExtent, 0.0);
    }
  }
  contentExtent_ = preceding;
  return 0;
}

Offset RenderViewport::sliverOffset(const RenderSliver& sliver) const {
  const auto it = std::find(slivers_.begin(), slivers_.end(), &sliver);
  // An unknown sliver, or offsets from a layout with a different sliver list, give a zero offset.
  if (it == slivers_.end() || layoutOffsets_.size() != slivers_.size()) return {};
  const double at = layoutOffsets_[size_t(it - slivers_.begin())];
  const double extent = sliver.geometry().paintExtent;
  switch (config_.axisDirection) {
    case AxisDirection::down: return {0, at};
    case AxisDirection::right: return {at, 0};
    // Reversed axes measure from the far edge. With a height of 600, at = 0 and extent 100, y is
    // 500.
    case AxisDirection::up: return {0, size().height - at - extent};
    case AxisDirection::left: return {size().width - at - extent, 0};
  }
  return {};
}

void RenderViewport::applyPaintTransform(const RenderObject& child, Matrix4& transform) const {
  // Every child reached through visitChildren is a sliver in slivers_, which the cast relies on.
  const Offset o = sliverOffset(static_cast<const RenderSliver&>(child));
  transform = transform * Matrix4::translation(o.dx, o.dy);
}

void RenderViewport::paint(PaintingContext& context, Offset offset) {
  auto paintSlivers = [this](PaintingContext& ctx, Offset at) {
    for (RenderSliver* s : slivers_) {
      if (s->geometry().visible()) ctx.paintChild(*s, at + sliverOffset(*s));
    }
  };
  // Clipping is used only when overscroll or a sliver's geometry reported overflow during layout.
  if (overflows_ && config_.clip != Clip::none) {
    context.pushClipRect(needsCompositing(), offset, Rect::fromOffsetSize({}, size()), paintSlivers, config_.clip);
  } else {
    paintSlivers(context, offset);
  }
}

bool RenderViewport::hitTestChildren(HitTestResult& result, Offset position) {
  // Walks in reverse paint order, so the sliver painted last, which is on top, is tested first and
  // the first hit wins.
  for (auto it = slivers_.rbegin(); it != slivers_.rend(); ++it) {
    RenderSliver* s = *it;
    if (!s->geometry().visible()) continue;
    if (result.addWithPaintOffset(sliverOffset(*s), position,
                                  [s](HitTestResult& r, Offset p) { return s->hitTest(r, p); }))
      return true;
  }
  return false;
}

double RenderViewport::offsetToReveal(const RenderObject& target, double alignment, std::optional<Rect> rect) const {
  // Uses the current pixels, or 0 with no offset, as the base for the target's reveal position.
  return revealOffset(*this, config_.axisDirection, offset_ ? offset_->pixels() : 0, target, alignment, rect);
}

}  // namespace ui
