/*
 * Wraps a librsvg handle. parse creates it from bytes, the constructor reads the document's
 * intrinsic size, and render rasterises through a cairo surface writing straight into a QImage,
 * then draws that image onto the target. The raster is reused while the pixel size asked stays the
 * same.
 */
#include "ui/images/svg_document.h"

#include <QPaintDevice>
#include <QPainter>

#include <cairo.h>
#include <librsvg/rsvg.h>

#include <algorithm>
#include <cmath>

namespace ui {

namespace {

// A raster side is never larger than this, whatever the scale asked.
constexpr int kMaxRasterSide = 8192;

}  // namespace

// Holds the librsvg handle's reference and releases it when destroyed.
struct SvgDocument::Handle {
  RsvgHandle* rsvg = nullptr;
  ~Handle() {
    if (rsvg) g_object_unref(rsvg);
  }
};

SvgDocument::SvgDocument(std::unique_ptr<Handle> handle) : handle_(std::move(handle)) {
  double width = 0, height = 0;
  if (rsvg_handle_get_intrinsic_size_in_pixels(handle_->rsvg, &width, &height) && width > 0 && height > 0) {
    size_ = QSizeF(width, height);
    return;
  }
  // Without a usable pixel size, falls back to the view box. If neither exists, size_ stays empty
  // and render draws nothing.
  gboolean hasViewBox = false;
  RsvgRectangle viewBox{};
  rsvg_handle_get_intrinsic_dimensions(handle_->rsvg, nullptr, nullptr, nullptr, nullptr, &hasViewBox, &viewBox);
  if (hasViewBox && viewBox.width > 0 && viewBox.height > 0) size_ = QSizeF(viewBox.width, viewBox.height);
}

SvgDocument::~SvgDocument() = default;

std::shared_ptr<SvgDocument> SvgDocument::parse(const QByteArray& bytes) {
  if (bytes.isEmpty()) return nullptr;
  GError* error = nullptr;
  RsvgHandle* rsvg = rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(bytes.constData()),
                                               gsize(bytes.size()), &error);
  // The error detail is dropped; only whether a handle came back matters.
  if (error) g_error_free(error);
  if (!rsvg) return nullptr;
  auto handle = std::make_unique<Handle>();
  handle->rsvg = rsvg;
  return std::shared_ptr<SvgDocument>(new SvgDocument(std::move(handle)));
}

void SvgDocument::render(QPainter& painter, const QRectF& target) const {
  if (size_.isEmpty() || target.isEmpty()) return;
  // Device pixels per logical pixel: the painter's scale, at least the
  // device's pixel ratio.
  const QTransform t = painter.deviceTransform();
  // The longer of the transform's two axis lengths is taken as the scale, so rotation does not
  // shrink it. A 100x50 target at scale 2 becomes a 200x100 raster.
  double scale = std::max(std::hypot(t.m11(), t.m12()), std::hypot(t.m21(), t.m22()));
  if (painter.device()) scale = std::max(scale, painter.device()->devicePixelRatioF());
  const int width = std::clamp(int(std::ceil(target.width() * scale)), 1, kMaxRasterSide);
  const int height = std::clamp(int(std::ceil(target.height() * scale)), 1, kMaxRasterSide);

  if (raster_.width() != width || raster_.height() != height) {
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    // Cairo's ARGB32 is Qt's premultiplied ARGB32 in memory.
    cairo_surface_t* surface = cairo_image_surface_create_for_data(image.bits(), CAIRO_FORMAT_ARGB32, width, height,
                                                                   int(image.bytesPerLine()));
    cairo_t* cr = cairo_create(surface);
    // Stretches the document's own size onto the raster: 50x25 onto 200x100 scales by 4 on both
    // axes.
    cairo_scale(cr, width / size_.width(), height / size_.height());
    const RsvgRectangle viewport{0, 0, size_.width(), size_.height()};
    GError* error = nullptr;
    rsvg_handle_render_document(handle_->rsvg, cr, &viewport, &error);
    if (error) g_error_free(error);
    cairo_destroy(cr);
    cairo_surface_flush(surface);
    cairo_surface_destroy(surface);
    raster_ = std::move(image);
  }
  painter.save();
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  painter.drawImage(target, raster_);
  painter.restore();
}

}  // namespace ui
