// SvgDocument: one parsed SVG document, drawn by librsvg (full SVG 1.1 with
// CSS, masks, filters and gradients; Qt SVG draws only SVG Tiny 1.2 and gets
// masks and filters of real-world files wrong). Drawing rasterises at the
// painter's resolution and keeps the last raster for repaints at the same
// size. Next: svg_document_cache.h, ui/rendering/render_svg.h.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QRectF>
#include <QSizeF>

#include <memory>

class QPainter;

namespace ui {

class SvgDocument {
 public:
  // Null when the bytes are no SVG document librsvg can read.
  static std::shared_ptr<SvgDocument> parse(const QByteArray& bytes);
  ~SvgDocument();
  SvgDocument(const SvgDocument&) = delete;
  SvgDocument& operator=(const SvgDocument&) = delete;

  // The document's own size in pixels: its width and height, else its view
  // box; empty when it has neither.
  QSizeF defaultSize() const { return size_; }
  // Draws the whole document stretched onto `target`.
  void render(QPainter& painter, const QRectF& target) const;

 private:
  struct Handle;
  explicit SvgDocument(std::unique_ptr<Handle> handle);
  std::unique_ptr<Handle> handle_;
  QSizeF size_;
  mutable QImage raster_;  // the last drawing, at its pixel size
};

}  // namespace ui
