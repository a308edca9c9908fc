#include "tundel/controls/device_info.h"

#include <QFile>
#include <QLocale>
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
  if (!file.open(QIODevice::ReadOnly)) return 0;
  const QString text = QString::fromLatin1(file.readAll());
  const auto match = QRegularExpression(QStringLiteral("MemTotal:\\s*(\\d+)\\s*kB")).match(text);
  return match.hasMatch() ? match.captured(1).toLongLong() / 1024 : 0;
}

std::string firstLine(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  return QString::fromLatin1(file.readLine()).trimmed().toStdString();
}

// The system's preferred languages as locale maps ("de-CH" -> de, CH).
ValueList systemLocales() {
  ValueList locales;
  for (const QString& name : QLocale::system().uiLanguages()) {
    const QLocale locale(name);
    const QString language = QLocale::languageToCode(locale.language());
    if (language.isEmpty()) continue;
    const QString country = QLocale::territoryToCode(locale.territory());
    const QString script = QLocale::scriptToCode(locale.script());
    const bool scriptNamed = name.count(u'-') >= 2 || name.contains(script);
    locales.push_back(ValueMap{
        {"language_code", language.toStdString()},
        {"country_code", name.contains(u'-') && !country.isEmpty() ? Value(country.toStdString()) : Value()},
        {"script_code", scriptNamed && !script.isEmpty() ? Value(script.toStdString()) : Value()},
    });
  }
  return locales;
}

}  // namespace

ValueMap deviceInfo() {
  const QStringList kernel = QSysInfo::kernelVersion().split(QRegularExpression(QStringLiteral("[.-]")));
  auto part = [&](int i) -> int64_t { return i < kernel.size() ? kernel[i].toLongLong() : 0; };
  QString user = qEnvironmentVariable("USER");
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
      {"locales", systemLocales()},
  };
}

}  // namespace tundel
