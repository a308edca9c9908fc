// Image: loads a source through the image cache and shows it, with a
// placeholder while it loads, an error builder when it fails, animated
// frames (GIF, WebP) played on the view's clock, and gapless switching between
// sources when asked. Next: raw_image.h, ui/images/image_cache.h.
#pragma once

#include "ui/animation/forward.h"
#include "ui/framework/forward.h"
#include "ui/framework/state.h"
#include "ui/images/image_cache.h"
#include "ui/images/image_source.h"
#include "ui/rendering/render_image.h"

#include <functional>
#include <memory>

namespace ui {

class Image final : public StatefulWidget {
 public:
  using ErrorBuilder = std::function<WidgetRef(BuildContext& context, const std::string& error)>;
  struct Props {
    ImageSource source = {};
    ImagePaintSettings settings = {};
    std::optional<int> cacheWidth = {};
    std::optional<int> cacheHeight = {};
    // Shown until the first frame (in the image's box when it has a size).
    WidgetRef placeholder = {};
    // Shown instead of the image when it cannot be loaded; without one, an
    // error mark.
    ErrorBuilder errorBuilder = {};
    // Keep showing the old image while a new source loads.
    bool gaplessPlayback = false;
    // Called once per source: the first frame (and whether it was already
    // loaded), or the error.
    std::function<void(bool synchronous)> onLoaded = {};
    std::function<void(const std::string& error)> onError = {};
    std::string semanticsLabel = {};
    bool excludeFromSemantics = false;
    Key key = {};
  };
  explicit Image(Props p) : StatefulWidget(p.key), props(std::move(p)) {}
  std::unique_ptr<StateBase> createState() const override;
  const Props props;
};

class ImageState final : public State<Image> {
 public:
  ~ImageState() override;
  void initState() override;
  void didUpdateWidget(const Image& oldWidget) override;
  void dispose() override;
  WidgetRef build(BuildContext& context) override;

  const ImageStream* stream() const { return stream_.get(); }
  int frameIndex() const { return frame_; }
  // Shows the next frame of an animation (its frame clock calls this).
  void advanceFrame();

 private:
  void subscribe();
  void unsubscribe();
  void streamChanged(bool inBuild);
  void scheduleFrame();
  void stopFrameClock();

  std::shared_ptr<ImageStream> stream_;
  ListenerId listener_ = 0;
  std::shared_ptr<const DecodedImage> shown_;  // may outlive a stream (gapless)
  int frame_ = 0;
  bool reported_ = false;
  const ViewServicesData* services_ = nullptr;
  int frameTimer_ = 0;
  std::unique_ptr<Ticker> frameTicker_;
};

}  // namespace ui
