// Image sources: how a wire value naming an image (bytes, a list of byte
// values, base64 text, inline SVG, a URL, an asset name or a file path) is
// classified, and where a file may be read from. Read next:
// tundel/controls/image_builder.h (builds the widget), asset_source.h.
#pragma once

#include "tundel/utils/asset_source.h"

#include <QByteArray>

#include <optional>
#include <string>

namespace tundel {

class Value;

// The classified form of a source value: bytes, a URI string (URL, asset
// name or path), an error, or none of them (an empty source).
struct ResolvedAssetSource {
  std::optional<QByteArray> bytes = {};
  std::optional<std::string> uri = {};
  std::optional<std::string> error = {};

  static ResolvedAssetSource from(const Value& value);
  bool isEmpty() const { return !bytes && !uri && !error; }
};

// Whether the bytes hold the SVG namespace declaration.
bool containsSvgNamespace(const QByteArray& bytes);

// Where a file asset may be read: the path of `path` when it lies inside the
// assets directory (after following symbolic links), else nothing. Without
// an assets directory no file may be read.
std::optional<std::string> confinedAssetPath(const std::string& path, const std::string& assetsDir);

}  // namespace tundel
