// The ink of one material surface: the splashes and highlights that ink
// wells below it have started, painted by the surface between its colour and
// its content. Ink wells find it through InkSurfaceScope and hold it weakly,
// since a surface may go before the ink wells under it are disposed.
#pragma once

#include "ui/foundation/geometry.h"

#include <QTransform>

#include <functional>
#include <memory>
#include <vector>

class QPainter;

namespace ui {
class RenderBox;
}

namespace ui::material {

class InkController;

// One piece of ink, drawn in the coordinates of the box that started it
// (its reference box), which may sit anywhere below the surface.
class InkFeature {
 public:
  // `referenceBox` is asked for the box at paint time, so that a rebuilt
  // subtree is followed; it may answer null while the box is gone.
  InkFeature(std::weak_ptr<InkController> controller, std::function<RenderBox*()> referenceBox);
  virtual ~InkFeature();
  InkFeature(const InkFeature&) = delete;
  InkFeature& operator=(const InkFeature&) = delete;

  // Paints on the surface's painter, given the map from the reference box
  // to the surface's coordinates.
  virtual void paintFeature(QPainter& painter, const QTransform& referenceToSurface) = 0;
  RenderBox* referenceBox() const { return referenceBox_ ? referenceBox_() : nullptr; }

 protected:
  // Asks the surface to repaint (each animation frame of the feature).
  void requestRepaint() const;

 private:
  std::weak_ptr<InkController> controller_;
  std::function<RenderBox*()> referenceBox_;
};

class InkController {
 public:
  InkController() = default;

  void add(InkFeature* feature);
  void remove(InkFeature* feature);
  const std::vector<InkFeature*>& features() const { return features_; }
  RenderBox* surface() const { return surface_; }
  void attachSurface(RenderBox* surface) { surface_ = surface; }
  // The surface is going; features outlive it harmlessly.
  void detachSurface(const RenderBox* surface) {
    if (surface_ == surface) surface_ = nullptr;
  }
  void markNeedsPaint() const;
  // Paints every feature onto the surface's painter at `surfaceOffset`.
  void paintFeatures(QPainter& painter, Offset surfaceOffset) const;

 private:
  RenderBox* surface_ = nullptr;
  std::vector<InkFeature*> features_;
};

}  // namespace ui::material
