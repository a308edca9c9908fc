/*
 * Builds the scope that gives a subtree its locale bundle and reading direction, and looks that
 * bundle up from a build context.
 */
#include "ui/material/localizations/localizations.h"

#include "ui/framework/build_context.h"
#include "ui/widgets/scopes/directionality.h"

namespace ui::material {

Localizations::Localizations(Props p)
    : InheritedWidget(p.key), props(std::move(p)), bundle_(std::make_shared<const LocaleBundle>(props.locale)) {
  // Wrapping the child in a Directionality lets a right-to-left locale such as Arabic flip the
  // layout of the whole subtree; childWidget returns this wrapper.
  const bool rtl = props.locale.textDirection() == Qt::RightToLeft;
  directed_ = make<Directionality>(
      {.textDirection = rtl ? TextDirection::rtl : TextDirection::ltr, .child = props.child});
}

const LocaleBundle& Localizations::of(BuildContext& context) {
  // A function-local static, built once on first use; every caller without a scope gets this same
  // en_US bundle.
  static const LocaleBundle fallback(QLocale(QLocale::English, QLocale::UnitedStates));
  const auto* scope = context.dependOnInheritedWidgetOfExactType<Localizations>();
  // A null scope means no Localizations ancestor exists.
  return scope ? *scope->bundle_ : fallback;
}

bool Localizations::isSupported(const QLocale& locale) { return stringsForLocale(locale) != nullptr; }

}  // namespace ui::material
