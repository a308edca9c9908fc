// Paints an SVG document (librsvg, see svg_document.h) into its box: sized from the
// document's own size and the given width/height like an image, fitted
// (contain by default), aligned, tinted by a colour with a blend mode
// (srcIn by default) and faded. Next: ui/widgets/images/svg_picture.h.
#pragma once

#include "ui/rendering/render_image.h"

#include <memory>

#include "ui/images/svg_document.h"


namespace ui {

class RenderSvg final : public RenderBox {
 public:
  RenderSvg(std::shared_ptr<SvgDocument> document, ImagePaintSettings settings);
  void setDocument(std::shared_ptr<SvgDocument> document);
  void setSettings(const ImagePaintSettings& settings);
  void paint(PaintingContext& context, Offset offset) override;
  // The document's own size in logical pixels (empty without a document).
  Size documentSize() const;

 protected:
  void performLayout() override;
  bool hitTestSelf(Offset) override { return true; }

 private:
  void paintDocument(QPainter& painter, const Rect& box) const;
  std::shared_ptr<SvgDocument> document_;
  ImagePaintSettings settings_;
};

}  // namespace ui
