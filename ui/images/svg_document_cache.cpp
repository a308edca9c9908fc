/*
 * Keeps parsed documents in a least-recently-used list with a key-to-iterator map. Hits move to
 * the front, and inserts evict from the back once kMaxDocuments are held.
 */
#include "ui/images/svg_document_cache.h"

#include "ui/images/image_cache.h"
#include "ui/images/image_source.h"

#include "ui/images/svg_document.h"

namespace ui {

SvgDocumentCache& SvgDocumentCache::instance() {
  static SvgDocumentCache cache;
  return cache;
}

std::shared_ptr<SvgDocument> SvgDocumentCache::parse(const QByteArray& bytes) { return SvgDocument::parse(bytes); }

void SvgDocumentCache::load(const ImageSource& source, Callback done) {
  const std::string key = source.key();
  if (auto it = index_.find(key); it != index_.end()) {
    // splice moves the hit to the front without invalidating the stored iterator, then calls done
    // right away.
    lru_.splice(lru_.begin(), lru_, it->second);
    done(it->second->second, {});
    return;
  }
  loadSourceBytes(source, [this, key, done = std::move(done)](QByteArray bytes, std::string error) {
    if (!error.empty()) {
      done(nullptr, std::move(error));
      return;
    }
    auto doc = parse(bytes);
    // Neither load errors nor parse failures are cached, so the next load tries again.
    if (!doc) {
      done(nullptr, "not a valid SVG document");
      return;
    }
    insert(key, doc);
    done(std::move(doc), {});
  });
}

void SvgDocumentCache::insert(const std::string& key, std::shared_ptr<SvgDocument> document) {
  // Replaces an entry already under the key, for example when two loads of one source both finish.
  if (auto it = index_.find(key); it != index_.end()) {
    lru_.erase(it->second);
    index_.erase(it);
  }
  if (lru_.size() >= kMaxDocuments) {
    index_.erase(lru_.back().first);
    lru_.pop_back();
  }
  lru_.emplace_front(key, std::move(document));
  index_[key] = lru_.begin();
}

void SvgDocumentCache::clear() {
  lru_.clear();
  index_.clear();
}

}  // namespace ui
