// The locale of a subtree and the material and iOS-style texts for it, and
// the locale's reading direction for the subtree. The application puts one
// at the top; a subtree (a date picker with its own locale) may override it
// by nesting another. Without any, widgets get en_US.
#pragma once

#include "ui/cupertino/cupertino_localizations.h"
#include "ui/framework/inherited_widget.h"
#include "ui/material/localizations/material_localizations.h"

#include <QLocale>

#include <memory>

namespace ui::material {

// Everything localised for one locale, shared by the scopes that use it.
class LocaleBundle {
 public:
  explicit LocaleBundle(const QLocale& locale) : material_(locale), cupertino_(locale) {}
  const QLocale& locale() const { return material_.locale(); }
  const MaterialLocalizations& material() const { return material_; }
  const cupertino::CupertinoLocalizations& cupertino() const { return cupertino_; }

 private:
  MaterialLocalizations material_;
  cupertino::CupertinoLocalizations cupertino_;
};

class Localizations final : public InheritedWidget {
 public:
  struct Props {
    QLocale locale = QLocale(QLocale::English, QLocale::UnitedStates);
    WidgetRef child = {};
    Key key = {};
  };
  explicit Localizations(Props p);
  const WidgetRef& childWidget() const override { return directed_; }
  bool updateShouldNotify(const InheritedWidget& old) const override {
    return static_cast<const Localizations&>(old).props.locale != props.locale;
  }

  // The nearest scope's bundle, subscribing `context`.
  static const LocaleBundle& of(BuildContext& context);
  static QLocale localeOf(BuildContext& context) { return of(context).locale(); }
  // Whether the toolkit has its own texts for the locale's language (other
  // locales get English texts with the locale's dates and numbers).
  static bool isSupported(const QLocale& locale);

  const Props props;

 private:
  std::shared_ptr<const LocaleBundle> bundle_;
  // The child under the locale's direction.
  WidgetRef directed_;
};

}  // namespace ui::material
