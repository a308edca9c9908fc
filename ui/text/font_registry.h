// Process-wide font registry: fonts loaded at run time (files, bytes, URLs)
// under the family name the caller chose, the icon fonts, and the family list
// every text style resolves to (family, fallbacks, Roboto, colour emoji).
// Qt registers a font under the family written inside it, so we keep an alias
// map from the caller's name to Qt's. Text relayouts when `changes()` fires.
#pragma once

#include "ui/foundation/change_notifier.h"

#include <QByteArray>
#include <QCoroFwd>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <optional>
#include <string>
#include <vector>

namespace ui {

class FontRegistry {
 public:
  static FontRegistry& instance();

  // Registers a font file / font bytes under `family`. Returns false (and
  // leaves the registry as it was) when Qt cannot read the font.
  bool loadFromFile(const std::string& family, const QString& path);
  bool loadFromBytes(const std::string& family, const QByteArray& bytes);
  // Downloads the font through Qt's network stack and registers it; the task
  // completes with whether it worked (an HTTP error or bad bytes is false).
  QCoro::Task<bool> loadFromUrl(std::string family, QUrl url);
  // Loads the bundled icon fonts from `dir` (material/*.woff2, ios/*.ttf):
  // families "Material Icons", "Material Icons Outlined", "Material Icons
  // Round", "Material Icons Sharp" and "Framework7 Icons". Returns the
  // families that loaded.
  std::vector<std::string> loadIconFonts(const QString& dir);

  // The Qt family names for a style's family and fallbacks, then the
  // defaults (Roboto, Noto Color Emoji) so that any script finds a glyph.
  QStringList families(const std::optional<std::string>& family,
                       const std::optional<std::vector<std::string>>& fallback) const;
  // Qt's family for a caller's name (the name itself when not aliased).
  QString resolve(const std::string& family) const;
  bool hasFamily(const std::string& family) const;
  // Downloads in flight.
  int pendingLoads() const { return pending_; }

  // Fires after every successful registration.
  ChangeNotifier& changes() { return changes_; }

  static constexpr const char* kDefaultFamily = "Roboto";
  static constexpr const char* kEmojiFamily = "Noto Color Emoji";

 private:
  FontRegistry() = default;
  bool registerFont(const std::string& family, int fontId);

  QHash<QString, QStringList> aliases_;  // caller's family -> Qt families
  QHash<QString, int> ids_;              // caller's family -> application font id
  ChangeNotifier changes_;
  int pending_ = 0;
};

}  // namespace ui
