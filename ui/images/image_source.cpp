/*
 * Builds ImageSource values from bytes, base64 text, file paths, asset names and URLs; each
 * factory sets the kind to none when its input is empty or invalid. The key is computed once and
 * memoised in a mutable field, and equality compares keys only.
 */
#include "ui/images/image_source.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>

namespace ui {

ImageSource ImageSource::fromBytes(QByteArray bytes) {
  ImageSource s;
  s.kind_ = bytes.isEmpty() ? Kind::none : Kind::memory;
  s.bytes_ = std::move(bytes);
  return s;
}

std::optional<ImageSource> ImageSource::fromBase64(const QString& text) {
  QString body = text.trimmed();
  // Drops a data URL header up to its first comma. Without a comma, indexOf gives -1 and the whole
  // text is kept.
  if (body.startsWith(QLatin1String("data:"))) body = body.mid(body.indexOf(QLatin1Char(',')) + 1);
  const auto decoded = QByteArray::fromBase64Encoding(body.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
  if (!decoded || decoded.decoded.isEmpty()) return std::nullopt;
  return fromBytes(*decoded);
}

ImageSource ImageSource::fromFile(QString path) {
  ImageSource s;
  s.kind_ = path.isEmpty() ? Kind::none : Kind::file;
  s.path_ = std::move(path);
  return s;
}

ImageSource ImageSource::fromAsset(const QString& name, const QString& baseDirectory) {
  QString relative = name;
  relative.replace(QLatin1Char('\\'), QLatin1Char('/'));
  if (relative.startsWith(QLatin1Char('/'))) relative.remove(0, 1);
  const QString base = QDir::cleanPath(QDir(baseDirectory).absolutePath());
  // cleanPath folds '..' segments, so 'a/../../x' under /base becomes /x and fails the prefix test
  // below. Comparing against base plus a slash also rejects a sibling such as /base2.
  const QString full = QDir::cleanPath(base + QLatin1Char('/') + relative);
  // An asset stays inside its directory.
  if (relative.isEmpty() || !(full.startsWith(base + QLatin1Char('/')))) return {};
  return fromFile(full);
}

ImageSource ImageSource::fromUrl(QUrl url) {
  ImageSource s;
  s.kind_ = url.isValid() && !url.isEmpty() ? Kind::network : Kind::none;
  s.url_ = std::move(url);
  return s;
}

bool ImageSource::looksLikeSvg() const {
  switch (kind_) {
    case Kind::memory: return bytes_.contains(R"( xmlns="http://www.w3.org/2000/svg")");
    case Kind::file: return path_.endsWith(QLatin1String(".svg"));
    case Kind::network: return url_.path().endsWith(QLatin1String(".svg"));
    case Kind::none: return false;
  }
  return false;
}

std::string ImageSource::key() const {
  if (!key_.empty()) return key_;
  switch (kind_) {
    case Kind::none: key_ = "none:"; break;
    case Kind::memory:
      // The SHA-1 hex of the bytes plus their length, so equal bytes share one key whatever their
      // origin.
      key_ = "memory:" + QCryptographicHash::hash(bytes_, QCryptographicHash::Sha1).toHex().toStdString() + ":" +
             std::to_string(bytes_.size());
      break;
    case Kind::file: key_ = "file:" + QFileInfo(path_).absoluteFilePath().toStdString(); break;
    case Kind::network: key_ = "url:" + url_.toString().toStdString(); break;
  }
  return key_;
}

}  // namespace ui
