// Damage of a repainted layer: what changed between its children before and
// after a repaint. A child boundary's layer that is kept (same object, same
// offset, same recording) adds nothing, so a parent that repaints only to
// re-append its retained children damages no pixels. Used by
// PipelineOwner::flushPaint (pipeline_owner.h).
#pragma once

#include "ui/foundation/geometry.h"
#include "ui/rendering/layer.h"

#include <optional>
#include <unordered_set>
#include <vector>

namespace ui {

// The children of a container layer at one moment, with where they drew.
class LayerChildren {
 public:
  explicit LayerChildren(const ContainerLayer& layer);

  // The union of what `before` and `after` draw where they differ, in the
  // container's own space; nullopt when they draw the same. A child in
  // `counted` was recorded again this frame and has added its own damage:
  // kept in place, it adds nothing more here.
  static std::optional<Rect> changedBounds(const LayerChildren& before, const LayerChildren& after,
                                           const std::unordered_set<const Layer*>& counted = {});

 private:
  struct Entry {
    // Held, so that a new layer cannot take a dropped one's address.
    LayerRef layer;
    std::optional<Rect> bounds;
    Offset offset;
    uint64_t version = 0;
    bool retained = false;  // a boundary's layer, kept between its recordings
    bool sameAs(const Entry& other, const std::unordered_set<const Layer*>& counted) const;
  };
  std::vector<Entry> entries_;
};

}  // namespace ui
