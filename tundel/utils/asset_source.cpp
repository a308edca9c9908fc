#include "tundel/utils/asset_source.h"

#include <QDir>
#include <QFileInfo>
#include <QString>
#include <QStringList>
#include <QUrl>

namespace tundel {

AssetSource resolveAssetSource(const std::string& src, const std::string& pageUrl, const std::string& assetsDir) {
  const QString text = QString::fromStdString(src);
  const QUrl uri(text);

  // 1. A real scheme ("http", "https", "file"...): one-letter schemes are
  // drive letters of Windows paths.
  if (uri.isValid() && uri.scheme().size() >= 4) return {src, false};

  // 2. A file that exists as given.
  if (!text.isEmpty() && QFileInfo::exists(text)) return {src, true};

  // 3. No assets directory: served by the backend next to the page.
  if (assetsDir.empty()) {
    if (uri.isValid() && !uri.authority().isEmpty()) return {src, false};
    const QUrl page(QString::fromStdString(pageUrl));
    QStringList segments = page.path(QUrl::FullyEncoded).split('/', Qt::SkipEmptyParts);
    segments += text.split('/', Qt::SkipEmptyParts);
    QUrl resolved;
    resolved.setScheme(page.scheme());
    resolved.setHost(page.host());
    resolved.setPort(page.port());
    resolved.setPath("/" + segments.join('/'), QUrl::TolerantMode);
    return {resolved.toString(QUrl::FullyEncoded).toStdString(), false};
  }

  // 4. A file under the assets directory.
  QString relative = text;
  relative.replace('\\', '/');
  if (relative.startsWith('/')) relative.remove(0, 1);
  const QString joined = QDir::cleanPath(QDir(QString::fromStdString(assetsDir)).absolutePath() + '/' + relative);
  return {QDir::toNativeSeparators(joined).toStdString(), true};
}

}  // namespace tundel
