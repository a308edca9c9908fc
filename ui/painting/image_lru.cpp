/*
 * Keeps images in a mutex-guarded list ordered by recency: find scans linearly and moves a hit to
 * the front, insert pushes to the front and evicts from the back.
 */
#include "ui/painting/image_lru.h"

namespace ui {

QImage ImageLru::find(const QByteArray& key) {
  std::lock_guard lock(mutex_);
  for (auto it = entries_.begin(); it != entries_.end(); ++it) {
    if (it->key != key) continue;
    entries_.splice(entries_.begin(), entries_, it);
    return entries_.front().image;
  }
  return {};
}

void ImageLru::insert(const QByteArray& key, const QImage& image) {
  std::lock_guard lock(mutex_);
  // A key already present is not replaced; the new entry sits in front of it, so find returns the
  // newer one.
  entries_.push_front({key, image});
  bytes_ += image.sizeInBytes();
  // The size guard keeps the newest entry even when it alone exceeds the byte budget.
  while (entries_.size() > maxEntries_ || (bytes_ > maxBytes_ && entries_.size() > 1)) {
    bytes_ -= entries_.back().image.sizeInBytes();
    entries_.pop_back();
  }
}

void ImageLru::clear() {
  std::lock_guard lock(mutex_);
  entries_.clear();
  bytes_ = 0;
}

}  // namespace ui
