// PageMedia: an invisible widget that measures the window it is built in
// and, after each frame it was built for, reports to the session what
// differs from what the session holds: platform brightness, the media map
// (insets, pixel ratio, orientation, clock format) and the size. Once the
// session is registered, sizes are debounced (100 ms, the last one wins).
// Read next: tundel/backend/tundel_backend.h (updatePageSize, updateMedia).
#pragma once

#include "tundel/models/control.h"
#include "tundel/protocol/page_media.h"
#include "ui/framework/state.h"
#include "ui/widgets/scopes/media_query.h"

#include <chrono>

namespace tundel {

class PageMedia final : public ui::StatefulWidget {
 public:
  static constexpr std::chrono::milliseconds kResizeDebounce{100};
  struct Props {
    // The page reported for; the session's page when null.
    ControlRef page = {};
    ui::Key key = {};
  };
  explicit PageMedia(Props p) : ui::StatefulWidget(p.key), props(std::move(p)) {}
  std::unique_ptr<ui::StateBase> createState() const override;
  const Props props;
};

// The media map the backend gets for `media`.
PageMediaData pageMediaDataOf(const ui::MediaQueryData& media);

}  // namespace tundel
