// The tables of built-in texts, one per language (<language code>.cpp
// beside this header); localized_strings.cpp looks them up.
#pragma once

#include "ui/material/localizations/localized_strings.h"

namespace ui::material {

// Declares the per-language tables, each defined in its own .cpp file, so that
// localized_strings.cpp can collect their addresses into its lookup array. Each has static
// storage, so pointers kept to them stay valid for the whole program. A new language needs a
// declaration here and an entry in that array, or stringsForLocale never sees it.
extern const LocalizedStrings kEnglishStrings;
extern const LocalizedStrings kGermanStrings;
extern const LocalizedStrings kFrenchStrings;
extern const LocalizedStrings kSpanishStrings;
extern const LocalizedStrings kArabicStrings;
extern const LocalizedStrings kHindiStrings;
extern const LocalizedStrings kIndonesianStrings;
extern const LocalizedStrings kItalianStrings;
extern const LocalizedStrings kJapaneseStrings;
extern const LocalizedStrings kKoreanStrings;
extern const LocalizedStrings kDutchStrings;
extern const LocalizedStrings kPolishStrings;
extern const LocalizedStrings kPortugueseStrings;
extern const LocalizedStrings kRussianStrings;
extern const LocalizedStrings kSwedishStrings;
extern const LocalizedStrings kThaiStrings;
extern const LocalizedStrings kTurkishStrings;
extern const LocalizedStrings kUkrainianStrings;
extern const LocalizedStrings kVietnameseStrings;
extern const LocalizedStrings kTraditionalChineseStrings;
// kChineseStrings sets no script, so it answers for a Chinese locale whose script has no
// exact-match table.
extern const LocalizedStrings kChineseStrings;

}  // namespace ui::material
