#include "tundel/utils/image_sources.h"

#include "tundel/protocol/value.h"
#include "tundel/utils/numbers.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

namespace tundel {

namespace {

std::optional<QByteArray> listBytes(const ValueList& list) {
  QByteArray bytes;
  bytes.reserve(qsizetype(list.size()));
  for (const Value& v : list) {
    if (!v.isInt()) return std::nullopt;
    bytes.append(char(parseInt(v, int64_t(0)) & 0xFF));
  }
  return bytes;
}

std::optional<QByteArray> decodeBase64(const std::string& text) {
  QByteArray data = QByteArray::fromStdString(text);
  if (data.startsWith("data:")) {
    const qsizetype comma = data.indexOf(',');
    data = comma < 0 ? QByteArray() : data.mid(comma + 1);
  }
  const auto decoded = QByteArray::fromBase64Encoding(data, QByteArray::AbortOnBase64DecodingErrors);
  if (!decoded) return std::nullopt;
  return *decoded;
}

}  // namespace

ResolvedAssetSource ResolvedAssetSource::from(const Value& value) {
  // 1. Bytes as they are; a list of integers as bytes.
  if (const QByteArray* bytes = value.asBytes()) {
    if (bytes->isEmpty()) return {};
    return {.bytes = *bytes};
  }
  if (const ValueList* list = value.asList()) {
    if (auto bytes = listBytes(*list)) {
      if (bytes->isEmpty()) return {};
      return {.bytes = std::move(*bytes)};
    }
  }
  // 2. Nothing else but text.
  if (!value.isString()) return {.error = std::string(value.typeName()) + " is not a supported source type."};
  // 3.
  const std::string text(trimmedText(valueText(value)));
  if (text.empty()) return {};
  // 4, 5. URLs and anything with a dot (a file name or path).
  static const QRegularExpression url(QStringLiteral("^(https?://|www\\.)"), QRegularExpression::CaseInsensitiveOption);
  if (url.match(QString::fromStdString(text)).hasMatch() || text.find('.') != std::string::npos) return {.uri = text};
  // 6. Base64, else a name after all.
  if (auto bytes = decodeBase64(text); bytes && !bytes->isEmpty()) return {.bytes = std::move(*bytes)};
  return {.uri = text};
}

bool containsSvgNamespace(const QByteArray& bytes) {
  return bytes.contains(" xmlns=\"http://www.w3.org/2000/svg\"");
}

std::optional<std::string> confinedAssetPath(const std::string& path, const std::string& assetsDir) {
  if (assetsDir.empty()) return std::nullopt;
  const QString root = QFileInfo(QString::fromStdString(assetsDir)).canonicalFilePath();
  if (root.isEmpty()) return std::nullopt;
  const QFileInfo info(QString::fromStdString(path));
  // An existing file counts where its links lead; a missing one where its
  // cleaned path points (its load then fails as any missing file does).
  const QString file = info.exists() ? info.canonicalFilePath() : QDir::cleanPath(info.absoluteFilePath());
  if (!file.startsWith(root + '/')) return std::nullopt;
  return file.toStdString();
}

}  // namespace tundel
