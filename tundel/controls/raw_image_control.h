// RawImageControl: a picture fed frame by frame over a data channel — encoded
// images or raw RGBA pixels, each acknowledged so that the sender paces
// itself; while the application is hidden only the latest frame is kept.
// Read next: tundel/widgets/frame_stream_visibility.h, tundel/transport/data_channel.h.
#pragma once

#include "tundel/controls/control_stateless_widget.h"
#include "tundel/transport/data_channel.h"
#include "tundel/widgets/frame_stream_visibility.h"
#include "ui/framework/state.h"

#include <QByteArray>
#include <QImage>

#include <memory>
#include <optional>

namespace tundel {

class RawImageControl final : public ControlStatelessWidget {
 public:
  using ControlStatelessWidget::ControlStatelessWidget;

 protected:
  ui::WidgetRef buildControl(ui::BuildContext& context) const override;
};

// The stateful part: holds the channel and the pictures.
class RawImageView final : public ui::StatefulWidget {
 public:
  explicit RawImageView(ControlRef control) : control(std::move(control)) {}
  std::unique_ptr<ui::StateBase> createState() const override;
  const ControlRef control;
};

class RawImageViewState final : public ui::State<RawImageView> {
 public:
  void didChangeDependencies() override;
  void dispose() override;
  ui::WidgetRef build(ui::BuildContext& context) override;

  const QImage& picture() const { return picture_; }
  // Bytes of every decoded picture still held (shown, replaced, kept).
  qsizetype heldBytes() const;
  FrameStreamVisibility* visibility() const { return visibility_.get(); }

 private:
  void onFrame(const QByteArray& frame);
  // Decodes and shows a frame; failures are logged and leave the picture.
  void apply(const QByteArray& frame);
  void show(QImage image);
  void acknowledge();

  std::shared_ptr<DataChannel> channel_;
  DataChannelListenerId listener_ = 0;
  std::unique_ptr<FrameStreamVisibility> visibility_;
  QImage picture_;
  // The picture just replaced, released once the next frame is drawn.
  QImage replaced_;
  // The latest frame that arrived while hidden, not yet decoded.
  std::optional<QByteArray> kept_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace tundel
