// The fixed texts of the material and iOS-style components (button labels,
// tooltips, selection-menu entries, picker titles) in each language the
// toolkit ships, one table per language in languages/. MaterialLocalizations
// and CupertinoLocalizations pick a table by the locale's language (and
// script, where a language is written in two).
#pragma once

#include <QLocale>
#include <QString>

#include <span>

namespace ui::material {

struct LocalizedStrings {
  QLocale::Language language;
  // Any: the language's table for every script without one of its own.
  QLocale::Script script = QLocale::AnyScript;
  // Buttons and tooltips.
  const char* ok = nullptr;
  const char* cancel = nullptr;
  const char* close = nullptr;
  const char* back = nullptr;
  const char* openNavigationMenu = nullptr;
  const char* showMenu = nullptr;
  const char* deleteLabel = nullptr;
  const char* clear = nullptr;
  const char* search = nullptr;
  const char* more = nullptr;
  const char* nextPage = nullptr;
  const char* previousPage = nullptr;
  const char* nextMonth = nullptr;
  const char* previousMonth = nullptr;
  const char* save = nullptr;
  const char* dismiss = nullptr;
  const char* continueLabel = nullptr;
  const char* collapse = nullptr;
  const char* expand = nullptr;
  // The text selection menu.
  const char* cut = nullptr;
  const char* copy = nullptr;
  const char* paste = nullptr;
  const char* selectAll = nullptr;
  const char* lookUp = nullptr;
  const char* searchWeb = nullptr;
  const char* share = nullptr;
  // Accessibility labels of surfaces.
  const char* dialog = nullptr;
  const char* alert = nullptr;
  const char* navigationMenu = nullptr;
  const char* popupMenu = nullptr;
  const char* bottomSheet = nullptr;
  const char* scrim = nullptr;
  // Pickers.
  const char* selectDate = nullptr;
  const char* selectTime = nullptr;
  const char* enterTime = nullptr;
  const char* enterDate = nullptr;
  const char* invalidFormat = nullptr;
  const char* outOfRange = nullptr;
  const char* today = nullptr;
};

// The table for `locale`: the one of its language and script, else its
// language's general one; nullptr when the toolkit has none.
const LocalizedStrings* stringsForLocale(const QLocale& locale);
// The table for `locale`, English when the toolkit has none.
const LocalizedStrings& stringsOrEnglish(const QLocale& locale);
// Every table the toolkit ships.
std::span<const LocalizedStrings* const> allLocalizedStrings();

}  // namespace ui::material
