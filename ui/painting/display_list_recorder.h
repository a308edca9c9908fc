// The paint device painting records into: a QPainter begun on it turns every
// call into a DisplayList command. It carries the pixel ratio of the view it
// records for, so that offscreen work done while recording (blurs, rasterised
// gradients, layers) is made at the target's pixels (see pixel_space.h).
#pragma once

#include "ui/painting/display_list.h"

#include <QPaintDevice>

#include <memory>

class QGlyphRun;

namespace ui {

class DisplayListEngine;

class DisplayListRecorder final : public QPaintDevice {
 public:
  explicit DisplayListRecorder(double pixelRatio = 1.0);
  ~DisplayListRecorder() override;

  // The device type painting code can test for.
  static constexpr int kDeviceType = 0x0D15;
  int devType() const override { return kDeviceType; }
  QPaintEngine* paintEngine() const override;

  double pixelRatio() const { return pixelRatio_; }
  // The commands recorded since the last take (end the painter first).
  DisplayListRef take();

  // The recorder `painter` draws into, or null.
  static DisplayListRecorder* of(const QPainter& painter);

 protected:
  int metric(PaintDeviceMetric metric) const override;

 private:
  friend void drawGlyphRun(QPainter& painter, QPointF position, const QGlyphRun& run);
  std::unique_ptr<DisplayListEngine> engine_;
  double pixelRatio_;
};

// Draws shaped glyphs with the painter's pen. A recording keeps the glyphs
// themselves (Qt would hand a recording device outlines instead).
void drawGlyphRun(QPainter& painter, QPointF position, const QGlyphRun& run);

}  // namespace ui
