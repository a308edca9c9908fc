// Where a click's "url" goes: the platform's URL handler, behind a small
// interface so that tests can put a recording opener in its place. Only
// web and mail links are handed on; a "file:", "javascript:" or any other
// scheme from the backend is refused with a debug line.
#pragma once

#include <memory>
#include <string>

namespace tundel {

class UrlOpener {
 public:
  virtual ~UrlOpener() = default;
  // Hands `url` (already checked to be safe) to whatever opens it.
  virtual void open(const std::string& url) = 0;
};

// Whether `url` names a scheme a click may open: http, https or mailto.
bool isSafeUrlToOpen(const std::string& url);

// Opens `url` with the current opener when its scheme is safe; refuses
// it with a debug line otherwise. Returns whether it was handed on.
bool openUrl(const std::string& url);

// Replaces the opener (null restores the platform's) and returns the one
// it replaced, so that a scope can put it back.
std::shared_ptr<UrlOpener> setUrlOpener(std::shared_ptr<UrlOpener> opener);

// Restores the previous opener when it goes out of scope; for tests.
class ScopedUrlOpener {
 public:
  explicit ScopedUrlOpener(std::shared_ptr<UrlOpener> opener) : previous_(setUrlOpener(std::move(opener))) {}
  ~ScopedUrlOpener() { setUrlOpener(std::move(previous_)); }
  ScopedUrlOpener(const ScopedUrlOpener&) = delete;
  ScopedUrlOpener& operator=(const ScopedUrlOpener&) = delete;

 private:
  std::shared_ptr<UrlOpener> previous_;
};

}  // namespace tundel
