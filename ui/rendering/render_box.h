// Box layout: constraints go down, a size comes up, the parent stores the
// child's offset in its BoxParentData. Adds intrinsic sizes and baselines
// (memoised until the next markNeedsLayout), box hit testing and the two
// common shapes: one child (RenderSingleChildBox) and a child list
// (RenderContainerBox). Next: the concrete boxes in render_*.h.
#pragma once

#include "ui/foundation/box_constraints.h"
#include "ui/rendering/forward.h"
#include "ui/rendering/render_object.h"

#include <optional>
#include <unordered_map>

namespace ui {

enum class TextBaseline { alphabetic, ideographic };

class BoxParentData : public ParentData {
 public:
  Offset offset;
};

// Parent data of a child in a list: its siblings.
class ContainerBoxParentData : public BoxParentData {
 public:
  RenderBox* previousSibling = nullptr;
  RenderBox* nextSibling = nullptr;
};

class RenderBox : public RenderObject {
 public:
  // Lays out under `constraints`; set parentUsesSize when the parent reads
  // size() (otherwise this box becomes a relayout boundary).
  void layout(const BoxConstraints& constraints, bool parentUsesSize = false);
  const BoxConstraints& constraints() const { return constraints_; }
  Size size() const { return size_; }
  bool hasSize() const { return hasSize_; }

  // Intrinsic dimensions, memoised. Infinite arguments are allowed.
  double getMinIntrinsicWidth(double height);
  double getMaxIntrinsicWidth(double height);
  double getMinIntrinsicHeight(double width);
  double getMaxIntrinsicHeight(double width);

  // Distance from the top to the baseline, if this box has one. Only valid
  // after layout.
  std::optional<double> getDistanceToBaseline(TextBaseline baseline);

  // Adds this box to `result` when `position` (local) hits it or a child.
  virtual bool hitTest(HitTestResult& result, Offset position);
  Rect paintBounds() const override { return Rect::fromOffsetSize({}, size_); }
  void setupParentData(RenderObject& child) override;
  void applyPaintTransform(const RenderObject& child, Matrix4& transform) const override;

  // Global <-> local, through every ancestor's paint transform.
  Offset localToGlobal(Offset point, const RenderObject* ancestor = nullptr) const;
  std::optional<Offset> globalToLocal(Offset point, const RenderObject* ancestor = nullptr) const;
  // The box's own rect in global coordinates (the bounds of its corners when transformed).
  Rect globalRect() const { return getTransformTo(nullptr).mapRect(Rect::fromOffsetSize({}, size())); }

 protected:
  // Sets the laid-out size; an infinite size is a layout error (thrown).
  void setSize(Size s);
  virtual double computeMinIntrinsicWidth(double height) {
    (void)height;
    return 0;
  }
  virtual double computeMaxIntrinsicWidth(double height) {
    (void)height;
    return 0;
  }
  virtual double computeMinIntrinsicHeight(double width) {
    (void)width;
    return 0;
  }
  virtual double computeMaxIntrinsicHeight(double width) {
    (void)width;
    return 0;
  }
  virtual std::optional<double> computeDistanceToActualBaseline(TextBaseline baseline) {
    (void)baseline;
    return std::nullopt;
  }
  virtual bool hitTestSelf(Offset position) {
    (void)position;
    return false;
  }
  virtual bool hitTestChildren(HitTestResult& result, Offset position) {
    (void)result;
    (void)position;
    return false;
  }
  void recoverFromLayoutError() override { setSize(constraints_.smallest()); }
  bool clearLayoutCaches() override;

  // The offset a parent stored for `child`.
  static Offset childOffset(const RenderBox& child);
  static void setChildOffset(RenderBox& child, Offset offset);

 private:
  enum class Dim : uint8_t { minWidth, maxWidth, minHeight, maxHeight };
  double cachedIntrinsic(Dim dim, double argument);

  BoxConstraints constraints_;
  Size size_;
  bool hasSize_ = false;
  struct IntrinsicKey {
    Dim dim;
    double arg;
    bool operator==(const IntrinsicKey&) const = default;
  };
  struct IntrinsicKeyHash {
    size_t operator()(const IntrinsicKey& k) const { return std::hash<double>{}(k.arg) * 4 + size_t(k.dim); }
  };
  // Most boxes are never asked for an intrinsic size or a baseline: the
  // memos live apart, made on the first question.
  struct Memos {
    std::unordered_map<IntrinsicKey, double, IntrinsicKeyHash> intrinsics;
    std::optional<std::optional<double>> baselines[2];
  };
  Memos& memos();
  std::unique_ptr<Memos> memos_;
};

// A box with at most one child, placed at the offset in its BoxParentData.
// By default it behaves as a proxy: same constraints, same size, offset zero.
class RenderSingleChildBox : public RenderBox {
 public:
  ~RenderSingleChildBox() override;
  RenderBox* child() const { return child_; }
  // Replaces the child (null removes it). Ownership stays with the caller.
  void setChild(RenderBox* child);
  void visitChildren(const std::function<void(RenderObject&)>& visitor) const override;
  void paint(PaintingContext& context, Offset offset) override;

 protected:
  void performLayout() override;
  double computeMinIntrinsicWidth(double height) override;
  double computeMaxIntrinsicWidth(double height) override;
  double computeMinIntrinsicHeight(double width) override;
  double computeMaxIntrinsicHeight(double width) override;
  std::optional<double> computeDistanceToActualBaseline(TextBaseline baseline) override;
  bool hitTestChildren(HitTestResult& result, Offset position) override;

 private:
  RenderBox* child_ = nullptr;
};

using RenderProxyBox = RenderSingleChildBox;

// A box with an ordered list of children (paint order = list order). The
// parent data of every child derives from ContainerBoxParentData.
class RenderContainerBox : public RenderBox {
 public:
  ~RenderContainerBox() override;
  RenderBox* firstChild() const { return first_; }
  RenderBox* lastChild() const { return last_; }
  int childCount() const { return count_; }
  static RenderBox* nextSibling(const RenderBox& child);
  static RenderBox* previousSibling(const RenderBox& child);

  // Inserts `child` after `after` (at the front when null).
  void insert(RenderBox& child, RenderBox* after = nullptr);
  void add(RenderBox& child) { insert(child, last_); }
  void remove(RenderBox& child);
  // Moves an existing child to after `after`.
  void move(RenderBox& child, RenderBox* after);
  void removeAll();

  void visitChildren(const std::function<void(RenderObject&)>& visitor) const override;
  void setupParentData(RenderObject& child) override;

 protected:
  // Paints children in order at their offsets.
  void defaultPaint(PaintingContext& context, Offset offset);
  // Hit tests children in reverse paint order.
  bool defaultHitTestChildren(HitTestResult& result, Offset position);
  std::optional<double> defaultFirstBaseline(TextBaseline baseline);
  std::optional<double> defaultHighestBaseline(TextBaseline baseline);
  template <typename Fn>
  void forEachChild(Fn&& fn) const {
    for (RenderBox* c = first_; c; c = nextSibling(*c)) fn(*c);
  }

 private:
  void link(RenderBox& child, RenderBox* after);
  void unlink(RenderBox& child);
  RenderBox* first_ = nullptr;
  RenderBox* last_ = nullptr;
  int count_ = 0;
};

// Parent data of `child` as type T (which the parent set up).
template <typename T>
T& parentDataOf(const RenderObject& child) {
  return static_cast<T&>(*child.parentData());
}

}  // namespace ui
