// Owns the dirty lists of one render tree and flushes them once per frame:
// layout (relayout boundaries, shallowest first), compositing bits, the
// semantics tree (only while someone listens), then paint (repaint
// boundaries, deepest first). Records what a frame repainted so hosts
// composite only the damaged area. Next: painting_context.h.
#pragma once

#include "ui/foundation/geometry.h"
#include "ui/rendering/forward.h"
#include "ui/semantics/forward.h"
#include "ui/semantics/semantics_handle.h"

#include <functional>
#include <memory>
#include <vector>

namespace ui {

class PipelineOwner {
 public:
  PipelineOwner();
  ~PipelineOwner();
  PipelineOwner(const PipelineOwner&) = delete;
  PipelineOwner& operator=(const PipelineOwner&) = delete;

  // Called whenever something becomes dirty, so that a frame gets scheduled.
  void setOnNeedVisualUpdate(std::function<void()> fn) { onNeedVisualUpdate_ = std::move(fn); }
  void requestVisualUpdate();

  void setRootNode(RenderObject* root);
  RenderObject* rootNode() const { return root_; }

  void scheduleLayout(RenderObject& node);
  void schedulePaint(RenderObject& node);
  // Drops a node from the dirty lists (it is being detached or destroyed).
  void forgetNode(RenderObject& node);

  void flushLayout();
  void flushCompositingBits();
  void flushPaint();
  // Layout, paint or (while someone listens) semantics work is waiting.
  bool hasDirtyNodes() const;

  // The pixel ratio of the view this tree is shown in: recordings make their
  // offscreen pixels at it.
  void setDevicePixelRatio(double ratio) { devicePixelRatio_ = ratio > 0 ? ratio : 1.0; }
  double devicePixelRatio() const { return devicePixelRatio_; }

  // A layer property changed (opacity, transform) without a repaint: the
  // next frame composites `rootRect` again.
  void addCompositeDamage(const Rect& rootRect);

  // What the last flushPaint repainted, in root coordinates.
  struct PaintReport {
    int boundariesRepainted = 0;
    double paintedArea = 0;  // sum of repainted boundaries' areas (logical px^2)
    Rect damage;             // union of what changed among the layers they drew, before and after
    bool hasDamage = false;
  };
  const PaintReport& lastPaint() const { return lastPaint_; }

  // ---- semantics. Kept only while a handle exists: with none, marking and
  // flushing cost one null test.
  // Starts (or joins) keeping the semantics tree; `onUpdate` runs after each
  // frame that changed it.
  SemanticsHandle ensureSemantics(std::function<void()> onUpdate = {});
  SemanticsOwner* semanticsOwner() const { return semantics_.get(); }
  void markNeedsSemanticsUpdate(const RenderObject& node);
  // Brings the tree up to date after layout and tells the listeners.
  void flushSemantics();

 private:
  friend class SemanticsHandle;
  void releaseSemantics(int listener);

  std::function<void()> onNeedVisualUpdate_;
  RenderObject* root_ = nullptr;
  std::vector<RenderObject*> layoutQueue_;
  std::vector<RenderObject*> paintQueue_;
  PaintReport lastPaint_;
  Rect pendingDamage_;
  bool hasPendingDamage_ = false;
  double devicePixelRatio_ = 1.0;
  bool flushingLayout_ = false;
  std::unique_ptr<SemanticsOwner> semantics_;
  // Layout ran since the semantics tree last measured its nodes.
  bool semanticsGeometryDirty_ = false;
};

}  // namespace ui
