// Bounded HTTP(S) downloads through Qt's network stack, shared by everything
// the toolkit fetches by URL (images, SVG, fonts). Read next: ui/images/image_cache.h,
// ui/text/font_registry.h.
#pragma once

#include <QByteArray>
#include <QCoroTask>
#include <QUrl>

#include <cstdint>
#include <string>

class QNetworkAccessManager;

namespace ui {

// What one download may hold in memory.
inline constexpr int64_t kMaxDownloadBytes = int64_t(256) << 20;

struct DownloadResult {
  QByteArray bytes;
  std::string error;  // empty on success
  bool ok() const { return error.empty(); }
};

// Fetches `url` following only redirects that keep it as safe. An HTTP status
// of 400 or more, a network error, or a body past `maxBytes` (announced or
// received so far) is an error; a body that grows past the limit is aborted
// while it arrives, so it never sits in memory whole.
QCoro::Task<DownloadResult> downloadBytes(QUrl url, int64_t maxBytes = kMaxDownloadBytes);

// The manager downloads use, made on first use; lives as long as the process.
QNetworkAccessManager& networkAccessManager();

}  // namespace ui
