// The texts and date/time formats material components show, for one locale:
// built-in labels and tooltips from the toolkit's tables, month and weekday
// names, date patterns, the first weekday and the 12/24-hour choice from
// QLocale. Components read it with MaterialLocalizations::of(context).
#pragma once

#include "ui/material/localizations/localized_strings.h"

#include <QDate>
#include <QLocale>
#include <QString>

#include <optional>

namespace ui {
class BuildContext;
}

namespace ui::material {

class MaterialLocalizations {
 public:
  // English texts for a language the toolkit has no table for; dates and
  // times still follow the locale.
  explicit MaterialLocalizations(const QLocale& locale);

  // The localisations of the nearest Localizations scope (en_US without one).
  static const MaterialLocalizations& of(BuildContext& context);

  const QLocale& locale() const { return locale_; }
  const LocalizedStrings& strings() const { return *strings_; }

  QString okButtonLabel() const { return strings_->ok; }
  QString cancelButtonLabel() const { return strings_->cancel; }
  QString closeButtonLabel() const { return strings_->close; }
  QString backButtonTooltip() const { return strings_->back; }
  QString closeButtonTooltip() const { return strings_->close; }
  QString openAppDrawerTooltip() const { return strings_->openNavigationMenu; }
  QString showMenuTooltip() const { return strings_->showMenu; }
  QString deleteButtonTooltip() const { return strings_->deleteLabel; }
  QString clearButtonTooltip() const { return strings_->clear; }
  QString searchFieldLabel() const { return strings_->search; }
  QString moreButtonTooltip() const { return strings_->more; }
  QString saveButtonLabel() const { return strings_->save; }
  QString modalBarrierDismissLabel() const { return strings_->dismiss; }
  QString cutButtonLabel() const { return strings_->cut; }
  QString copyButtonLabel() const { return strings_->copy; }
  QString pasteButtonLabel() const { return strings_->paste; }
  QString selectAllButtonLabel() const { return strings_->selectAll; }
  QString lookUpButtonLabel() const { return strings_->lookUp; }
  QString searchWebButtonLabel() const { return strings_->searchWeb; }
  QString shareButtonLabel() const { return strings_->share; }
  QString dialogLabel() const { return strings_->dialog; }
  QString alertDialogLabel() const { return strings_->alert; }
  QString drawerLabel() const { return strings_->navigationMenu; }
  QString popupMenuLabel() const { return strings_->popupMenu; }
  QString bottomSheetLabel() const { return strings_->bottomSheet; }
  QString datePickerHelpText() const { return strings_->selectDate; }
  QString timePickerDialHelpText() const { return strings_->selectTime; }
  QString timePickerInputHelpText() const { return strings_->enterTime; }
  QString dateInputLabel() const { return strings_->enterDate; }
  QString invalidDateFormatLabel() const { return strings_->invalidFormat; }
  QString dateOutOfRangeLabel() const { return strings_->outOfRange; }

  // 0 is Sunday, as calendars count their columns.
  int firstDayOfWeekIndex() const;
  // Whether the locale writes times on a 24-hour clock.
  bool uses24HourFormat() const;
  // "3:05 PM" or "15:05" (`alwaysUse24Hour` forces the latter).
  QString formatTimeOfDay(int hour, int minute, bool alwaysUse24Hour = false) const;
  QString anteMeridiemAbbreviation() const { return locale_.amText(); }
  QString postMeridiemAbbreviation() const { return locale_.pmText(); }
  // One-letter weekday names, Sunday first.
  QStringList narrowWeekdays() const;
  QString formatYear(const QDate& date) const;
  QString formatMonthYear(const QDate& date) const;
  // Weekday, month and day ("Tue, Dec 15").
  QString formatMediumDate(const QDate& date) const;
  QString formatFullDate(const QDate& date) const;
  // The numeric date of date fields, with a four-digit year ("12/15/2026").
  QString formatCompactDate(const QDate& date) const;
  // The compact form read back; nullopt when the text is not a valid date.
  std::optional<QDate> parseCompactDate(const QString& text) const;
  // The compact pattern as a hint ("mm/dd/yyyy").
  QString dateHelpText() const;
  QString formatDecimal(int number) const { return locale_.toString(number); }

 private:
  QString compactPattern() const;

  QLocale locale_;
  const LocalizedStrings* strings_;
};

}  // namespace ui::material
