// Paints one image (a frame of a decoded image, an SVG picture rendered at
// its size, or raw pixels) into its box: sized from the image and the given
// width/height, fitted, aligned, repeated, tinted with a colour and blend
// mode, faded by an opacity and clipped to rounded corners.
// Next: ui/widgets/images/image.h.
#pragma once

#include "ui/foundation/alignment.h"
#include "ui/foundation/border_radius.h"
#include "ui/foundation/color.h"
#include "ui/painting/decoration_image.h"
#include "ui/rendering/render_box.h"

#include <QImage>

namespace ui {

struct ImagePaintSettings {
  std::optional<double> width = {};
  std::optional<double> height = {};
  double scale = 1.0;  // image pixels per logical pixel
  std::optional<BoxFit> fit = {};
  AlignmentGeometry alignment = Alignment::center();
  ImageRepeat repeat = ImageRepeat::noRepeat;
  std::optional<Color> color = {};
  BlendMode colorBlendMode = BlendMode::srcIn;
  double opacity = 1.0;
  FilterQuality filterQuality = FilterQuality::medium;
  bool isAntiAlias = false;
  bool matchTextDirection = false;
  bool invertColors = false;
  std::optional<BorderRadius> borderRadius = {};
  TextDirection textDirection = TextDirection::ltr;
  friend bool operator==(const ImagePaintSettings&, const ImagePaintSettings&) = default;
};

class RenderImage final : public RenderBox {
 public:
  explicit RenderImage(QImage image = {}, ImagePaintSettings settings = {});
  void setImage(QImage image);
  void setSettings(const ImagePaintSettings& settings);
  const QImage& image() const { return image_; }
  const ImagePaintSettings& settings() const { return settings_; }
  void paint(PaintingContext& context, Offset offset) override;

 protected:
  void performLayout() override;
  double computeMinIntrinsicWidth(double height) override {
    return sizeFor(BoxConstraints::tightForFinite(kInfinity, height)).width;
  }
  double computeMaxIntrinsicWidth(double height) override {
    return sizeFor(BoxConstraints::tightForFinite(kInfinity, height)).width;
  }
  double computeMinIntrinsicHeight(double width) override {
    return sizeFor(BoxConstraints::tightForFinite(width)).height;
  }
  double computeMaxIntrinsicHeight(double width) override {
    return sizeFor(BoxConstraints::tightForFinite(width)).height;
  }
  bool hitTestSelf(Offset) override { return true; }

 private:
  Size sizeFor(const BoxConstraints& constraints) const;
  QImage image_;
  ImagePaintSettings settings_;
};

}  // namespace ui
