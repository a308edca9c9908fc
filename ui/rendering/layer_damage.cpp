#include "ui/rendering/layer_damage.h"

#include <algorithm>

namespace ui {

LayerChildren::LayerChildren(const ContainerLayer& layer) {
  entries_.reserve(layer.children().size());
  for (const LayerRef& child : layer.children()) {
    Entry entry{.layer = child, .bounds = child->paintedBounds(), .offset = {}};
    // Only a boundary's layer outlives a recording of its parent; every
    // other layer (pictures, clips, reused transforms) is drawn anew.
    if (const auto* kept = dynamic_cast<const OffsetLayer*>(child.get())) {
      entry.offset = kept->offset;
      entry.version = kept->version;
      entry.retained = true;
    }
    entries_.push_back(std::move(entry));
  }
}

bool LayerChildren::Entry::sameAs(const Entry& other, const std::unordered_set<const Layer*>& counted) const {
  if (!retained || !other.retained || layer != other.layer || offset != other.offset) return false;
  // A counted layer's own damage covers whatever moved inside it, its bounds too.
  return counted.contains(layer.get()) || (version == other.version && bounds == other.bounds);
}

std::optional<Rect> LayerChildren::changedBounds(const LayerChildren& before, const LayerChildren& after,
                                                 const std::unordered_set<const Layer*>& counted) {
  std::optional<Rect> out;
  const auto add = [&](const std::optional<Rect>& b) {
    if (b) out = out ? out->expandToInclude(*b) : *b;
  };
  // Children are compared in paint order: a retained child that moved in
  // that order may now cover or be covered by another, so it counts as changed.
  const size_t n = std::max(before.entries_.size(), after.entries_.size());
  for (size_t i = 0; i < n; ++i) {
    const Entry* old = i < before.entries_.size() ? &before.entries_[i] : nullptr;
    const Entry* now = i < after.entries_.size() ? &after.entries_[i] : nullptr;
    if (old && now && old->sameAs(*now, counted)) continue;
    if (old) add(old->bounds);
    if (now) add(now->bounds);
  }
  return out;
}

}  // namespace ui
