/*
 * Gathers the language tables into one array and looks a locale up in it. An exact match on
 * language and script comes first, then the language's general table; callers that need a table
 * get English when neither exists.
 */
#include "ui/material/localizations/localized_strings.h"

#include "ui/material/localizations/languages/languages.h"

namespace ui::material {
namespace {

// English first: it stands in for languages without a table.
const LocalizedStrings* const kTables[] = {
    &kEnglishStrings,
    &kGermanStrings,
    &kFrenchStrings,
    &kSpanishStrings,
    &kArabicStrings,
    &kHindiStrings,
    &kIndonesianStrings,
    &kItalianStrings,
    &kJapaneseStrings,
    &kKoreanStrings,
    &kDutchStrings,
    &kPolishStrings,
    &kPortugueseStrings,
    &kRussianStrings,
    &kSwedishStrings,
    &kThaiStrings,
    &kTurkishStrings,
    &kUkrainianStrings,
    &kVietnameseStrings,
    &kTraditionalChineseStrings,
    &kChineseStrings,
};

}  // namespace

const LocalizedStrings* stringsForLocale(const QLocale& locale) {
  const LocalizedStrings* general = nullptr;
  // The loop scans the whole array, so a table's position matters only for the English fallback
  // and for which of two general tables wins.
  for (const LocalizedStrings* table : kTables) {
    if (table->language != locale.language()) continue;
    if (table->script == locale.script()) return table;
    // Only the first AnyScript table of a language is kept, and scanning continues in case a later
    // table matches the script exactly. For example, a Japanese locale in JapaneseScript:
    // kJapaneseStrings has AnyScript, so it is kept here and returned at the end.
    if (table->script == QLocale::AnyScript && !general) general = table;
  }
  return general;
}

const LocalizedStrings& stringsOrEnglish(const QLocale& locale) {
  const LocalizedStrings* table = stringsForLocale(locale);
  // kTables[0] is English only because of the array order; moving that entry changes the fallback.
  return table ? *table : *kTables[0];
}

// The span views the static array, so it stays valid for the program's life.
std::span<const LocalizedStrings* const> allLocalizedStrings() { return kTables; }

}  // namespace ui::material
