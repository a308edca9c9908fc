/*
 * Keeps one process-wide map from a caller's family name to the Qt family names and application
 * font id loaded for it. Every loader (file, bytes, download, bundled icon list) goes through
 * registerFont, which checks the Qt id, drops an earlier font of the same name and notifies
 * listeners. resolve and families read only the alias map and pass an unregistered name through
 * unchanged.
 */
#include "ui/text/font_registry.h"

#include "ui/foundation/debug_print.h"
#include "ui/platform/http_download.h"

#include <QDir>
#include <QFontDatabase>

#include <memory>

namespace ui {

FontRegistry& FontRegistry::instance() {
  static FontRegistry registry;
  return registry;
}

// A negative id means Qt could not read the font. A font Qt read but found no family in is removed
// again, so neither case leaves state behind.
bool FontRegistry::registerFont(const std::string& family, int fontId) {
  const QString name = QString::fromStdString(family);
  if (fontId < 0) {
    debugPrint("font '" + family + "' could not be read");
    return false;
  }
  const QStringList qtFamilies = QFontDatabase::applicationFontFamilies(fontId);
  if (qtFamilies.isEmpty()) {
    QFontDatabase::removeApplicationFont(fontId);
    return false;
  }
  // Loading a family again replaces the earlier font.
  if (auto it = ids_.find(name); it != ids_.end() && it.value() != fontId)
    QFontDatabase::removeApplicationFont(it.value());
  // Both maps change only after these checks, so a failed reload keeps the previous font usable.
  ids_[name] = fontId;
  aliases_[name] = qtFamilies;
  changes_.notifyListeners();
  return true;
}

bool FontRegistry::loadFromFile(const std::string& family, const QString& path) {
  return registerFont(family, QFontDatabase::addApplicationFont(path));
}

bool FontRegistry::loadFromBytes(const std::string& family, const QByteArray& bytes) {
  if (bytes.isEmpty()) return false;
  return registerFont(family, QFontDatabase::addApplicationFontFromData(bytes));
}

QCoro::Task<bool> FontRegistry::loadFromUrl(std::string family, QUrl url) {
  // The counter brackets the await, so pendingLoads counts a download until it resumes here, on
  // success or failure.
  ++pending_;
  DownloadResult result = co_await downloadBytes(std::move(url));
  --pending_;
  if (!result.ok()) {
    debugPrint("font '" + family + "' download failed: " + result.error);
    co_return false;
  }
  co_return loadFromBytes(family, result.bytes);
}

std::vector<std::string> FontRegistry::loadIconFonts(const QString& dir) {
  struct IconFont {
    const char* family;
    const char* file;
  };
  static constexpr IconFont kFonts[] = {
      {"Material Icons", "material/material-icons.woff2"},
      {"Material Icons Outlined", "material/material-icons-outlined.woff2"},
      {"Material Icons Round", "material/material-icons-round.woff2"},
      {"Material Icons Sharp", "material/material-icons-sharp.woff2"},
      {"Framework7 Icons", "ios/Framework7Icons-Regular.ttf"},
  };
  std::vector<std::string> loaded;
  const QDir base(dir);
  for (const IconFont& f : kFonts)
    if (loadFromFile(f.family, base.filePath(QString::fromLatin1(f.file)))) loaded.emplace_back(f.family);
  return loaded;
}

QString FontRegistry::resolve(const std::string& family) const {
  const QString name = QString::fromStdString(family);
  auto it = aliases_.find(name);
  // registerFont never stores an empty family list, so front() always has an element.
  return it == aliases_.end() ? name : it.value().front();
}

bool FontRegistry::hasFamily(const std::string& family) const {
  return aliases_.contains(QString::fromStdString(family));
}

QStringList FontRegistry::families(const std::optional<std::string>& family,
                                   const std::optional<std::vector<std::string>>& fallback) const {
  QStringList out;
  auto add = [&](const std::string& name) {
    if (name.empty()) return;
    auto it = aliases_.find(QString::fromStdString(name));
    if (it != aliases_.end()) out << it.value();
    else out << QString::fromStdString(name);
  };
  if (family) add(*family);
  if (fallback)
    for (const std::string& f : *fallback) add(f);
  // Defaults go last, and removeDuplicates keeps first occurrences, so a style that names Roboto
  // itself keeps its own position.
  out << QString::fromLatin1(kDefaultFamily) << QString::fromLatin1(kEmojiFamily);
  out.removeDuplicates();
  return out;
}

}  // namespace ui
