/*
 * Implements image loading and the process-wide LRU cache. resolve builds a key from the source
 * key and the decode size, then either returns the existing stream after moving it to the front of
 * the list or inserts a new stream and starts loadSourceBytes. The load callback decodes the bytes
 * and completes the stream. completed() then either drops a failed entry or records the entry's
 * decoded byte size and trims the oldest entries to fit the budget.
 */
#include "ui/images/image_cache.h"

#include "ui/foundation/debug_print.h"
#include "ui/images/image_source.h"
#include "ui/platform/http_download.h"

#include <QCoroTask>
#include <QFile>

namespace ui {

void ImageStream::setImage(std::shared_ptr<const DecodedImage> image) {
  if (status_ != Status::loading) return;
  image_ = std::move(image);
  status_ = Status::ready;
  notifyListeners();
}

void ImageStream::setError(std::string error) {
  if (status_ != Status::loading) return;
  error_ = std::move(error);
  status_ = Status::failed;
  notifyListeners();
}

namespace {

// The coroutine takes url and done by value, so both stay alive across the suspension until the
// download finishes.
QCoro::Task<> download(QUrl url, BytesCallback done) {
  DownloadResult result = co_await downloadBytes(std::move(url));
  done(std::move(result.bytes), std::move(result.error));
}

}  // namespace

void loadSourceBytes(const ImageSource& source, BytesCallback done) {
  switch (source.kind()) {
    case ImageSource::Kind::none: done({}, "no image source"); return;
    case ImageSource::Kind::memory: done(source.bytes(), {}); return;
    case ImageSource::Kind::file: {
      QFile file(source.path());
      if (!file.open(QIODevice::ReadOnly)) {
        done({}, "cannot open " + source.path().toStdString() + ": " + file.errorString().toStdString());
        return;
      }
      done(file.readAll(), {});
      return;
    }
    // Only network loads return before done runs; the other kinds call it before returning.
    case ImageSource::Kind::network: download(source.url(), std::move(done)); return;
  }
}

ImageCache& ImageCache::instance() {
  static ImageCache cache;
  return cache;
}

std::shared_ptr<ImageStream> ImageCache::resolve(const ImageSource& source, std::optional<int> cacheWidth,
                                                 std::optional<int> cacheHeight) {
  // A missing size counts as 0, so width 200 with no height gives the suffix "@200x0", and no size
  // at all shares an entry with an explicit 0x0.
  const std::string key = source.key() + "@" + std::to_string(cacheWidth.value_or(0)) + "x" +
                          std::to_string(cacheHeight.value_or(0));
  if (auto it = entries_.find(key); it != entries_.end()) {
    lru_.splice(lru_.begin(), lru_, it->second);
    return it->second->stream;
  }
  auto stream = std::make_shared<ImageStream>();
  // The entry is in place before loading starts, so a completion that runs inside loadSourceBytes
  // finds it in entries_.
  lru_.push_front({key, stream, 0});
  entries_[key] = lru_.begin();
  // The callback holds only a weak pointer: if the entry was evicted or cleared and nothing else
  // holds the stream, a late result is discarded.
  std::weak_ptr<ImageStream> weak = stream;
  loadSourceBytes(source, [this, key, weak, cacheWidth, cacheHeight](QByteArray bytes, std::string error) {
    auto s = weak.lock();
    if (!s) return;
    if (error.empty()) {
      DecodeResult r = decodeImage(bytes, cacheWidth, cacheHeight);
      if (r.image) s->setImage(std::move(r.image));
      else s->setError("cannot decode image: " + r.error);
    } else {
      s->setError(std::move(error));
    }
    if (s->status() == ImageStream::Status::failed) debugPrint("image " + key + ": " + s->error());
    completed(key, *s);
  });
  // Memory, file and empty sources complete inside loadSourceBytes, so such a stream is already
  // done here and is marked synchronous.
  if (stream->isDone()) stream->synchronous_ = true;
  return stream;
}

void ImageCache::completed(const std::string& key, ImageStream& stream) {
  auto it = entries_.find(key);
  // The key may have been evicted, cleared or re-resolved to a new stream; a result for a stream
  // that is no longer the entry's is ignored.
  if (it == entries_.end() || it->second->stream.get() != &stream) return;
  if (stream.status() == ImageStream::Status::failed) {
    // Removing a failed entry makes the next resolve start a fresh load.
    lru_.erase(it->second);
    entries_.erase(it);
    return;
  }
  // Bytes are counted only once an image is ready, so loading entries weigh nothing in the byte
  // budget.
  it->second->bytes = stream.image()->byteSize();
  bytes_ += it->second->bytes;
  trim();
}

void ImageCache::trim() {
  // The newest entry always stays, however large.
  while (lru_.size() > 1 && (lru_.size() > maxCount_ || bytes_ > maxBytes_)) {
    Entry& last = lru_.back();
    bytes_ -= last.bytes;
    entries_.erase(last.key);
    lru_.pop_back();
  }
}

void ImageCache::clear() {
  // Streams already handed out keep working; their pending loads still complete them, but
  // completed() finds no entry.
  lru_.clear();
  entries_.clear();
  bytes_ = 0;
}

}  // namespace ui
