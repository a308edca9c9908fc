// Where an image, font or other asset named by the backend comes from: a
// local file or a URL, resolved against the page URL and the assets
// directory. The session exposes it as TundelBackend::getAssetSource.
#pragma once

#include <ostream>
#include <string>

namespace tundel {

struct AssetSource {
  std::string path;
  // A local file; otherwise `path` is a URL.
  bool isFile = false;
  bool operator==(const AssetSource&) const = default;
  friend std::ostream& operator<<(std::ostream& out, const AssetSource& a) {
    return out << (a.isFile ? "file " : "url ") << a.path;
  }
};

// In order: a URI with a scheme of four or more letters is a URL as it
// stands; an existing file is that file; without an assets directory a
// string with an authority is a URL and any other is resolved under the
// page URL's path; otherwise it is a file under the assets directory.
AssetSource resolveAssetSource(const std::string& src, const std::string& pageUrl, const std::string& assetsDir);

}  // namespace tundel
