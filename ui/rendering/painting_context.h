// Where render objects paint. Hands out a QPainter that records into the
// current picture layer; child repaint boundaries get their own cached layer;
// clips and transforms become layers only when the subtree needs compositing,
// otherwise they are plain painter state. Next: layer.h (what is produced),
// render_box.h (who paints).
#pragma once

#include "ui/foundation/forward.h"
#include "ui/foundation/geometry.h"
#include "ui/rendering/clip.h"
#include "ui/rendering/forward.h"
#include "ui/rendering/layer.h"

#include <QPainter>
#include <QPicture>

#include <functional>
#include <memory>
#include <optional>

class QPainterPath;

namespace ui {

class PaintingContext {
 public:
  using PaintFn = std::function<void(PaintingContext&, Offset)>;

  // Paints into `container`; `bounds` estimates the area for diagnostics.
  PaintingContext(ContainerLayer& container, Rect bounds);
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
  // Paints under an extra transform (4x4 projected to 2D), relative to `offset`.
  void pushTransform(bool needsCompositing, Offset offset, const Matrix4& transform, const PaintFn& painter);
  // Group opacity 0..255 over `bounds` (local to offset): fast paths for 0 and 255.
  void pushOpacity(Offset offset, int alpha, const Rect& bounds, const PaintFn& painter);
  // Any effect composited over the children (blend modes, colour filters, masks, backdrops).
  void pushEffect(Offset offset, const Rect& bounds, EffectLayer::Effect effect, const PaintFn& painter);
  // Appends a ready layer (its content painted elsewhere).
  void addLayer(LayerRef layer);

  // The scale from logical pixels to device pixels at the target (for
  // painters that rasterise themselves).
  static double devicePixelRatio();
  static void setDevicePixelRatio(double dpr);

 private:
  void startRecording();
  void stopRecording();
  void pushContainer(std::shared_ptr<ContainerLayer> layer, Offset offset, const PaintFn& painter);
  void paintClipped(const QPainterPath& path, Offset offset, const PaintFn& painter, Clip behavior,
                    bool needsCompositing);

  ContainerLayer& container_;
  Rect bounds_;
  std::optional<QPicture> picture_;
  QPainter painter_;
  int generation_ = 0;  // bumped per picture, so clips know their save is gone
};

}  // namespace ui
