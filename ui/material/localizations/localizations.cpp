#include "ui/material/localizations/localizations.h"

#include "ui/framework/build_context.h"

namespace ui::material {

Localizations::Localizations(Props p)
    : InheritedWidget(p.key), props(std::move(p)), bundle_(std::make_shared<const LocaleBundle>(props.locale)) {}

const LocaleBundle& Localizations::of(BuildContext& context) {
  static const LocaleBundle fallback(QLocale(QLocale::English, QLocale::UnitedStates));
  const auto* scope = context.dependOnInheritedWidgetOfExactType<Localizations>();
  return scope ? *scope->bundle_ : fallback;
}

bool Localizations::isSupported(const QLocale& locale) { return stringsForLanguage(locale.language()) != nullptr; }

}  // namespace ui::material
