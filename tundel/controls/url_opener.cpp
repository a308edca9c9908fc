/*
 * Decides whether a URL may be opened and hands it to a process-wide opener. isSafeUrlToOpen
 * parses strictly and accepts only http or https with a host, or mailto with a path; openUrl
 * checks first and opens only on success. The opener is a function-local static that starts as the
 * desktop handler, and setUrlOpener swaps it in place and returns the previous one so that a scope
 * can restore it.
 */
#include "tundel/controls/url_opener.h"

#include "ui/foundation/debug_print.h"

#include <QDesktopServices>
#include <QString>
#include <QUrl>

namespace tundel {
namespace {

class DesktopUrlOpener final : public UrlOpener {
 public:
  void open(const std::string& url) override { QDesktopServices::openUrl(QUrl(QString::fromStdString(url))); }
};

// Created on first use; a reference is returned so that setUrlOpener can swap the stored pointer
// itself.
std::shared_ptr<UrlOpener>& currentOpener() {
  static std::shared_ptr<UrlOpener> opener = std::make_shared<DesktopUrlOpener>();
  return opener;
}

}  // namespace

bool isSafeUrlToOpen(const std::string& url) {
  // QUrl lower-cases the scheme and drops surrounding blanks; a URL it
  // cannot parse has no scheme at all and is refused.
  const QUrl parsed(QString::fromStdString(url).trimmed(), QUrl::StrictMode);
  if (!parsed.isValid()) return false;
  const QString scheme = parsed.scheme();
  if (scheme == QLatin1String("mailto")) return !parsed.path().isEmpty();
  // A scheme without a host is refused: "http:foo" parses with path "foo" and an empty host.
  return (scheme == QLatin1String("http") || scheme == QLatin1String("https")) && !parsed.host().isEmpty();
}

bool openUrl(const std::string& url) {
  if (!isSafeUrlToOpen(url)) {
    ui::debugPrint("Refused to open URL with an unsafe scheme: " + url);
    return false;
  }
  currentOpener()->open(url);
  return true;
}

std::shared_ptr<UrlOpener> setUrlOpener(std::shared_ptr<UrlOpener> opener) {
  // Null is replaced by a fresh desktop opener, so the stored opener is never null.
  if (!opener) opener = std::make_shared<DesktopUrlOpener>();
  std::swap(opener, currentOpener());
  // After the swap, `opener` holds the one that was replaced.
  return opener;
}

}  // namespace tundel
