// Locales and the locale configuration from property values, and a locale's
// wire map with deprecated language and region subtags replaced by their
// preferred values (IANA language subtag registry: "iw" -> "he", "BU" -> "MM").
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tundel/protocol/value.h"

namespace tundel {

class Control;

struct Locale {
  std::string languageCode = "und";
  std::optional<std::string> countryCode;
  std::optional<std::string> scriptCode;
  // {"language_code", "country_code", "script_code"}, subtags canonicalised;
  // unset codes are null.
  ValueMap toMap() const;
  // "und_US", "zh_Hant_TW".
  std::string toString() const;
  friend bool operator==(const Locale&, const Locale&) = default;
};

// The preferred value of a deprecated language (region) subtag, else the subtag.
std::string canonicalLanguageCode(std::string_view code);
std::string canonicalCountryCode(std::string_view code);

// A map "language_code" (empty or absent: "und"), "country_code" and
// "script_code" (empty or absent: none); nothing for anything else.
std::optional<Locale> parseLocale(const Value& value);
// Reads "locale" unless told otherwise.
std::optional<Locale> getLocale(const Control& control, std::string_view name = "locale");

struct LocaleConfiguration {
  std::vector<Locale> supportedLocales;
  std::optional<Locale> currentLocale;
};

// Whether the application's material, widget and iOS-style localisations all
// cover a locale; by default, the languages those localisations are written for.
using LocaleSupport = std::function<bool(const Locale&)>;
bool isLocaleSupportedByLocalizations(const Locale& locale);

// "supported_locales" (a list of locale maps; ones that do not decode or that
// `supported` refuses are dropped; none left: en_US alone) and
// "current_locale". Nothing for a non-map.
std::optional<LocaleConfiguration> parseLocaleConfiguration(
    const Value& value, const LocaleSupport& supported = isLocaleSupportedByLocalizations);
// Reads "locale_configuration" unless told otherwise.
std::optional<LocaleConfiguration> getLocaleConfiguration(
    const Control& control, const LocaleSupport& supported = isLocaleSupportedByLocalizations,
    std::string_view name = "locale_configuration");

// A BCP 47 or POSIX tag ("de-CH", "zh_Hant_TW", "sr-Latn"): language, then an
// optional four-letter script and two-letter or three-digit region; other
// subtags are skipped. Nothing for an empty tag.
std::optional<Locale> localeFromLanguageTag(std::string_view tag);

// The locale an application shows: the current locale when set; else the
// first preferred locale that a supported one matches in language, script
// and country, then in language and country, then in language alone; else
// the first supported locale.
Locale resolveLocale(const LocaleConfiguration& config, const std::vector<Locale>& preferred);

}  // namespace tundel
