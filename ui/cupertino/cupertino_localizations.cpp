/*
 * Locale-dependent texts and date conventions for the iOS-style widgets. Labels come from the
 * shared material string table for the locale, while date order, AM/PM texts and the clock format
 * come from QLocale.
 */
#include "ui/cupertino/cupertino_localizations.h"

#include "ui/material/localizations/localizations.h"

namespace ui::cupertino {

CupertinoLocalizations::CupertinoLocalizations(const QLocale& locale)
    : locale_(locale), strings_(&material::stringsOrEnglish(locale)) {}

const CupertinoLocalizations& CupertinoLocalizations::of(BuildContext& context) {
  return material::Localizations::of(context).cupertino();
}

DatePickerOrder CupertinoLocalizations::datePickerDateOrder() const {
  // Compares the first positions of d, M and y in the short date pattern. For example, "dd.MM.yy"
  // gives d 0, M 3, y 6, so dmy; "yyyy-MM-dd" puts y first and M before d, so ymd.
  const QString pattern = locale_.dateFormat(QLocale::ShortFormat);
  const qsizetype d = pattern.indexOf(QLatin1Char('d'));
  const qsizetype m = pattern.indexOf(QLatin1Char('M'));
  const qsizetype y = pattern.indexOf(QLatin1Char('y'));
  if (y < d && y < m) return d < m ? DatePickerOrder::ydm : DatePickerOrder::ymd;
  return d < m ? DatePickerOrder::dmy : DatePickerOrder::mdy;
}

bool CupertinoLocalizations::uses24HourFormat() const {
  // Qt time formats mark the AM/PM text with a or A, so a format without either is treated as
  // 24-hour.
  return !locale_.timeFormat(QLocale::ShortFormat).contains(QLatin1Char('a'), Qt::CaseInsensitive);
}

}  // namespace ui::cupertino
