/*
 * Keeps environment entries as an ordered list of pairs searched linearly.
 */
#include "app/environment_map.h"

#include <QProcessEnvironment>

namespace app {

EnvironmentMap EnvironmentMap::fromProcess() {
  EnvironmentMap map;
  const QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  for (const QString& key : environment.keys())
    map.entries_.emplace_back(key.toStdString(), environment.value(key).toStdString());
  return map;
}

std::optional<std::string> EnvironmentMap::value(const std::string& key) const {
  // Returns the first matching entry; putIfAbsent never adds a second one with the same key.
  for (const auto& [k, v] : entries_)
    if (k == key) return v;
  return std::nullopt;
}

bool EnvironmentMap::putIfAbsent(const std::string& key, std::string value) {
  // An existing value, even an empty one, is never overwritten.
  if (contains(key)) return false;
  entries_.emplace_back(key, std::move(value));
  return true;
}

}  // namespace app
