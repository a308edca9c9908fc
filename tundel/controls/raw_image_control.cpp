// Frames are applied one after another on the UI thread in arrival order, so
// the application chain is the order of the channel's frames.
#include "tundel/controls/raw_image_control.h"

#include "tundel/backend/tundel_backend.h"
#include "tundel/controls/layout_control.h"
#include "tundel/utils/numbers.h"
#include "tundel/utils/painting_enums.h"
#include "ui/foundation/debug_print.h"
#include "ui/framework/view_services.h"
#include "ui/images/image_decoder.h"
#include "ui/animation/ticker.h"
#include "ui/scheduler/frame_scheduler.h"
#include "ui/widgets/images/raw_image.h"

#include <QtEndian>

#include <cstdio>

namespace tundel {

namespace {

// A frame's first byte selects the action and the rest is its payload; any other value is logged
// and ignored.
constexpr char kEncodedImage = 0x01;
constexpr char kClear = 0x03;
constexpr char kRawPixels = 0x04;

std::string hexByte(uint8_t byte) {
  char text[3];
  std::snprintf(text, sizeof text, "%02x", byte);
  return text;
}

}  // namespace

ui::WidgetRef RawImageControl::buildControl(ui::BuildContext&) const {
  ui::debugPrint([&] { return "RawImage build: " + std::to_string(control()->id()); });
  return ui::make<LayoutControl>({.control = control(), .child = std::make_shared<const RawImageView>(control())});
}

std::unique_ptr<ui::StateBase> RawImageView::createState() const { return std::make_unique<RawImageViewState>(); }

void RawImageViewState::didChangeDependencies() {
  // The channel is opened once; later dependency changes keep it. With no backend or no channel,
  // nothing listens and the picture stays empty.
  if (channel_) return;
  TundelBackend* backend = TundelBackend::of(context());
  if (!backend) return;
  channel_ = backend->openDataChannel();
  if (!channel_) return;
  std::weak_ptr<bool> alive = alive_;
  // The weak flag keeps frames that arrive after dispose away from this state.
  listener_ = channel_->listen([this, alive](const QByteArray& frame) {
    if (alive.lock()) onFrame(frame);
  });
  visibility_ = std::make_unique<FrameStreamVisibility>([this] {
    // Shown without a further acknowledgement: it was acknowledged on arrival.
    if (!kept_) return;
    // Moved out and reset before applying, so `kept_` is empty again whatever apply does.
    const QByteArray frame = std::move(*kept_);
    kept_.reset();
    apply(frame);
  });
  // Tells the control which channel carries the frames, by name and id.
  widget().control->triggerEvent("data_channel_open",
                                 ValueMap{{"channel_name", "frames"}, {"channel_id", int64_t(channel_->id())}});
}

void RawImageViewState::onFrame(const QByteArray& frame) {
  // An empty frame has no opcode byte; it is dropped and not acknowledged.
  if (frame.isEmpty()) return;
  if (!visibility_->visible()) {
    // Not decoded while hidden: only the latest frame matters.
    kept_ = frame;
    // Acknowledged at once so the sender keeps going while hidden; a later frame simply overwrites
    // `kept_`.
    acknowledge();
    return;
  }
  apply(frame);
  // Acknowledged after applying, failed decodes included, so the sender gets one acknowledgement
  // for each non-empty frame.
  acknowledge();
}

void RawImageViewState::apply(const QByteArray& frame) {
  const uint8_t opcode = uint8_t(frame[0]);
  const QByteArray payload = frame.mid(1);
  switch (char(opcode)) {
    case kEncodedImage: {
      if (payload.isEmpty()) {
        ui::debugPrint("RawImage: skipping empty image bytes");
        return;
      }
      // Only the first frame of the decoded image is shown.
      const ui::DecodeResult decoded = ui::decodeImage(payload, {}, {}, 1);
      if (!decoded.image) {
        ui::debugPrint("RawImage: decode failed (" + std::to_string(payload.size()) + " bytes): " + decoded.error);
        return;
      }
      show(decoded.image->first());
      return;
    }
    case kClear:
      show(QImage());
      return;
    case kRawPixels: {
      // Payload layout: width and height as little-endian 32-bit values, then RGBA bytes; e.g. a
      // 2×3 frame is 8 + 24 bytes. Anything under 8 bytes is dropped without a log.
      if (payload.size() < 8) return;
      const quint32 width = qFromLittleEndian<quint32>(payload.constData());
      const quint32 height = qFromLittleEndian<quint32>(payload.constData() + 4);
      const QByteArray pixels = payload.mid(8);
      // A zero width or height yields an empty result and so takes the logging branch.
      const ui::DecodeResult decoded =
          width && height ? ui::imageFromRgba(width, height, pixels) : ui::DecodeResult{};
      if (!decoded.image) {
        ui::debugPrint("RawImage: bad raw frame " + std::to_string(pixels.size()) + " != " + std::to_string(width) +
                       "*" + std::to_string(height) + "*4");
        return;
      }
      show(decoded.image->first());
      return;
    }
    default:
      ui::debugPrint("RawImage: unknown data-channel opcode 0x" + hexByte(opcode));
  }
}

void RawImageViewState::show(QImage image) {
  // Frames applied after unmount are dropped.
  if (!mounted()) return;
  setState([&] {
    // An earlier replaced picture not yet released goes now.
    FrameStreamVisibility::disposeReplaced(replaced_);
    replaced_ = std::move(picture_);
    picture_ = std::move(image);
  });
  std::weak_ptr<bool> alive = alive_;
  // Releases the replaced picture once the new one has been drawn; the flag keeps this from
  // running on a disposed state.
  ui::ViewServices::of(context()).tickers->scheduler().addPostFrameCallback([this, alive](ui::Duration) {
    if (alive.lock()) FrameStreamVisibility::disposeReplaced(replaced_);
  });
}

void RawImageViewState::acknowledge() {
  // A single 0xFF byte is the acknowledgement.
  if (channel_) channel_->send(QByteArray(1, char(0xFF)));
}

// E.g. two 32-bit 100×100 images (40000 bytes each) plus a 5000-byte kept frame give 85000.
qsizetype RawImageViewState::heldBytes() const {
  return picture_.sizeInBytes() + replaced_.sizeInBytes() + (kept_ ? kept_->size() : 0);
}

void RawImageViewState::dispose() {
  // The flag goes first, so queued post-frame callbacks do nothing; then the listener is cancelled
  // and the channel closed.
  alive_.reset();
  if (channel_) {
    channel_->cancel(listener_);
    channel_->close();
  }
  visibility_.reset();
  picture_ = QImage();
  replaced_ = QImage();
  kept_.reset();
}

ui::WidgetRef RawImageViewState::build(ui::BuildContext&) {
  const Control& c = *widget().control;
  // The scale defaults to 1.0, and the filter quality to low when it is missing or does not parse.
  return ui::make<ui::RawImage>({
      .image = picture_,
      .settings = {.scale = parseDouble(rawProperty(c, "scale"), 1.0),
                   .fit = parseBoxFit(rawProperty(c, "fit")),
                   .filterQuality = parseFilterQuality(rawProperty(c, "filter_quality"), ui::FilterQuality::low)
                                        .value_or(ui::FilterQuality::low)},
  });
}

}  // namespace tundel
