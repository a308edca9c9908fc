/*
 * Implements box layout, memoised intrinsic sizes and baselines, hit testing and child bookkeeping
 * for single-child and list boxes. layout records the constraints and hands off to runLayout;
 * subclasses call setSize and setChildOffset during performLayout, and parents read that offset
 * from the child's parent data when painting, hit testing and transforming points. Intrinsics and
 * baselines live in a Memos made on first use; clearLayoutCaches drops it whole, while a change of
 * constraints resets only the baselines. RenderContainerBox keeps a doubly linked sibling list in
 * each child's parent data, with first_, last_ and count_ kept in step by link and unlink.
 */
#include "ui/rendering/render_box.h"

#include "ui/rendering/hit_test.h"
#include "ui/rendering/painting_context.h"

namespace ui {

void RenderBox::layout(const BoxConstraints& constraints, bool parentUsesSize) {
  // A box with no size yet counts as changed even when the constraints equal the stored ones.
  const bool changed = !hasSize_ || !(constraints == constraints_);
  // A baseline depends on the layout the constraints give (where a child
  // sits, where lines break); intrinsics do not.
  if (changed && memos_) {
    memos_->baselines[0].reset();
    memos_->baselines[1].reset();
  }
  constraints_ = constraints;
  runLayout(constraints.isTight(), changed, parentUsesSize);
}

void RenderBox::setSize(Size s) {
  if (!s.isFinite()) {
    // The box still takes the smallest allowed size before the throw, so hasSize_ holds and the
    // size is finite.
    size_ = constraints_.smallest();
    hasSize_ = true;
    throw LayoutError(debugName() + " would be infinitely large under " + constraints_.toString() +
                      "; give it a bounded size");
  }
  size_ = s;
  hasSize_ = true;
}

RenderBox::Memos& RenderBox::memos() {
  if (!memos_) memos_ = std::make_unique<Memos>();
  return *memos_;
}

bool RenderBox::clearLayoutCaches() {
  if (!memos_) return false;
  // Reports whether anything was cached; an empty Memos counts as nothing.
  const bool had = !memos_->intrinsics.empty() || memos_->baselines[0] || memos_->baselines[1];
  memos_.reset();
  return had;
}

double RenderBox::cachedIntrinsic(Dim dim, double argument) {
  // Each dimension and argument pair is its own entry, so min width at height 100 and at infinite
  // height are stored apart.
  const IntrinsicKey key{dim, argument};
  auto& intrinsics = memos().intrinsics;
  if (auto it = intrinsics.find(key); it != intrinsics.end()) return it->second;
  double value = 0;
  switch (dim) {
    case Dim::minWidth: value = computeMinIntrinsicWidth(argument); break;
    case Dim::maxWidth: value = computeMaxIntrinsicWidth(argument); break;
    case Dim::minHeight: value = computeMinIntrinsicHeight(argument); break;
    case Dim::maxHeight: value = computeMaxIntrinsicHeight(argument); break;
  }
  // Computing may have asked this box again (and filled the memo).
  memos().intrinsics.emplace(key, value);
  return value;
}

double RenderBox::getMinIntrinsicWidth(double height) { return cachedIntrinsic(Dim::minWidth, height); }
double RenderBox::getMaxIntrinsicWidth(double height) { return cachedIntrinsic(Dim::maxWidth, height); }
double RenderBox::getMinIntrinsicHeight(double width) { return cachedIntrinsic(Dim::minHeight, width); }
double RenderBox::getMaxIntrinsicHeight(double width) { return cachedIntrinsic(Dim::maxHeight, width); }

std::optional<double> RenderBox::getDistanceToBaseline(TextBaseline baseline) {
  // The outer optional marks that the slot was computed and the inner one whether a baseline
  // exists, so a box without a baseline is not asked again.
  if (auto& slot = memos().baselines[int(baseline)]) return *slot;
  const std::optional<double> distance = computeDistanceToActualBaseline(baseline);
  memos().baselines[int(baseline)] = distance;
  return distance;
}

bool RenderBox::hitTest(HitTestResult& result, Offset position) {
  // Points outside the box's own rect are rejected before children are tried, so a child
  // overflowing its parent cannot be hit there.
  if (!Rect::fromOffsetSize({}, size_).contains(position)) return false;
  // Children are tried first and this box adds itself after them, so deeper hits come earlier in
  // result.
  if (hitTestChildren(result, position) || hitTestSelf(position)) {
    result.add(*this, position);
    return true;
  }
  return false;
}

void RenderBox::setupParentData(RenderObject& child) {
  // Any BoxParentData, ContainerBoxParentData included, is kept as it is.
  if (!dynamic_cast<BoxParentData*>(child.parentData())) child.setParentData(std::make_unique<BoxParentData>());
}

void RenderBox::applyPaintTransform(const RenderObject& child, Matrix4& transform) const {
  // Treats every child as a RenderBox and appends its stored offset as a translation.
  const Offset o = childOffset(static_cast<const RenderBox&>(child));
  transform = transform * Matrix4::translation(o.dx, o.dy);
}

Offset RenderBox::childOffset(const RenderBox& child) {
  const auto* data = static_cast<const BoxParentData*>(child.parentData());
  // A child without parent data reads as offset zero.
  return data ? data->offset : Offset{};
}

void RenderBox::setChildOffset(RenderBox& child, Offset offset) {
  // Unlike childOffset, this requires parent data to exist already.
  static_cast<BoxParentData*>(child.parentData())->offset = offset;
}

Offset RenderBox::localToGlobal(Offset point, const RenderObject* ancestor) const {
  return getTransformTo(ancestor).mapPoint(point);
}

std::optional<Offset> RenderBox::globalToLocal(Offset point, const RenderObject* ancestor) const {
  return getTransformTo(ancestor).unmapPoint(point);
}

// ---- RenderSingleChildBox

RenderSingleChildBox::~RenderSingleChildBox() = default;

void RenderSingleChildBox::setChild(RenderBox* child) {
  // Setting the same child does nothing; otherwise the old child is dropped before the new one is
  // adopted.
  if (child_ == child) return;
  if (child_) dropChild(*child_);
  child_ = child;
  if (child_) adoptChild(*child_);
}

void RenderSingleChildBox::visitChildren(const std::function<void(RenderObject&)>& visitor) const {
  if (child_) visitor(*child_);
}

// Proxy layout: the child gets the same constraints and the box takes its size; with no child the
// box takes the smallest allowed size.
void RenderSingleChildBox::performLayout() {
  if (child_) {
    child_->layout(constraints(), true);
    setChildOffset(*child_, {});
    setSize(child_->size());
  } else {
    setSize(constraints().smallest());
  }
}

void RenderSingleChildBox::paint(PaintingContext& context, Offset offset) {
  if (child_) context.paintChild(*child_, offset + childOffset(*child_));
}

double RenderSingleChildBox::computeMinIntrinsicWidth(double h) {
  return child_ ? child_->getMinIntrinsicWidth(h) : 0;
}
double RenderSingleChildBox::computeMaxIntrinsicWidth(double h) {
  return child_ ? child_->getMaxIntrinsicWidth(h) : 0;
}
double RenderSingleChildBox::computeMinIntrinsicHeight(double w) {
  return child_ ? child_->getMinIntrinsicHeight(w) : 0;
}
double RenderSingleChildBox::computeMaxIntrinsicHeight(double w) {
  return child_ ? child_->getMaxIntrinsicHeight(w) : 0;
}

std::optional<double> RenderSingleChildBox::computeDistanceToActualBaseline(TextBaseline baseline) {
  if (!child_) return std::nullopt;
  auto d = child_->getDistanceToBaseline(baseline);
  // Moves the child's baseline into this box's coordinates by the child's vertical offset.
  if (d) *d += childOffset(*child_).dy;
  return d;
}

bool RenderSingleChildBox::hitTestChildren(HitTestResult& result, Offset position) {
  if (!child_) return false;
  return result.addWithPaintOffset(childOffset(*child_), position,
                                   [this](HitTestResult& r, Offset p) { return child_->hitTest(r, p); });
}

// ---- RenderContainerBox

RenderContainerBox::~RenderContainerBox() = default;

RenderBox* RenderContainerBox::nextSibling(const RenderBox& child) {
  return static_cast<const ContainerBoxParentData*>(child.parentData())->nextSibling;
}

RenderBox* RenderContainerBox::previousSibling(const RenderBox& child) {
  return static_cast<const ContainerBoxParentData*>(child.parentData())->previousSibling;
}

void RenderContainerBox::setupParentData(RenderObject& child) {
  if (!dynamic_cast<ContainerBoxParentData*>(child.parentData()))
    child.setParentData(std::make_unique<ContainerBoxParentData>());
}

// Splices child in after `after`, or at the front when null; with list A,B, after A gives
// A,child,B and null gives child,A,B.
void RenderContainerBox::link(RenderBox& child, RenderBox* after) {
  auto& data = parentDataOf<ContainerBoxParentData>(child);
  data.previousSibling = after;
  data.nextSibling = after ? nextSibling(*after) : first_;
  if (data.nextSibling) parentDataOf<ContainerBoxParentData>(*data.nextSibling).previousSibling = &child;
  else last_ = &child;
  if (after) parentDataOf<ContainerBoxParentData>(*after).nextSibling = &child;
  else first_ = &child;
  ++count_;
}

// Reverses link and clears the child's sibling pointers, so no stale link remains for a later
// insert.
void RenderContainerBox::unlink(RenderBox& child) {
  auto& data = parentDataOf<ContainerBoxParentData>(child);
  if (data.previousSibling)
    parentDataOf<ContainerBoxParentData>(*data.previousSibling).nextSibling = data.nextSibling;
  else first_ = data.nextSibling;
  if (data.nextSibling)
    parentDataOf<ContainerBoxParentData>(*data.nextSibling).previousSibling = data.previousSibling;
  else last_ = data.previousSibling;
  data.previousSibling = data.nextSibling = nullptr;
  --count_;
}

void RenderContainerBox::insert(RenderBox& child, RenderBox* after) {
  // link casts the child's parent data to ContainerBoxParentData, so adoption runs before linking.
  adoptChild(child);
  link(child, after);
}

void RenderContainerBox::remove(RenderBox& child) {
  // Unlinks while the parent data is still in place, then drops the child.
  unlink(child);
  dropChild(child);
}

void RenderContainerBox::move(RenderBox& child, RenderBox* after) {
  // A child already right after `after` keeps its place and no layout is scheduled.
  if (previousSibling(child) == after) return;
  unlink(child);
  link(child, after);
  markNeedsLayout();
}

void RenderContainerBox::removeAll() {
  while (first_) remove(*first_);
}

void RenderContainerBox::visitChildren(const std::function<void(RenderObject&)>& visitor) const {
  for (RenderBox* c = first_; c; c = nextSibling(*c)) visitor(*c);
}

void RenderContainerBox::defaultPaint(PaintingContext& context, Offset offset) {
  for (RenderBox* c = first_; c; c = nextSibling(*c)) context.paintChild(*c, offset + childOffset(*c));
}

bool RenderContainerBox::defaultHitTestChildren(HitTestResult& result, Offset position) {
  // Walks from last_ backwards so the child painted on top is tested first; the first hit stops
  // the walk.
  for (RenderBox* c = last_; c; c = previousSibling(*c)) {
    if (result.addWithPaintOffset(childOffset(*c), position,
                                  [c](HitTestResult& r, Offset p) { return c->hitTest(r, p); }))
      return true;
  }
  return false;
}

std::optional<double> RenderContainerBox::defaultFirstBaseline(TextBaseline baseline) {
  for (RenderBox* c = first_; c; c = nextSibling(*c)) {
    // The first child in list order that has a baseline wins, shifted into this box's coordinates.
    if (auto d = c->getDistanceToBaseline(baseline)) return *d + childOffset(*c).dy;
  }
  return std::nullopt;
}

std::optional<double> RenderContainerBox::defaultHighestBaseline(TextBaseline baseline) {
  std::optional<double> best;
  for (RenderBox* c = first_; c; c = nextSibling(*c)) {
    if (auto d = c->getDistanceToBaseline(baseline)) {
      const double v = *d + childOffset(*c).dy;
      // Keeps the smallest distance from the top: a child baseline of 10 at offset 20 (30) loses
      // to 15 at offset 0.
      if (!best || v < *best) best = v;
    }
  }
  return best;
}

}  // namespace ui
