#include "ui/animation/animation.h"

namespace ui {

CurvedAnimation::CurvedAnimation(std::shared_ptr<Animation<double>> parent, CurveRef curve, CurveRef reverseCurve)
    : parent_(std::move(parent)), curve_(std::move(curve)), reverseCurve_(std::move(reverseCurve)) {
  // A parent already on its way back (a curve swapped mid-run) keeps the reverse curve.
  if (parent_->status() == AnimationStatus::reverse) direction_ = AnimationStatus::reverse;
  running_ = parent_->isAnimating();
  valueId_ = parent_->addListener([this] { notifyListeners(); });
  statusId_ = parent_->addStatusListener([this](AnimationStatus s) {
    // A run keeps the curve it started with: one turned round half way
    // would otherwise jump from one curve to the other. The reverse curve
    // lasts to the end of a reverse run, dismissed included.
    if (s == AnimationStatus::forward || s == AnimationStatus::reverse) {
      if (!running_) direction_ = s;
      running_ = true;
    } else {
      running_ = false;
      if (s == AnimationStatus::completed) direction_ = AnimationStatus::forward;
    }
    notifyStatusListeners(s);
  });
}

CurvedAnimation::~CurvedAnimation() {
  parent_->removeListener(valueId_);
  parent_->removeStatusListener(statusId_);
}

double CurvedAnimation::value() const {
  const double t = parent_->value();
  const CurveRef& curve = direction_ == AnimationStatus::reverse && reverseCurve_ ? reverseCurve_ : curve_;
  if (!curve || t <= 0 || t >= 1) return t;
  return curve->transform(t);
}

}  // namespace ui
