/*
 * Tests the built-in text tables and locale conventions behind MaterialLocalizations and
 * CupertinoLocalizations, and the Localizations widget that hands them to a subtree. A QLocale is
 * matched to one LocalizedStrings table by language and, for Chinese, by script or territory, with
 * English texts for a language that has no table. Date, time and weekday conventions follow the
 * locale, and a compact date formatted for a locale parses back to the same date. In the tree, a
 * Localizations scope sets the text direction from its locale, the nearest scope wins, and English
 * is used when there is no scope at all.
 */
#include "ui/material/localizations/localizations.h"

#include "ui/hosts/test_host.h"
#include "ui/widgets/builders/builder.h"
#include "ui/widgets/effects/colored_box.h"
#include "ui/widgets/scopes/directionality.h"

#include <gtest/gtest.h>

namespace ui::material {
namespace {

const QLocale kUs(QLocale::English, QLocale::UnitedStates);
const QLocale kUk(QLocale::English, QLocale::UnitedKingdom);
const QLocale kGermany(QLocale::German, QLocale::Germany);
const QLocale kFrance(QLocale::French, QLocale::France);
const QLocale kJapan(QLocale::Japanese, QLocale::Japan);
// A language the toolkit has no texts for.
const QLocale kFinland(QLocale::Finnish, QLocale::Finland);

TEST(MaterialLocalizations, BuiltInTextsByLanguageWithEnglishForTheRest) {
  // Each case lists three texts that one locale must produce through MaterialLocalizations.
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
      {kJapan, "キャンセル", "ナビゲーション メニューを開く", "すべて選択"},
      {QLocale(QLocale::Arabic, QLocale::Egypt), "إلغاء", "فتح قائمة التنقل", "تحديد الكل"},
      {QLocale(QLocale::Portuguese, QLocale::Portugal), "Cancelar", "Abrir menu de navegação", "Selecionar tudo"},
      // Chinese by script: simplified by default and in mainland China,
      // traditional in Taiwan and Hong Kong or when the script says so.
      {QLocale(QLocale::Chinese, QLocale::China), "取消", "打开导航菜单", "全选"},
      {QLocale(QLocale::Chinese, QLocale::Taiwan), "取消", "開啟導覽選單", "全選"},
      {QLocale(QLocale::Chinese, QLocale::HongKong), "取消", "開啟導覽選單", "全選"},
      {QLocale("zh_Hant"), "取消", "開啟導覽選單", "全選"},
      {QLocale("zh"), "取消", "打开导航菜单", "全选"},
      {kFinland, "Cancel", "Open navigation menu", "Select all"},
  };
  // The locale name is streamed into each failure message so a wrong row can be found.
  for (const Case& c : cases) {
    const MaterialLocalizations l(c.locale);
    EXPECT_EQ(l.cancelButtonLabel(), QString::fromUtf8(c.cancel)) << c.locale.name().toStdString();
    EXPECT_EQ(l.openAppDrawerTooltip(), QString::fromUtf8(c.drawer)) << c.locale.name().toStdString();
    EXPECT_EQ(l.selectAllButtonLabel(), QString::fromUtf8(c.selectAll)) << c.locale.name().toStdString();
  }
  // Finnish has no table, so it is reported unsupported even though the cases above give it the
  // English texts.
  EXPECT_TRUE(Localizations::isSupported(kGermany));
  EXPECT_TRUE(Localizations::isSupported(kJapan));
  EXPECT_FALSE(Localizations::isSupported(kFinland));
}

TEST(MaterialLocalizations, EveryLanguageNamesEveryText) {
  // A text left out of a table would show as an empty label.
  const struct {
    const char* name;
    // A pointer to a const char* member; table->*text reads that field from whichever table is
    // given.
    const char* LocalizedStrings::*text;
  } texts[] = {
      {"ok", &LocalizedStrings::ok},
      {"cancel", &LocalizedStrings::cancel},
      {"close", &LocalizedStrings::close},
      {"back", &LocalizedStrings::back},
      {"openNavigationMenu", &LocalizedStrings::openNavigationMenu},
      {"showMenu", &LocalizedStrings::showMenu},
      {"deleteLabel", &LocalizedStrings::deleteLabel},
      {"clear", &LocalizedStrings::clear},
      {"search", &LocalizedStrings::search},
      {"more", &LocalizedStrings::more},
      {"nextPage", &LocalizedStrings::nextPage},
      {"previousPage", &LocalizedStrings::previousPage},
      {"nextMonth", &LocalizedStrings::nextMonth},
      {"previousMonth", &LocalizedStrings::previousMonth},
      {"save", &LocalizedStrings::save},
      {"dismiss", &LocalizedStrings::dismiss},
      {"continueLabel", &LocalizedStrings::continueLabel},
      {"collapse", &LocalizedStrings::collapse},
      {"expand", &LocalizedStrings::expand},
      {"cut", &LocalizedStrings::cut},
      {"copy", &LocalizedStrings::copy},
      {"paste", &LocalizedStrings::paste},
      {"selectAll", &LocalizedStrings::selectAll},
      {"lookUp", &LocalizedStrings::lookUp},
      {"searchWeb", &LocalizedStrings::searchWeb},
      {"share", &LocalizedStrings::share},
      {"dialog", &LocalizedStrings::dialog},
      {"alert", &LocalizedStrings::alert},
      {"navigationMenu", &LocalizedStrings::navigationMenu},
      {"popupMenu", &LocalizedStrings::popupMenu},
      {"bottomSheet", &LocalizedStrings::bottomSheet},
      {"scrim", &LocalizedStrings::scrim},
      {"selectDate", &LocalizedStrings::selectDate},
      {"selectTime", &LocalizedStrings::selectTime},
      {"enterTime", &LocalizedStrings::enterTime},
      {"enterDate", &LocalizedStrings::enterDate},
      {"invalidFormat", &LocalizedStrings::invalidFormat},
      {"outOfRange", &LocalizedStrings::outOfRange},
      {"today", &LocalizedStrings::today},
  };
  // Each table is looked up again through a locale built from its own language and script with
  // AnyTerritory; two tables claiming the same language and script would make one of these lookups
  // return the other table.
  for (const LocalizedStrings* table : allLocalizedStrings()) {
    const QLocale locale(table->language, table->script, QLocale::AnyTerritory);
    SCOPED_TRACE(locale.name().toStdString());
    // Each table is the one its own locale finds.
    EXPECT_EQ(stringsForLocale(locale), table);
    for (const auto& t : texts) {
      const char* text = table->*t.text;
      // A null pointer and an empty string both fail, so a table that leaves any listed text unset
      // is caught.
      EXPECT_TRUE(text && *text) << t.name;
    }
  }
}

TEST(MaterialLocalizations, TheMostUsedLanguagesHaveTheirOwnTexts) {
  // These names are read as QLocale names; zh_Hant reaches the traditional Chinese table through
  // its script.
  for (const char* name : {"ar", "de", "es", "fr", "hi", "id", "it", "ja", "ko", "nl", "pl", "pt", "ru", "sv", "th",
                           "tr", "uk", "vi", "zh", "zh_Hant", "en"}) {
    SCOPED_TRACE(name);
    const QLocale locale(QString::fromLatin1(name));
    const LocalizedStrings* table = stringsForLocale(locale);
    // ASSERT_NE ends the whole test at the first name with no table, since the lines below
    // dereference it.
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->language, locale.language());
    // English itself is skipped, because its cancel text is meant to be "Cancel"; any other
    // language still holding that text has an English copy.
    if (QLocale(QString::fromLatin1(name)).language() != QLocale::English)
      EXPECT_STRNE(table->cancel, "Cancel") << "an English text copied into another language";
  }
}

TEST(Localizations, ARightToLeftLocaleTurnsItsSubtreeRightToLeft) {
  const struct {
    QLocale locale;
    TextDirection direction;
  } cases[] = {
      {QLocale(QLocale::Arabic, QLocale::SaudiArabia), TextDirection::rtl},
      {QLocale(QLocale::Hebrew, QLocale::Israel), TextDirection::rtl},
      {kUs, TextDirection::ltr},
      {kJapan, TextDirection::ltr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.locale.name().toStdString());
    TestHost host;
    std::optional<TextDirection> seen;
    // The outer Directionality is set opposite to the expected result, so the probe sees the
    // expected direction only if the Localizations scope replaced it.
    host.pumpWidget(make<Directionality>({
        .textDirection = c.direction == TextDirection::rtl ? TextDirection::ltr : TextDirection::rtl,
        .child = make<Localizations>({.locale = c.locale, .child = make<Builder>({.builder = [&](BuildContext& context) -> WidgetRef {
          // Directionality::of reads the nearest direction above the Builder, which is the one the
          // Localizations scope provides.
          seen = Directionality::of(context);
          return make<ColoredBox>({});
        }})}),
    }));
    // seen stays empty if the builder never ran, which also fails the comparison.
    EXPECT_EQ(seen, c.direction);
  }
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
  // 15 December 2026 is a Tuesday, which the medium date below also checks.
  const QDate date(2026, 12, 15);
  for (const Case& c : cases) {
    const MaterialLocalizations l(c.locale);
    const std::string name = c.locale.name().toStdString();
    // Index 0 is Sunday, so 1 means the UK and German weeks start on Monday.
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
  // The third argument forces 24-hour output, so the US locale gives "15:05" instead of "3:05 PM".
  EXPECT_EQ(us.formatTimeOfDay(15, 5, true), "15:05");
  // German time is 24-hour with the hour padded to two digits, 9:30 becoming "09:30".
  EXPECT_EQ(MaterialLocalizations(kGermany).formatTimeOfDay(9, 30), "09:30");
  EXPECT_EQ(us.formatMonthYear(date), "December 2026");
  EXPECT_EQ(us.formatMediumDate(date), "Tue, Dec 15");
  EXPECT_EQ(us.narrowWeekdays().first(), "S");
  EXPECT_EQ(us.narrowWeekdays().size(), 7);
  // Month 13 and day 40 are out of range, so parsing gives an empty result rather than a
  // rolled-over date; free text fails the same way.
  EXPECT_FALSE(us.parseCompactDate("13/40/2026"));
  EXPECT_FALSE(us.parseCompactDate("soon"));
}

TEST(CupertinoLocalizations, DateOrderAndTexts) {
  // Date pickers order their columns by locale: month-day-year for the US, day-month-year for
  // Germany, year-month-day for mainland China.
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
  // probe builds a Builder that writes the Material OK label and the Cupertino cancel label,
  // joined by a space, into *seen each time it is built.
  auto probe = [](QString* seen) {
    return make<Builder>({.builder = [seen](BuildContext& context) -> WidgetRef {
      *seen = MaterialLocalizations::of(context).okButtonLabel() + " " +
              cupertino::CupertinoLocalizations::of(context).cancelButtonLabel();
      return make<ColoredBox>({});
    }});
  };
  // With no Localizations above, both lookups give the English texts.
  host.pumpWidget(probe(&outer));
  EXPECT_EQ(outer, "OK Cancel");
  // The inner Spanish scope is nearer to the probe than the outer French one, so the probe reads
  // Spanish from both lookups.
  host.pumpWidget(make<Localizations>({
      .locale = kFrance,
      .child = make<Localizations>({.locale = QLocale(QLocale::Spanish, QLocale::Spain), .child = probe(&inner)}),
  }));
  EXPECT_EQ(inner, "Aceptar Cancelar");
}

}  // namespace
}  // namespace ui::material
