// The base of every render object: a node of the render tree that lays out,
// paints into a PaintingContext and answers hit tests. Tracks dirty layout
// and paint, relayout boundaries and repaint boundaries. Box layout lives in
// render_box.h; the frame-level flushes in pipeline_owner.h.
// Invariant: a frame with nothing marked dirty does no layout and no paint.
#pragma once

#include "ui/foundation/geometry.h"
#include "ui/foundation/matrix4.h"
#include "ui/rendering/forward.h"

#include <functional>
#include <memory>
#include <string>

namespace ui {

// Data a parent stores on each child (offset, flex factor, position...).
class ParentData {
 public:
  virtual ~ParentData() = default;
  // Called when the child is removed from its parent.
  virtual void detach() {}
};

class RenderObject {
 public:
  RenderObject();
  virtual ~RenderObject();
  RenderObject(const RenderObject&) = delete;
  RenderObject& operator=(const RenderObject&) = delete;

  RenderObject* parent() const { return parent_; }
  PipelineOwner* owner() const { return owner_; }
  bool attached() const { return owner_ != nullptr; }
  int depth() const { return depth_; }
  ParentData* parentData() const { return parentData_.get(); }
  void setParentData(std::unique_ptr<ParentData> data) { parentData_ = std::move(data); }

  // Children in paint order.
  virtual void visitChildren(const std::function<void(RenderObject&)>& visitor) const { (void)visitor; }
  // Gives a new child the parent data this parent needs.
  virtual void setupParentData(RenderObject& child);

  virtual void attach(PipelineOwner& owner);
  virtual void detach();

  // ---- layout
  bool needsLayout() const { return needsLayout_; }
  // Marks this node dirty; walks up to the nearest relayout boundary, which
  // the owner lays out in the next frame.
  void markNeedsLayout();
  // Marks this node and its parent dirty (for nodes whose size the parent reads).
  void markParentNeedsLayout();
  bool isRelayoutBoundary() const { return isRelayoutBoundary_; }
  // True when the size depends only on the constraints (computed in performResize).
  virtual bool sizedByParent() const { return false; }
  // Lays out again with the constraints of the last layout; for the owner.
  void layoutWithoutResize();
  // Text set when the last layout threw; painted as an error box.
  const std::string& layoutError() const { return errors_ ? errors_->layout : kNoError; }

  // ---- paint
  bool needsPaint() const { return needsPaint_; }
  // Also gives an object whose last paint threw another try.
  void markNeedsPaint();
  // Text set when the last paint threw; painted as an error box instead.
  const std::string& paintError() const { return errors_ ? errors_->paint : kNoError; }
  // A repaint boundary paints into its own layer, cached between frames.
  virtual bool isRepaintBoundary() const { return false; }
  // Whether painting this subtree must produce layers (a repaint boundary or
  // an effect inside), so that clips and transforms must become layers too.
  bool needsCompositing() const { return needsCompositing_; }
  // Effects that always need a layer (opacity between 0 and 1, blends...).
  virtual bool alwaysNeedsCompositing() const { return false; }
  void markNeedsCompositingBitsUpdate();
  void updateCompositingBits();
  // Paints this object at `offset` in the context's coordinate space.
  virtual void paint(PaintingContext& context, Offset offset);
  // The area this object paints in its own coordinates (for damage and
  // offscreen layers).
  virtual Rect paintBounds() const = 0;
  // The cached layer of a repaint boundary (null otherwise or before paint).
  const std::shared_ptr<OffsetLayer>& layer() const { return layer_; }
  void setLayer(std::shared_ptr<OffsetLayer> layer) { layer_ = std::move(layer); }

  // ---- geometry between nodes
  // Applies to `transform` the map from `child`'s space to this one's.
  virtual void applyPaintTransform(const RenderObject& child, Matrix4& transform) const;
  // The map from this object's space to `ancestor`'s (the root when null).
  Matrix4 getTransformTo(const RenderObject* ancestor) const;

  // A short name for diagnostics (the class name by default).
  virtual std::string debugName() const;

 protected:
  // Subclasses call these when they add or remove a child.
  void adoptChild(RenderObject& child);
  void dropChild(RenderObject& child);
  // Computes layout; the constraints are already stored by the subclass.
  virtual void performLayout() = 0;
  virtual void performResize() {}
  // Runs one layout pass for new constraints; called by subclasses' layout().
  // `tight` and `changed` describe the constraints.
  void runLayout(bool tight, bool constraintsChanged, bool parentUsesSize);
  // Lays out (resizing first when asked), turning a thrown layout error
  // into an error box so that siblings still lay out.
  void performGuardedLayout(bool resize);
  // Sets the size to a fallback after a failed layout.
  virtual void recoverFromLayoutError() {}
  // Drops memoised layout answers (intrinsics, baselines); true if any existed.
  virtual bool clearLayoutCaches() { return false; }

 private:
  friend class PipelineOwner;
  friend class PaintingContext;

  RenderObject* parent_ = nullptr;
  PipelineOwner* owner_ = nullptr;
  int depth_ = 0;
  std::unique_ptr<ParentData> parentData_;
  bool needsLayout_ = true;
  bool needsPaint_ = true;
  bool isRelayoutBoundary_ = false;
  bool needsCompositing_ = false;
  bool needsCompositingBitsUpdate_ = true;
  bool inLayout_ = false;
  // The messages of a failed layout or paint (the paint one is cleared when
  // marked again). Held apart: failures are rare, render objects many.
  struct Errors {
    std::string layout;
    std::string paint;
  };
  void setError(std::string Errors::*which, std::string message);
  void setLayoutError(std::string message) { setError(&Errors::layout, std::move(message)); }
  void setPaintError(std::string message) { setError(&Errors::paint, std::move(message)); }
  static inline const std::string kNoError;
  std::unique_ptr<Errors> errors_;
  std::shared_ptr<OffsetLayer> layer_;
};

// Raised from performLayout when the constraints make layout impossible (an
// unbounded side where a bounded one is required). The failing node logs it,
// takes its smallest size and paints an error box; the rest of the tree lays out.
class LayoutError : public std::exception {
 public:
  explicit LayoutError(std::string message) : message_(std::move(message)) {}
  const char* what() const noexcept override { return message_.c_str(); }

 private:
  std::string message_;
};

}  // namespace ui
