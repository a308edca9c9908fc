// EnvironmentMap: the environment handed to the embedded Python program, an
// insertion-ordered copy of the process environment. Changing the map never
// changes the process's environment; the runtime host applies the map when
// the program starts (Python's os.environ is the process's).
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace app {

class EnvironmentMap {
 public:
  using Entry = std::pair<std::string, std::string>;

  // A copy of the current process environment.
  static EnvironmentMap fromProcess();

  std::optional<std::string> value(const std::string& key) const;
  bool contains(const std::string& key) const { return value(key).has_value(); }
  // Puts the entry only when the key is absent; returns whether it did.
  bool putIfAbsent(const std::string& key, std::string value);
  const std::vector<Entry>& entries() const { return entries_; }

 private:
  std::vector<Entry> entries_;
};

}  // namespace app
