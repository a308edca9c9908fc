// Where render objects paint. Hands out a QPainter that records into the
// current picture layer; child repaint boundaries get their own cached layer;
// clips and transforms become layers only when the subtree needs compositing,
// otherwise they are plain painter state. A paint that throws becomes an
// error box for the object that threw. Next: layer.h (what is produced),
// render_box.h (who paints).
#pragma once

#include "ui/foundation/forward.h"
#include "ui/foundation/geometry.h"
#include "ui/rendering/clip.h"
#include "ui/rendering/forward.h"
#include "ui/painting/display_list_recorder.h"
#include "ui/rendering/layer.h"

#include <QPainter>

#include <functional>
#include <memory>
#include <optional>

class QPainterPath;

namespace ui {

class PaintingContext {
 public:
  using PaintFn = std::function<void(PaintingContext&, Offset)>;

  // Paints into `container`; `bounds` estimates the area for diagnostics;
  // `pixelRatio` is the target view's, for offscreen work while recording.
  PaintingContext(ContainerLayer& container, Rect bounds, double pixelRatio = 1.0);
  ~PaintingContext();
  PaintingContext(const PaintingContext&) = delete;
  PaintingContext& operator=(const PaintingContext&) = delete;

  // Repaints a repaint boundary into its own (reused) OffsetLayer.
  static void repaintCompositedChild(RenderObject& child);

  // The painter for direct drawing; valid until the next layer push or child
  // boundary. Starts a new picture when needed.
  QPainter& canvas();

  // Paints a child: a clean repaint boundary is reused from its cache.
  void paintChild(RenderObject& child, Offset offset);

  // Clips the content painted by `painter`. Without compositing the clip is
  // painter state; with it, a ClipLayer. Clip::none paints unclipped.
  void pushClipRect(bool needsCompositing, Offset offset, const Rect& clip, const PaintFn& painter,
                    Clip behavior = Clip::hardEdge);
  void pushClipRRect(bool needsCompositing, Offset offset, const RRect& clip, const PaintFn& painter,
                     Clip behavior = Clip::antiAlias);
  void pushClipPath(bool needsCompositing, Offset offset, const QPainterPath& clip, const PaintFn& painter,
                    Clip behavior = Clip::antiAlias);
  // Paints under an extra transform (4x4 projected to 2D), relative to
  // `offset`. With compositing, refills `reuse` when given and returns the
  // layer used (null without compositing).
  std::shared_ptr<TransformLayer> pushTransform(bool needsCompositing, Offset offset, const Matrix4& transform,
                                                const PaintFn& painter, std::shared_ptr<TransformLayer> reuse = nullptr);
  // The 2D transform pushTransform applies: `transform` about `offset`.
  static QTransform transformAbout(Offset offset, const Matrix4& transform);
  // Group opacity 0..255 over `bounds` (local to offset): fast paths for 0
  // and 255. Refills `reuse` when given (it keeps its cached image while its
  // content stays the same); returns the layer used, null on a fast path.
  std::shared_ptr<OpacityLayer> pushOpacity(Offset offset, int alpha, const Rect& bounds, const PaintFn& painter,
                                            std::shared_ptr<OpacityLayer> reuse = nullptr);
  // Any effect composited over the children (blend modes, colour filters, masks, backdrops).
  void pushEffect(Offset offset, const Rect& bounds, EffectLayer::Effect effect, const PaintFn& painter);
  // Appends a ready layer (its content painted elsewhere).
  void addLayer(LayerRef layer);

  // The scale from logical pixels to device pixels at the target (for
  // painters that rasterise themselves).
  double pixelRatio() const { return recorder_.pixelRatio(); }

 private:
  // Thrown past the painting of a subtree whose object failed (and is now
  // marked to paint as an error box), up to the boundary that repaints.
  struct PaintAborted {};
  // Calls child.paint, marking the child when it throws anything.
  void paintGuarded(RenderObject& child, Offset offset);

  void startRecording();
  void stopRecording();
  void pushContainer(std::shared_ptr<ContainerLayer> layer, Offset offset, const PaintFn& painter);
  void paintClipped(const QPainterPath& path, Offset offset, const PaintFn& painter, Clip behavior,
                    bool needsCompositing);
  // Runs `painter` under painter state the caller set up after one save (a
  // clip or a transform) and restores it. When a child pushes a layer, the
  // picture holding that state ends early; whatever was painted after it is
  // then moved into a layer from `makeWrapper` that applies the same state.
  void paintUnderSavedState(const PaintFn& painter, Offset offset,
                            const std::function<std::shared_ptr<ContainerLayer>()>& makeWrapper);

  ContainerLayer& container_;
  Rect bounds_;
  DisplayListRecorder recorder_;
  bool recording_ = false;
  QPainter painter_;
  int generation_ = 0;  // bumped per picture, so clips know their save is gone
  int openSaves_ = 0;   // saves of the current picture, undone when it ends early
};

}  // namespace ui
