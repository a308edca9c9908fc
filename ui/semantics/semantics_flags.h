// The yes/no facts a semantics node states. Each flag is either unstated or
// stated true or false ("checked: false" differs from "not checkable").
#pragma once

#include <cstdint>
#include <optional>

namespace ui {

enum class SemanticsFlag : uint8_t {
  checked,
  mixed,
  toggled,
  selected,
  expanded,
  hidden,
  button,
  slider,
  textField,
  image,
  link,
  header,
  liveRegion,
  obscured,
  multiline,
  focused,
  readOnly,
  focusable,
  enabled,
};
inline constexpr int kSemanticsFlagCount = int(SemanticsFlag::enabled) + 1;

// A readable name ("checked", "textField"...), for diagnostics.
const char* semanticsFlagName(SemanticsFlag flag);

class SemanticsFlags {
 public:
  void set(SemanticsFlag flag, bool value) {
    stated_ |= bit(flag);
    values_ = value ? values_ | bit(flag) : values_ & ~bit(flag);
  }
  void set(SemanticsFlag flag, std::optional<bool> value) {
    if (value) set(flag, *value);
  }
  std::optional<bool> get(SemanticsFlag flag) const {
    if (!(stated_ & bit(flag))) return std::nullopt;
    return (values_ & bit(flag)) != 0;
  }
  // Stated and true.
  bool has(SemanticsFlag flag) const { return (values_ & bit(flag)) != 0; }
  bool empty() const { return stated_ == 0; }
  // Both state something about the same flag.
  bool overlaps(const SemanticsFlags& other) const { return (stated_ & other.stated_) != 0; }
  // Adds what `other` states; a flag stated true on either side stays true.
  void merge(const SemanticsFlags& other) {
    stated_ |= other.stated_;
    values_ |= other.values_;
  }
  bool operator==(const SemanticsFlags&) const = default;

 private:
  static uint32_t bit(SemanticsFlag flag) { return uint32_t(1) << int(flag); }
  uint32_t stated_ = 0;
  uint32_t values_ = 0;
};

}  // namespace ui
