/*
 * Fades a highlight in from construction and out after deactivate(). It calls onRemoved once the
 * fade-out has finished, so its owner can drop it. alpha_ runs from 0 to 1 over the fade duration
 * and scales the colour's opacity at paint time.
 */
#include "ui/material/ink/ink_highlight.h"

#include "ui/rendering/render_box.h"

#include <QPainter>

namespace ui::material {

InkHighlight::InkHighlight(std::weak_ptr<InkController> controller, std::function<RenderBox*()> referenceBox,
                           TickerHost& tickers, Options options)
    : InkFeature(std::move(controller), std::move(referenceBox)), options_(std::move(options)),
      alpha_(tickers, {.value = 0.0, .duration = options_.fadeDuration}) {
  alpha_.addListener([this] { requestRepaint(); });
  alpha_.addStatusListener([this](AnimationStatus status) {
    // Reaching zero counts as removal only when the highlight is not active and not already
    // reported. This makes onRemoved fire once per deactivation.
    if (status != AnimationStatus::dismissed || active_ || finished_) return;
    finished_ = true;
    if (options_.onRemoved) options_.onRemoved();
  });
  alpha_.forward();
}

void InkHighlight::activate() {
  active_ = true;
  // Reactivation clears finished_, so a highlight that had faded out paints and can be removed
  // again.
  finished_ = false;
  alpha_.forward();
}

void InkHighlight::deactivate() {
  active_ = false;
  alpha_.reverse();
}

void InkHighlight::setColor(Color color) {
  if (color == options_.color) return;
  options_.color = color;
  requestRepaint();
}

void InkHighlight::paintFeature(QPainter& painter, const QTransform& toSurface) {
  const RenderBox* box = referenceBox();
  // A finished highlight paints nothing, even while it is still registered.
  if (!box || finished_) return;
  const Color color = options_.color.scaleOpacity(alpha_.value());
  if (color.isTransparent()) return;
  painter.setTransform(toSurface, true);
  painter.setRenderHint(QPainter::Antialiasing);
  // The path is built for the reference box's size, in that box's coordinates.
  painter.fillPath(options_.shape.pathFor(box->size()), color.toQColor());
}

}  // namespace ui::material
