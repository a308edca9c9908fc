// The two ordered icon tables, generated at build time by
// tools/gen_icon_tables.py from the fonts' name lists in tools/icon_names. A position in a
// table is the low 16 bits of an icon code. Read next: icons.h.
#pragma once

#include <cstddef>
#include <cstdint>

namespace tundel {

// Plain C strings keep the generated tables constant-initialised data that
// compiles in moments.
struct IconTableEntry {
  const char* name;      // the identifier the backend uses ("ten_k_outlined")
  const char* ligature;  // the font's name for the glyph ("10k"); null: the font has none
  uint8_t style;         // 0 filled, 1 outlined, 2 rounded, 3 sharp
};

extern const IconTableEntry kMaterialIconTable[];
extern const size_t kMaterialIconCount;
extern const IconTableEntry kIosIconTable[];
extern const size_t kIosIconCount;

}  // namespace tundel
