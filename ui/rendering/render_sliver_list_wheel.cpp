/*
 * Lays items out flat as a one-column grid of itemExtent and bends them onto a cylinder only when
 * painting and hit testing. Each live child gets its matrix from childTransform, which uses the
 * child's flat centre relative to middle(), a radius built from diameterRatio and the viewport
 * extent, and the squeeze; children at or beyond a quarter turn get none and are skipped. Painting
 * walks backToFront so that nearer items cover farther ones, and it fades those outside the middle
 * band. With the magnifier on, the wheel is painted three times into clipped bands, the middle one
 * scaled. Hit testing walks the same order reversed.
 */
#include "ui/rendering/render_sliver_list_wheel.h"

#include "ui/rendering/hit_test.h"
#include "ui/rendering/painting_context.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace ui {

namespace {

// Items at or beyond this angle face away from the viewer and are not shown.
constexpr double kQuarterTurn = std::numbers::pi / 2;
// Beyond this the nearest items would be drawn larger than the viewport.
constexpr double kMaxPerspective = 0.01;

// Turns NaN and infinities into the fallback so that the clamps below only see ordinary numbers.
double finiteOr(double v, double fallback) { return std::isfinite(v) ? v : fallback; }

}  // namespace

ListWheelConfig RenderSliverListWheel::sanitized(ListWheelConfig c) {
  // The values come from the wire: out-of-range ones take safe ones.
  const ListWheelConfig d;
  // A negative extent becomes zero; a non-finite one takes the default of 40.
  c.itemExtent = std::max(0.0, finiteOr(c.itemExtent, d.itemExtent));
  // Any ratio that is not above zero, or is not finite, takes the default; magnification and
  // squeeze below follow the same pattern with 1.
  if (!(finiteOr(c.diameterRatio, 0) > 0)) c.diameterRatio = d.diameterRatio;
  // Perspective is held between 0 and kMaxPerspective.
  c.perspective = std::clamp(finiteOr(c.perspective, d.perspective), 0.0, kMaxPerspective);
  c.offAxisFraction = finiteOr(c.offAxisFraction, 0);
  if (!(finiteOr(c.magnification, 0) > 0)) c.magnification = 1;
  if (!(finiteOr(c.squeeze, 0) > 0)) c.squeeze = 1;
  // Opacity is held between 0 and 1; a non-finite value means fully opaque.
  c.overAndUnderCenterOpacity = std::clamp(finiteOr(c.overAndUnderCenterOpacity, 1), 0.0, 1.0);
  return c;
}

void RenderSliverListWheel::setConfig(const ListWheelConfig& config) {
  const ListWheelConfig c = sanitized(config);
  if (c == config_) return;
  // Only itemExtent feeds layout, through gridLayout; every other field changes only how items are
  // painted, so a repaint is enough.
  const bool relayout = c.itemExtent != config_.itemExtent;
  config_ = c;
  if (relayout) markNeedsLayout();
  else markNeedsPaint();
}

RenderSliverListWheel::Placement RenderSliverListWheel::place(double offset, double radius, double squeeze) {
  // A degenerate cylinder gives the default Placement: no shift, scale 1, visible.
  if (radius <= 0 || squeeze <= 0) return {};
  // The face's arc length is the flat offset over the squeeze.
  const double angle = offset / (radius * squeeze);
  if (std::abs(angle) >= kQuarterTurn) return {.shift = 0, .scale = 0, .visible = false};
  // With radius 100, squeeze 1 and offset 50, the angle is 0.5 rad, so shift = 100·sin 0.5 − 50 ≈
  // −2.06 and scale = cos 0.5 ≈ 0.878.
  return {.shift = radius * std::sin(angle) - offset, .scale = std::cos(angle), .visible = true};
}

double RenderSliverListWheel::visibleReach(const ListWheelConfig& config, double viewportExtent) {
  const ListWheelConfig c = sanitized(config);
  // The flat offset whose angle reaches a quarter turn: with the defaults on a 400 viewport,
  // 1.5708 × (1.07 × 400 / 2) × 1 ≈ 336.
  return kQuarterTurn * c.diameterRatio * viewportExtent / 2 * c.squeeze;
}

SliverGridLayout RenderSliverListWheel::gridLayout(const SliverConstraints& c) {
  // The delegate passed to the base is bypassed; the grid is always one column of the sanitized
  // itemExtent.
  const double extent = config_.itemExtent;
  return {.crossAxisCount = 1,
          .mainAxisStride = extent,
          .crossAxisStride = 0,
          .childMainAxisExtent = extent,
          .childCrossAxisExtent = c.crossAxisExtent};
}

double RenderSliverListWheel::middle() const {
  // What the viewport painted before this sliver (leading padding) is the
  // room it had less than its extent.
  const SliverConstraints& c = constraints();
  // A 400 viewport that has already painted 100 of leading padding leaves remainingPaintExtent
  // 300, so the middle lies at 200 − 100 = 100 in this sliver's area.
  return c.viewportMainAxisExtent / 2 - (c.viewportMainAxisExtent - c.remainingPaintExtent);
}

std::optional<Matrix4> RenderSliverListWheel::childTransform(const RenderBox& child) const {
  const Offset at = boxChildOffset(child);
  const double h = child.size().height;
  const double ym = middle();
  const double r = radius();
  // A non-positive radius gives no transform, so such children are neither painted nor hit.
  if (r <= 0) return std::nullopt;
  // Same angle as in place(): the flat distance of the child's centre from the middle over radius
  // × squeeze.
  const double angle = (at.dy + h / 2 - ym) / (r * config_.squeeze);
  if (std::abs(angle) >= kQuarterTurn) return std::nullopt;
  // The child's point (x, y) lies on the plane touching the cylinder at
  // `angle`, relative to the eye in front of (px, ym):
  //   X = at.dx + x - px, Y = r sin + (y - h/2) cos, Z = r (1 - cos) + (y - h/2) sin,
  // and shows at (px + X / w, ym + Y / w) with w = 1 + perspective Z.
  const double sn = std::sin(angle);
  const double cs = std::cos(angle);
  const double p = config_.perspective;
  // px is the eye's position across the axis: the middle of the width moved by offAxisFraction of
  // the width.
  const double px = constraints().crossAxisExtent * (0.5 + config_.offAxisFraction);
  // w0 is w at the child's local y = 0; the matrix's y column adds p·sin·y, so w = w0 + p·sin·y.
  const double w0 = 1 + p * (r * (1 - cs) - h / 2 * sn);
  // The rows are pre-multiplied by w, so after the projective divide x' = px + X/w and y' = ym +
  // Y/w; the child's x enters only linearly because the tilt is about the horizontal axis.
  return Matrix4::fromRows({1, p * px * sn, 0, at.dx - px + px * w0,                //
                            0, cs + p * ym * sn, 0, r * sn - h / 2 * cs + ym * w0,  //
                            0, 0, 1, 0,                                             //
                            0, p * sn, 0, w0});
}

std::vector<RenderBox*> RenderSliverListWheel::backToFront() const {
  std::vector<std::pair<double, RenderBox*>> byDistance;
  const double ym = middle();
  for (const auto& [index, child] : liveChildren()) {
    // Distance is taken from each child's flat centre, before any turning.
    const double centre = boxChildOffset(*child).dy + child->size().height / 2;
    byDistance.emplace_back(std::abs(centre - ym), child);
  }
  // Farthest comes first; stable_sort keeps ascending index order among children at equal
  // distances.
  std::stable_sort(byDistance.begin(), byDistance.end(),
                   [](const auto& a, const auto& b) { return a.first > b.first; });
  std::vector<RenderBox*> children;
  children.reserve(byDistance.size());
  for (const auto& entry : byDistance) children.push_back(entry.second);
  return children;
}

void RenderSliverListWheel::paintItems(PaintingContext& context, Offset offset, const std::optional<Matrix4>& magnify,
                                       bool inBand) {
  const double ym = middle();
  // The middle band covers half an item on each side of the middle, one item extent in all.
  const double band = config_.itemExtent / 2;
  const double fadeTo = config_.overAndUnderCenterOpacity;
  for (RenderBox* child : backToFront()) {
    std::optional<Matrix4> m = childTransform(*child);
    if (!m) continue;
    // The magnifier is applied after the cylinder matrix, so it scales the already projected item
    // about the middle.
    if (magnify) m = *magnify * *m;
    const Offset at = boxChildOffset(*child);
    parentDataOf<SliverChildParentData>(*child).offset = at;
    // The closure holds its own copy of the matrix for this child.
    auto paintChild = [child, m = *m, this](PaintingContext& c, Offset o) {
      c.pushTransform(needsCompositing(), o, m,
                      [child](PaintingContext& cc, Offset oo) { cc.paintChild(*child, oo); });
    };
    // Outside the middle band items fade with their turn.
    const double fromMiddle = std::abs(at.dy + child->size().height / 2 - ym);
    // Items are painted at full opacity when drawn inside the magnified band, when no fade is set,
    // or when their centre lies in the middle band.
    if (inBand || fadeTo >= 1 || fromMiddle < band) {
      paintChild(context, offset);
      continue;
    }
    const double turn = fromMiddle / (radius() * config_.squeeze);
    // Opacity runs from 1 at the middle towards fadeTo at a quarter turn: fadeTo 0.5 and turn π/3
    // give 0.5 + 0.5 × 0.5 = 0.75, sent as lround(0.75 × 255) = 191.
    const double opacity = fadeTo + (1 - fadeTo) * std::cos(turn);
    // The opacity layer's bounds are the child's rect mapped through the same matrix, so they
    // follow where it is drawn.
    const Rect bounds = m->mapRect(Rect::fromOffsetSize({}, child->size()));
    context.pushOpacity(offset, int(std::lround(std::clamp(opacity, 0.0, 1.0) * 255)), bounds, paintChild);
  }
}

void RenderSliverListWheel::paint(PaintingContext& context, Offset offset) {
  if (!geometry().visible()) return;
  // A magnification of exactly 1 skips the three clipped passes.
  if (!config_.useMagnifier || config_.magnification == 1) {
    paintItems(context, offset, std::nullopt, false);
    return;
  }
  // The band in the middle shows everything in it enlarged about its centre
  // line; the rest shows as it is.
  const double ym = middle();
  const double band = config_.itemExtent / 2;
  const double width = constraints().crossAxisExtent;
  const double reach = constraints().viewportMainAxisExtent;
  const double k = config_.magnification;
  const Matrix4 magnify = Matrix4::translation(width / 2, ym) * Matrix4::scaling(k, k) *
                          Matrix4::translation(-width / 2, -ym);
  // The outer bands run from the middle band's edges out to one viewport extent from the middle.
  const Rect above = Rect::fromLTRB(0, ym - reach, width, ym - band);
  const Rect below = Rect::fromLTRB(0, ym + band, width, ym + reach);
  const Rect middleBand = Rect::fromLTRB(0, ym - band, width, ym + band);
  auto plain = [this](PaintingContext& c, Offset o) { paintItems(c, o, std::nullopt, false); };
  // Every item is painted in each band and clipped to it, so an item that straddles a band edge
  // shows partly plain and partly magnified.
  context.pushClipRect(needsCompositing(), offset, above, plain);
  context.pushClipRect(needsCompositing(), offset, below, plain);
  context.pushClipRect(needsCompositing(), offset, middleBand,
                       [this, &magnify](PaintingContext& c, Offset o) { paintItems(c, o, magnify, true); });
}

void RenderSliverListWheel::applyPaintTransform(const RenderObject& child, Matrix4& transform) const {
  const auto* box = dynamic_cast<const RenderBox*>(&child);
  if (!box) return;
  // Children on the visible face map through their cylinder matrix; the rest fall back to the flat
  // offset of the base sliver.
  if (const auto m = childTransform(*box)) {
    transform = transform * *m;
    return;
  }
  RenderSliverGrid::applyPaintTransform(child, transform);
}

bool RenderSliverListWheel::hitTestChildren(HitTestResult& result, Offset position) {
  // Front first: the items nearest the middle cover those turned away.
  const std::vector<RenderBox*> children = backToFront();
  // Reversing the back-to-front order tries the nearest children first, and the first hit ends the
  // search.
  for (auto it = children.rbegin(); it != children.rend(); ++it) {
    RenderBox* child = *it;
    const std::optional<Matrix4> m = childTransform(*child);
    // Children round the back have no matrix and cannot be hit.
    if (!m) continue;
    if (result.addWithPaintTransform(*m, position,
                                     [child](HitTestResult& r, Offset p) { return child->hitTest(r, p); }))
      return true;
  }
  return false;
}

}  // namespace ui
