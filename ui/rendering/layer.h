// The retained layer tree that painting produces and compositing replays.
// Each repaint boundary owns an OffsetLayer; painting between boundaries is
// recorded into PictureLayers (display lists); clips, transforms and effects
// that span boundaries become container layers. Compositing walks the tree
// into a QPainter on the real target, so offscreen effects are rasterised at
// device resolution. Next: painting_context.h (how layers are built).
#pragma once

#include "ui/foundation/geometry.h"
#include "ui/painting/display_list.h"
#include "ui/rendering/clip.h"

#include <QImage>
#include <QPainterPath>
#include <QTransform>

#include <cstdint>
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
  // Mixes into `seed` everything that decides what this layer draws (its
  // properties and its children's): equal seeds mean equal pixels, so that
  // offscreen images can be kept.
  virtual void hashContent(size_t& seed) const = 0;
};

using LayerRef = std::shared_ptr<Layer>;

// Recorded drawing. Compositing skips a picture whose recorded bounds miss
// the painter's clip, so a damage-clipped frame only rasterises what changed.
class PictureLayer final : public Layer {
 public:
  explicit PictureLayer(DisplayListRef list);
  void composite(QPainter& painter) const override;
  std::optional<Rect> paintedBounds() const override;
  void hashContent(size_t& seed) const override;
  const DisplayList& displayList() const { return *list_; }

 private:
  DisplayListRef list_;
  QRectF bounds_;  // recorded bounds, grown for antialiasing
};

class ContainerLayer : public Layer {
 public:
  void append(LayerRef child) { children_.push_back(std::move(child)); }
  void removeAllChildren() { children_.clear(); }
  const std::vector<LayerRef>& children() const { return children_; }
  // Moves the children from `index` on, in order, to the end of `to`.
  void moveChildrenFrom(size_t index, ContainerLayer& to);
  void composite(QPainter& painter) const override { compositeChildren(painter); }
  std::optional<Rect> paintedBounds() const override { return childrenBounds(); }
  void hashContent(size_t& seed) const override;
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
  // Counts the recordings of this layer's content: damage tracking tells a
  // retained child from one recorded again in place.
  uint64_t version = 0;
  void composite(QPainter& painter) const override;
  std::optional<Rect> paintedBounds() const override;
  void hashContent(size_t& seed) const override;
};

class TransformLayer final : public ContainerLayer {
 public:
  explicit TransformLayer(QTransform t) : transform_(t) {}
  void composite(QPainter& painter) const override;
  std::optional<Rect> paintedBounds() const override;
  void hashContent(size_t& seed) const override;
  const QTransform& transform() const { return transform_; }
  void setTransform(const QTransform& t) { transform_ = t; }

 private:
  QTransform transform_;
};

class ClipLayer final : public ContainerLayer {
 public:
  ClipLayer(QPainterPath path, Clip behavior) : path_(std::move(path)), behavior_(behavior) {}
  void composite(QPainter& painter) const override;
  std::optional<Rect> paintedBounds() const override;
  void hashContent(size_t& seed) const override;

 private:
  QPainterPath path_;
  Clip behavior_;
};

// Children composited through an offscreen image drawn back with an alpha.
// The image is kept while the children and the target's transform stay the
// same, so that a change of alpha alone rasterises nothing.
class OpacityLayer final : public ContainerLayer {
 public:
  OpacityLayer(int alpha, Rect bounds) : alpha_(alpha), bounds_(bounds) {}
  void composite(QPainter& painter) const override;
  std::optional<Rect> paintedBounds() const override;
  void hashContent(size_t& seed) const override;
  int alpha() const { return alpha_; }
  void setAlpha(int alpha) { alpha_ = alpha; }
  void setBounds(Rect bounds) { bounds_ = bounds; }

 private:
  int alpha_;
  Rect bounds_;
  // The children rasterised in device pixels at `cachedOrigin_`.
  mutable QImage cached_;
  mutable QPoint cachedOrigin_;
  mutable QTransform cachedTransform_;
  mutable size_t cachedContent_ = 0;
};

// Children handed to an effect (blend mode, colour filter, shader mask,
// backdrop filter...) that draws them however it needs.
class EffectLayer final : public ContainerLayer {
 public:
  using Effect =
      std::function<void(QPainter&, const QRectF& bounds, const std::function<void(QPainter&)>& paintChildren)>;
  EffectLayer(Effect effect, Rect bounds);
  void composite(QPainter& painter) const override;
  std::optional<Rect> paintedBounds() const override;
  // An effect is a function: only its identity says what it draws.
  void hashContent(size_t& seed) const override;

 private:
  Effect effect_;
  Rect bounds_;
  uint64_t serial_;
};

}  // namespace ui
