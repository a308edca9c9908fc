// Where an image's (or SVG's) encoded bytes come from: bytes in memory, a
// file, an asset name resolved against a base directory, or an HTTP(S) URL.
// Sources are values with a cache key. Next: image_cache.h (loads them),
// image_decoder.h (turns bytes into frames).
#pragma once

#include <QByteArray>
#include <QString>
#include <QUrl>

#include <optional>
#include <string>

namespace ui {

class ImageSource {
 public:
  enum class Kind { none, memory, file, network };

  ImageSource() = default;
  static ImageSource fromBytes(QByteArray bytes);
  // Base64 text, with or without a "data:...," header; nothing when it does
  // not decode.
  static std::optional<ImageSource> fromBase64(const QString& text);
  static ImageSource fromFile(QString path);
  // `name` under `baseDirectory`; separators of either kind, one leading
  // separator ignored. A name that climbs out of the directory ("..") is
  // refused (an empty source).
  static ImageSource fromAsset(const QString& name, const QString& baseDirectory);
  static ImageSource fromUrl(QUrl url);

  Kind kind() const { return kind_; }
  bool isNull() const { return kind_ == Kind::none; }
  const QByteArray& bytes() const { return bytes_; }
  const QString& path() const { return path_; }
  const QUrl& url() const { return url_; }
  // Whether the bytes are (or the name says) SVG.
  bool looksLikeSvg() const;
  // Identifies the content: the path, the URL, or a digest of the bytes.
  std::string key() const;

  friend bool operator==(const ImageSource& a, const ImageSource& b) { return a.key() == b.key(); }

 private:
  Kind kind_ = Kind::none;
  QByteArray bytes_;
  QString path_;
  QUrl url_;
  mutable std::string key_;
};

}  // namespace ui
