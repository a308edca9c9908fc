// The fixed texts of the material and iOS-style components (button labels,
// tooltips, selection-menu entries, picker titles) in each language the
// toolkit ships. MaterialLocalizations and CupertinoLocalizations pick a
// table by the locale's language.
#pragma once

#include <QLocale>
#include <QString>

namespace ui::material {

struct LocalizedStrings {
  QLocale::Language language;
  // Buttons and tooltips.
  const char* ok;
  const char* cancel;
  const char* close;
  const char* back;
  const char* openNavigationMenu;
  const char* showMenu;
  const char* deleteLabel;
  const char* clear;
  const char* search;
  const char* more;
  const char* nextPage;
  const char* previousPage;
  const char* nextMonth;
  const char* previousMonth;
  const char* save;
  const char* dismiss;
  const char* continueLabel;
  const char* collapse;
  const char* expand;
  // The text selection menu.
  const char* cut;
  const char* copy;
  const char* paste;
  const char* selectAll;
  const char* lookUp;
  const char* searchWeb;
  const char* share;
  // Accessibility labels of surfaces.
  const char* dialog;
  const char* alert;
  const char* navigationMenu;
  const char* popupMenu;
  const char* bottomSheet;
  const char* scrim;
  // Pickers.
  const char* selectDate;
  const char* selectTime;
  const char* enterTime;
  const char* enterDate;
  const char* invalidFormat;
  const char* outOfRange;
  const char* today;
};

// The table of `language`, or nullptr when the toolkit has none.
const LocalizedStrings* stringsForLanguage(QLocale::Language language);
// The English table, used for unsupported locales.
const LocalizedStrings& englishStrings();

}  // namespace ui::material
