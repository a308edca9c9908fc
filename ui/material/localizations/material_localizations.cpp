/*
 * Turns one QLocale into what material components display. Fixed labels come from a language table
 * chosen once at construction, with English when none exists. Dates, times, weekday names and
 * number formats are asked of QLocale on each call. The compact date pattern is built in one place
 * and shared by formatting, parsing and the field hint, so all three agree on field order and
 * width.
 */
#include "ui/material/localizations/material_localizations.h"

#include "ui/material/localizations/localizations.h"

#include <QTime>

namespace ui::material {

// stringsOrEnglish returns a reference to a static table, so strings_ is never null and never
// dangles.
MaterialLocalizations::MaterialLocalizations(const QLocale& locale)
    : locale_(locale), strings_(&stringsOrEnglish(locale)) {}

// Without a scope, this yields the en_US bundle's localisations.
const MaterialLocalizations& MaterialLocalizations::of(BuildContext& context) {
  return Localizations::of(context).material();
}

// Qt numbers the days from Monday 1 to Sunday 7, so % 7 maps Sunday to 0 and leaves Monday at 1.
int MaterialLocalizations::firstDayOfWeekIndex() const { return int(locale_.firstDayOfWeek()) % 7; }

bool MaterialLocalizations::uses24HourFormat() const {
  // An 'a' or 'A' in a Qt time format is an AM/PM marker, so a pattern such as "h:mm AP" counts as
  // 12-hour and "HH:mm" counts as 24-hour.
  return !locale_.timeFormat(QLocale::ShortFormat).contains(QLatin1Char('a'), Qt::CaseInsensitive);
}

QString MaterialLocalizations::formatTimeOfDay(int hour, int minute, bool alwaysUse24Hour) const {
  const QTime time(hour, minute);
  // "HH" zero-pads the hour, so 9 and 5 give "09:05"; an out-of-range hour or minute makes an
  // invalid QTime, which formats to an empty string.
  if (alwaysUse24Hour) return time.toString(QStringLiteral("HH:mm"));
  // Any seconds are dropped from the locale's short format, so "h:mm:ss AP" becomes "h:mm AP".
  return locale_.toString(time, locale_.timeFormat(QLocale::ShortFormat).remove(QLatin1String(":ss")));
}

QStringList MaterialLocalizations::narrowWeekdays() const {
  QStringList names;
  // Sunday (Qt's 7) comes first, then Monday through Saturday, giving seven names.
  names << locale_.dayName(7, QLocale::NarrowFormat);
  for (int day = 1; day <= 6; ++day) names << locale_.dayName(day, QLocale::NarrowFormat);
  return names;
}

// A plain number without locale grouping, so 2026 stays "2026".
QString MaterialLocalizations::formatYear(const QDate& date) const { return QString::number(date.year()); }

QString MaterialLocalizations::formatMonthYear(const QDate& date) const {
  // The standalone month name is the form used without a day. The order is always month then year,
  // whatever the locale.
  return locale_.standaloneMonthName(date.month(), QLocale::LongFormat) + QLatin1Char(' ') +
         QString::number(date.year());
}

QString MaterialLocalizations::formatMediumDate(const QDate& date) const {
  // The order and the ", " separator are fixed, so a Tuesday, 15 December gives "Tue, Dec 15" in
  // English.
  return locale_.dayName(date.dayOfWeek(), QLocale::ShortFormat) + QStringLiteral(", ") +
         locale_.monthName(date.month(), QLocale::ShortFormat) + QLatin1Char(' ') + QString::number(date.day());
}

QString MaterialLocalizations::formatFullDate(const QDate& date) const {
  return locale_.toString(date, QLocale::LongFormat);
}

// The locale's short numeric date with a four-digit year: field entry and
// parsing must agree on it, and two-digit years are ambiguous.
QString MaterialLocalizations::compactPattern() const {
  QString pattern = locale_.dateFormat(QLocale::ShortFormat);
  // This only runs when "yyyy" is absent, so the replacement cannot produce eight y's; "M/d/yy"
  // becomes "M/d/yyyy".
  if (!pattern.contains(QLatin1String("yyyy"))) pattern.replace(QLatin1String("yy"), QLatin1String("yyyy"));
  // Fixed-width day and month fields, so that the hint and the text line up.
  QString out;
  for (qsizetype i = 0; i < pattern.size();) {
    const QChar c = pattern[i];
    qsizetype run = 1;
    while (i + run < pattern.size() && pattern[i + run] == c) ++run;
    // A single d or M is doubled and longer runs are copied as they are, so "M/d/yyyy" becomes
    // "MM/dd/yyyy".
    if ((c == QLatin1Char('d') || c == QLatin1Char('M')) && run == 1) out += QString(2, c);
    else out += pattern.mid(i, run);
    i += run;
  }
  return out;
}

QString MaterialLocalizations::formatCompactDate(const QDate& date) const {
  return locale_.toString(date, compactPattern());
}

std::optional<QDate> MaterialLocalizations::parseCompactDate(const QString& text) const {
  // Leading and trailing spaces are trimmed first; the same compactPattern as formatCompactDate is
  // used, so text it produced parses back.
  const QDate date = locale_.toDate(text.trimmed(), compactPattern());
  if (!date.isValid()) return std::nullopt;
  return date;
}

QString MaterialLocalizations::dateHelpText() const {
  QString hint = compactPattern();
  // Only the month letters are lowercased, so "MM/dd/yyyy" becomes "mm/dd/yyyy".
  hint.replace(QLatin1String("MM"), QLatin1String("mm"));
  return hint;
}

}  // namespace ui::material
