// The retained layer tree that painting produces and compositing replays.
// Each repaint boundary owns an OffsetLayer; painting between boundaries is
// recorded into PictureLayers (QPicture); clips, transforms and effects that
// span boundaries become container layers. Compositing walks the tree into a
// QPainter on the real target, so offscreen effects are rasterised at device
// resolution. Next: painting_context.h (how layers are built).
#pragma once

#include "ui/foundation/geometry.h"
#include "ui/rendering/clip.h"

#include <QPainterPath>
#include <QPicture>
#include <QTransform>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QPainter;

namespace ui {

class Layer {
 public:
  virtual ~Layer() = default;
  // Draws this layer with the painter's current state as its parent space.
  virtual void composite(QPainter& painter) const = 0;
  // Where compositing draws, in the parent space; nullopt when nowhere.
  // Damage is built from it: content may reach past its box (shadows,
  // overflow, transforms).
  virtual std::optional<Rect> paintedBounds() const = 0;
};

using LayerRef = std::shared_ptr<Layer>;

// Recorded drawing. Compositing skips a picture whose recorded bounds miss
// the painter's clip, so a damage-clipped frame only rasterises what changed.
class PictureLayer final : public Layer {
 public:
  explicit PictureLayer(QPicture picture);
  void composite(QPainter& painter) const override;
  std::optional<Rect> paintedBounds() const override;
  const QPicture& picture() const { return picture_; }

 private:
  QPicture picture_;
  QRectF recorded_;  // what the recording covers
  QRectF bounds_;    // recorded bounds, grown for antialiasing
};

class ContainerLayer : public Layer {
 public:
  void append(LayerRef child) { children_.push_back(std::move(child)); }
  void removeAllChildren() { children_.clear(); }
  const std::vector<LayerRef>& children() const { return children_; }
  void composite(QPainter& painter) const override { compositeChildren(painter); }
  std::optional<Rect> paintedBounds() const override { return childrenBounds(); }
  // Where the children draw, in this layer's own space.
  std::optional<Rect> childrenBounds() const;

 protected:
  void compositeChildren(QPainter& painter) const;

 private:
  std::vector<LayerRef> children_;
};

// A repaint boundary's layer: its content is re-recorded only when the
// boundary repaints; its parent re-appends it with a new offset.
class OffsetLayer final : public ContainerLayer {
 public:
  Offset offset;
  void composite(QPainter& painter) const override;
  std::optional<Rect> paintedBounds() const override;
};

class TransformLayer final : public ContainerLayer {
 public:
  explicit TransformLayer(QTransform t) : transform_(t) {}
  void composite(QPainter& painter) const override;
  std::optional<Rect> paintedBounds() const override;

 private:
  QTransform transform_;
};

class ClipLayer final : public ContainerLayer {
 public:
  ClipLayer(QPainterPath path, Clip behavior) : path_(std::move(path)), behavior_(behavior) {}
  void composite(QPainter& painter) const override;
  std::optional<Rect> paintedBounds() const override;

 private:
  QPainterPath path_;
  Clip behavior_;
};

// Children composited through an offscreen image drawn back with an alpha.
class OpacityLayer final : public ContainerLayer {
 public:
  OpacityLayer(int alpha, Rect bounds) : alpha_(alpha), bounds_(bounds) {}
  void composite(QPainter& painter) const override;
  std::optional<Rect> paintedBounds() const override;

 private:
  int alpha_;
  Rect bounds_;
};

// Children handed to an effect (blend mode, colour filter, shader mask,
// backdrop filter...) that draws them however it needs.
class EffectLayer final : public ContainerLayer {
 public:
  using Effect =
      std::function<void(QPainter&, const QRectF& bounds, const std::function<void(QPainter&)>& paintChildren)>;
  EffectLayer(Effect effect, Rect bounds) : effect_(std::move(effect)), bounds_(bounds) {}
  void composite(QPainter& painter) const override;
  std::optional<Rect> paintedBounds() const override;

 private:
  Effect effect_;
  Rect bounds_;
};

// Renders `paint` into an offscreen image covering `bounds` (local coords of
// `painter`) at the painter's device resolution, then draws it back through
// `drawBack` (given the image and its device-space origin). Nothing is drawn
// when the bounds fall outside the device.
void compositeOffscreen(QPainter& painter, const QRectF& bounds, const std::function<void(QPainter&)>& paint,
                        const std::function<void(QPainter&, const QImage&, QPoint deviceOrigin)>& drawBack);

}  // namespace ui
