/*
 * Keeps the list of ink features on one surface and paints them there. A feature adds itself to
 * its controller when constructed and removes itself when destroyed, while the controller is still
 * alive; each change asks the surface to repaint. The controller holds only raw pointers. At paint
 * time, each feature is drawn through a transform from its reference box to the surface.
 */
#include "ui/material/ink/ink_controller.h"

#include "ui/foundation/matrix4.h"
#include "ui/rendering/render_box.h"

#include <QPainter>

#include <algorithm>

namespace ui::material {

InkFeature::InkFeature(std::weak_ptr<InkController> controller, std::function<RenderBox*()> referenceBox)
    : controller_(std::move(controller)), referenceBox_(std::move(referenceBox)) {
  // If the controller is already gone, the feature is never registered and never painted.
  if (auto c = controller_.lock()) c->add(this);
}

InkFeature::~InkFeature() {
  if (auto c = controller_.lock()) c->remove(this);
}

void InkFeature::requestRepaint() const {
  if (auto c = controller_.lock()) c->markNeedsPaint();
}

void InkController::add(InkFeature* feature) {
  features_.push_back(feature);
  markNeedsPaint();
}

void InkController::remove(InkFeature* feature) {
  features_.erase(std::remove(features_.begin(), features_.end(), feature), features_.end());
  markNeedsPaint();
}

void InkController::markNeedsPaint() const {
  if (surface_) surface_->markNeedsPaint();
}

void InkController::paintFeatures(QPainter& painter, Offset surfaceOffset) const {
  if (!surface_ || features_.empty()) return;
  painter.save();
  // Ink never leaves its surface.
  painter.setClipRect(Rect::fromOffsetSize(surfaceOffset, surface_->size()).toQRectF(), Qt::IntersectClip);
  for (InkFeature* feature : features_) {
    RenderBox* box = feature->referenceBox();
    // Features whose box is gone or detached are skipped this frame but stay registered.
    if (!box || !box->attached()) continue;
    // In Qt's convention the left factor applies first: the box-to-surface map, then the surface's
    // paint offset.
    const QTransform toSurface = box->getTransformTo(surface_).toQTransform() *
                                 QTransform::fromTranslate(surfaceOffset.dx, surfaceOffset.dy);
    // Each feature's transform and clip changes are undone before the next feature paints.
    painter.save();
    feature->paintFeature(painter, toSurface);
    painter.restore();
  }
  painter.restore();
}

}  // namespace ui::material
