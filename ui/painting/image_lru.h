// A small cache of images by a byte key, dropping the least recently used
// past a count or a byte budget. Paint-time results that are costly to make
// and often equal (blurred shadows) are kept in one.
#pragma once

#include <QByteArray>
#include <QImage>

#include <list>
#include <mutex>

namespace ui {

class ImageLru {
 public:
  ImageLru(size_t maxEntries, qsizetype maxBytes) : maxEntries_(maxEntries), maxBytes_(maxBytes) {}

  // The image stored under `key` (now the most recent), or a null image.
  QImage find(const QByteArray& key);
  void insert(const QByteArray& key, const QImage& image);
  void clear();

 private:
  struct Entry {
    QByteArray key;
    QImage image;
  };
  std::mutex mutex_;
  std::list<Entry> entries_;  // most recent first
  qsizetype bytes_ = 0;
  size_t maxEntries_;
  qsizetype maxBytes_;
};

}  // namespace ui
