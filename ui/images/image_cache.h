// Image loading and caching: an ImageStream is one load of one source at one
// decode size (loading, then ready with frames or failed with an error);
// widgets listen to it. The process-wide ImageCache hands out streams by
// source key, least recently used ones go beyond its budget, failed ones are
// dropped so that the next request retries. Next: ui/widgets/images/image.h.
#pragma once

#include "ui/foundation/change_notifier.h"
#include "ui/images/forward.h"
#include "ui/images/image_decoder.h"

#include <functional>
#include <list>
#include <memory>
#include <unordered_map>

namespace ui {

class ImageStream : public ChangeNotifier {
 public:
  enum class Status { loading, ready, failed };
  Status status() const { return status_; }
  bool isDone() const { return status_ != Status::loading; }
  // Set once ready.
  const std::shared_ptr<const DecodedImage>& image() const { return image_; }
  // Set once failed.
  const std::string& error() const { return error_; }
  // Whether the image was there already when the stream was handed out.
  bool completedSynchronously() const { return synchronous_; }

  // For loaders: complete the stream once (later calls are ignored).
  void setImage(std::shared_ptr<const DecodedImage> image);
  void setError(std::string error);

 private:
  friend class ImageCache;
  Status status_ = Status::loading;
  std::shared_ptr<const DecodedImage> image_;
  std::string error_;
  bool synchronous_ = false;
};

// Reads the bytes of `source`: memory and files before returning, URLs
// through Qt's network stack (HTTP errors are errors). `done(bytes, error)`
// runs exactly once, with an empty error on success.
using BytesCallback = std::function<void(QByteArray bytes, std::string error)>;
void loadSourceBytes(const ImageSource& source, BytesCallback done);

class ImageCache {
 public:
  static ImageCache& instance();

  // The stream for `source` decoded at the cache size; a cached stream when
  // there is one, otherwise a new load (an empty source fails at once).
  std::shared_ptr<ImageStream> resolve(const ImageSource& source, std::optional<int> cacheWidth = {},
                                       std::optional<int> cacheHeight = {});

  // Budget: at most this many images and this many decoded bytes.
  void setMaximumSize(size_t count) {
    maxCount_ = count;
    trim();
  }
  void setMaximumBytes(qsizetype bytes) {
    maxBytes_ = bytes;
    trim();
  }
  size_t count() const { return entries_.size(); }
  qsizetype bytes() const { return bytes_; }
  void clear();

 private:
  struct Entry {
    std::string key;
    std::shared_ptr<ImageStream> stream;
    qsizetype bytes = 0;
  };
  void completed(const std::string& key, ImageStream& stream);
  void trim();

  std::list<Entry> lru_;  // newest first
  std::unordered_map<std::string, std::list<Entry>::iterator> entries_;
  size_t maxCount_ = 1000;
  qsizetype maxBytes_ = qsizetype(100) << 20;
  qsizetype bytes_ = 0;
};

}  // namespace ui
