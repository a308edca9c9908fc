#include "ui/material/localizations/localizations.h"

#include "ui/hosts/test_host.h"
#include "ui/widgets/builders/builder.h"
#include "ui/widgets/effects/colored_box.h"

#include <gtest/gtest.h>

namespace ui::material {
namespace {

const QLocale kUs(QLocale::English, QLocale::UnitedStates);
const QLocale kUk(QLocale::English, QLocale::UnitedKingdom);
const QLocale kGermany(QLocale::German, QLocale::Germany);
const QLocale kFrance(QLocale::French, QLocale::France);
const QLocale kJapan(QLocale::Japanese, QLocale::Japan);

TEST(MaterialLocalizations, BuiltInTextsByLanguageWithEnglishForTheRest) {
  struct Case {
    QLocale locale;
    const char* cancel;
    const char* drawer;
    const char* selectAll;
  };
  const Case cases[] = {
      {kUs, "Cancel", "Open navigation menu", "Select all"},
      {kGermany, "Abbrechen", "Navigationsmenü öffnen", "Alle auswählen"},
      {kFrance, "Annuler", "Ouvrir le menu de navigation", "Tout sélectionner"},
      {QLocale(QLocale::Spanish, QLocale::Mexico), "Cancelar", "Abrir el menú de navegación", "Seleccionar todo"},
      {kJapan, "Cancel", "Open navigation menu", "Select all"},
  };
  for (const Case& c : cases) {
    const MaterialLocalizations l(c.locale);
    EXPECT_EQ(l.cancelButtonLabel(), QString::fromUtf8(c.cancel)) << c.locale.name().toStdString();
    EXPECT_EQ(l.openAppDrawerTooltip(), QString::fromUtf8(c.drawer)) << c.locale.name().toStdString();
    EXPECT_EQ(l.selectAllButtonLabel(), QString::fromUtf8(c.selectAll)) << c.locale.name().toStdString();
  }
  EXPECT_TRUE(Localizations::isSupported(kGermany));
  EXPECT_FALSE(Localizations::isSupported(kJapan));
}

TEST(MaterialLocalizations, CalendarAndClockConventionsComeFromTheLocale) {
  struct Case {
    QLocale locale;
    int firstWeekday;  // 0 Sunday
    bool twentyFourHours;
    const char* compact;  // 15 December 2026
    const char* hint;
  };
  const Case cases[] = {
      {kUs, 0, false, "12/15/2026", "mm/dd/yyyy"},
      {kUk, 1, true, "15/12/2026", "dd/mm/yyyy"},
      {kGermany, 1, true, "15.12.2026", "dd.mm.yyyy"},
  };
  const QDate date(2026, 12, 15);
  for (const Case& c : cases) {
    const MaterialLocalizations l(c.locale);
    const std::string name = c.locale.name().toStdString();
    EXPECT_EQ(l.firstDayOfWeekIndex(), c.firstWeekday) << name;
    EXPECT_EQ(l.uses24HourFormat(), c.twentyFourHours) << name;
    EXPECT_EQ(l.formatCompactDate(date), c.compact) << name;
    EXPECT_EQ(l.dateHelpText(), c.hint) << name;
    // What is shown reads back as the same date.
    EXPECT_EQ(l.parseCompactDate(l.formatCompactDate(date)), date) << name;
  }
  const MaterialLocalizations us(kUs);
  // The space before the day period differs between CLDR versions.
  EXPECT_TRUE(us.formatTimeOfDay(15, 5).startsWith("3:05")) << us.formatTimeOfDay(15, 5).toStdString();
  EXPECT_TRUE(us.formatTimeOfDay(15, 5).endsWith("PM"));
  EXPECT_EQ(us.formatTimeOfDay(15, 5, true), "15:05");
  EXPECT_EQ(MaterialLocalizations(kGermany).formatTimeOfDay(9, 30), "09:30");
  EXPECT_EQ(us.formatMonthYear(date), "December 2026");
  EXPECT_EQ(us.formatMediumDate(date), "Tue, Dec 15");
  EXPECT_EQ(us.narrowWeekdays().first(), "S");
  EXPECT_EQ(us.narrowWeekdays().size(), 7);
  EXPECT_FALSE(us.parseCompactDate("13/40/2026"));
  EXPECT_FALSE(us.parseCompactDate("soon"));
}

TEST(CupertinoLocalizations, DateOrderAndTexts) {
  EXPECT_EQ(cupertino::CupertinoLocalizations(kUs).datePickerDateOrder(), cupertino::DatePickerOrder::mdy);
  EXPECT_EQ(cupertino::CupertinoLocalizations(kGermany).datePickerDateOrder(), cupertino::DatePickerOrder::dmy);
  EXPECT_EQ(cupertino::CupertinoLocalizations(QLocale(QLocale::Chinese, QLocale::China)).datePickerDateOrder(),
            cupertino::DatePickerOrder::ymd);
  EXPECT_EQ(cupertino::CupertinoLocalizations(kGermany).pasteButtonLabel(), "Einsetzen");
  EXPECT_EQ(cupertino::CupertinoLocalizations(kUs).todayLabel(), "Today");
}

TEST(Localizations, NestedScopesOverrideTheLocaleOfASubtree) {
  TestHost host;
  QString outer, inner;
  auto probe = [](QString* seen) {
    return make<Builder>({.builder = [seen](BuildContext& context) -> WidgetRef {
      *seen = MaterialLocalizations::of(context).okButtonLabel() + " " +
              cupertino::CupertinoLocalizations::of(context).cancelButtonLabel();
      return make<ColoredBox>({});
    }});
  };
  host.pumpWidget(probe(&outer));
  EXPECT_EQ(outer, "OK Cancel");
  host.pumpWidget(make<Localizations>({
      .locale = kFrance,
      .child = make<Localizations>({.locale = QLocale(QLocale::Spanish, QLocale::Spain), .child = probe(&inner)}),
  }));
  EXPECT_EQ(inner, "Aceptar Cancelar");
}

}  // namespace
}  // namespace ui::material
