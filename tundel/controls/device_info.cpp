/*
 * Collects what deviceInfo reports about a Linux machine, using Qt's QSysInfo, the USER or LOGNAME
 * environment variables, /proc/meminfo and /etc/machine-id. The system locales are turned into
 * maps for the "locales" entry.
 */
#include "tundel/controls/device_info.h"

#include "ui/platform/system_locales.h"

#include <QFile>
#include <QRegularExpression>
#include <QString>
#include <QSysInfo>
#include <QtGlobal>

#include <thread>

namespace tundel {
namespace {

// "MemTotal: 16318976 kB" from /proc/meminfo, in megabytes.
int64_t systemMemoryMb() {
  QFile file(QStringLiteral("/proc/meminfo"));
  // Returns 0 when the file cannot be read or has no MemTotal line. Kilobytes become megabytes by
  // integer division, so 16318976 kB gives 15936.
  if (!file.open(QIODevice::ReadOnly)) return 0;
  const QString text = QString::fromLatin1(file.readAll());
  const auto match = QRegularExpression(QStringLiteral("MemTotal:\\s*(\\d+)\\s*kB")).match(text);
  return match.hasMatch() ? match.captured(1).toLongLong() / 1024 : 0;
}

std::string firstLine(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  // Gives the trimmed first line, or an empty string when the file cannot be opened.
  return QString::fromLatin1(file.readLine()).trimmed().toStdString();
}

}  // namespace

std::vector<Locale> systemLocales() {
  std::vector<Locale> locales;
  // Tags that localeFromLanguageTag rejects are skipped, and the system's order is kept.
  for (const QString& tag : ui::SystemLocales::instance().languageTags())
    if (auto locale = localeFromLanguageTag(tag.toStdString())) locales.push_back(*locale);
  return locales;
}

ValueMap deviceInfo() {
  // The kernel version is split at dots and hyphens, so "6.5.0-21-generic" gives major 6, minor 5
  // and build 0.
  const QStringList kernel = QSysInfo::kernelVersion().split(QRegularExpression(QStringLiteral("[.-]")));
  // A missing part, or one that is not a number, counts as 0.
  auto part = [&](int i) -> int64_t { return i < kernel.size() ? kernel[i].toLongLong() : 0; };
  QString user = qEnvironmentVariable("USER");
  // LOGNAME is used only when USER is empty or unset.
  if (user.isEmpty()) user = qEnvironmentVariable("LOGNAME");
  return ValueMap{
      {"computer_name", QSysInfo::machineHostName().toStdString()},
      {"number_of_cores", int64_t(std::thread::hardware_concurrency())},
      {"system_memory", systemMemoryMb()},
      {"user_name", user.toStdString()},
      {"major_version", part(0)},
      {"minor_version", part(1)},
      {"build_number", part(2)},
      {"product_name", QSysInfo::prettyProductName().toStdString()},
      {"product_type", QSysInfo::productType().toStdString()},
      {"display_version", QSysInfo::productVersion().toStdString()},
      {"build_lab", QSysInfo::kernelVersion().toStdString()},
      {"device_id", firstLine(QStringLiteral("/etc/machine-id"))},
      {"locales",
       [] {
         ValueList maps;
         for (const Locale& locale : systemLocales()) maps.push_back(locale.toMap());
         return maps;
       }()},
  };
}

}  // namespace tundel
