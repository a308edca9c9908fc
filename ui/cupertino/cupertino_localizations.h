// The texts and date conventions iOS-style components show for one locale:
// selection menu entries, search and clear labels, "Today", the order of the
// date picker's columns and the 12/24-hour choice.
#pragma once

#include "ui/material/localizations/localized_strings.h"

#include <QLocale>
#include <QString>

namespace ui {
class BuildContext;
}

namespace ui::cupertino {

enum class DatePickerOrder { dmy, mdy, ymd, ydm };

class CupertinoLocalizations {
 public:
  explicit CupertinoLocalizations(const QLocale& locale);
  static const CupertinoLocalizations& of(BuildContext& context);

  const QLocale& locale() const { return locale_; }
  QString cutButtonLabel() const { return strings_->cut; }
  QString copyButtonLabel() const { return strings_->copy; }
  QString pasteButtonLabel() const { return strings_->paste; }
  QString selectAllButtonLabel() const { return strings_->selectAll; }
  QString lookUpButtonLabel() const { return strings_->lookUp; }
  QString searchWebButtonLabel() const { return strings_->searchWeb; }
  QString shareButtonLabel() const { return strings_->share; }
  QString searchTextFieldPlaceholderLabel() const { return strings_->search; }
  QString clearButtonLabel() const { return strings_->clear; }
  QString backButtonLabel() const { return strings_->back; }
  QString cancelButtonLabel() const { return strings_->cancel; }
  QString alertDialogLabel() const { return strings_->alert; }
  QString modalBarrierDismissLabel() const { return strings_->dismiss; }
  QString todayLabel() const { return strings_->today; }
  QString anteMeridiemAbbreviation() const { return locale_.amText(); }
  QString postMeridiemAbbreviation() const { return locale_.pmText(); }

  // The order of day, month and year in the locale's numeric dates.
  DatePickerOrder datePickerDateOrder() const;
  bool uses24HourFormat() const;

 private:
  QLocale locale_;
  const material::LocalizedStrings* strings_;
};

}  // namespace ui::cupertino
