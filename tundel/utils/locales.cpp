#include "tundel/utils/locales.h"

#include <algorithm>
#include <utility>

#include "tundel/utils/numbers.h"

namespace tundel {

namespace {

// Deprecated subtags with a preferred value in the IANA language subtag registry.
constexpr std::pair<std::string_view, std::string_view> kLanguageReplacements[] = {
    {"in", "id"},   {"iw", "he"},   {"ji", "yi"},   {"jw", "jv"},   {"mo", "ro"},   {"aam", "aas"}, {"adp", "dz"},
    {"aue", "ktz"}, {"ayx", "nun"}, {"bjd", "drl"}, {"ccq", "rki"}, {"cjr", "mom"}, {"cka", "cmr"}, {"cmk", "xch"},
    {"drh", "khk"}, {"drw", "prs"}, {"gav", "dev"}, {"hrr", "jal"}, {"ibi", "opa"}, {"kgh", "kml"}, {"koj", "kwv"},
    {"kwq", "yam"}, {"kxe", "tvd"}, {"lii", "raq"}, {"lmm", "rmx"}, {"meg", "cir"}, {"mst", "mry"}, {"mwj", "vaj"},
    {"myt", "mry"}, {"nad", "xny"}, {"nnx", "ngv"}, {"nts", "pij"}, {"oun", "vaj"}, {"pcr", "adx"}, {"pmc", "huw"},
    {"pmu", "phr"}, {"ppa", "bfy"}, {"ppr", "lcq"}, {"pry", "prt"}, {"puz", "pub"}, {"sca", "hle"}, {"tie", "ras"},
    {"tkk", "twm"}, {"tlw", "weo"}, {"tnf", "prs"}, {"ybd", "rki"}, {"yma", "lrr"},
};
constexpr std::pair<std::string_view, std::string_view> kRegionReplacements[] = {
    {"BU", "MM"}, {"DD", "DE"}, {"FX", "FR"}, {"TP", "TL"}, {"YD", "YE"}, {"ZR", "CD"},
};

// The languages of the application's material, widget and iOS-style localisations.
constexpr std::string_view kLocalizedLanguages[] = {
    "af", "am", "ar", "as", "az", "be",  "bg", "bn", "bs", "ca",  "cs", "cy", "da", "de", "el", "en",
    "es", "et", "eu", "fa", "fi", "fil", "fr", "ga", "gl", "gsw", "gu", "he", "hi", "hr", "hu", "hy",
    "id", "is", "it", "ja", "ka", "kk",  "km", "kn", "ko", "ky",  "lo", "lt", "lv", "mk", "ml", "mn",
    "mr", "ms", "my", "nb", "ne", "nl",  "no", "or", "pa", "pl",  "ps", "pt", "ro", "ru", "si", "sk",
    "sl", "sq", "sr", "sv", "sw", "ta",  "te", "th", "tl", "tr",  "uk", "ur", "uz", "vi", "zh", "zu",
};

std::optional<std::string> optionalCode(const Value& value) {
  const std::string* s = value.asString();
  if (!s || s->empty()) return std::nullopt;
  return *s;
}

template <size_t N>
std::string replaced(const std::pair<std::string_view, std::string_view> (&table)[N], std::string_view code) {
  for (const auto& [from, to] : table)
    if (from == code) return std::string(to);
  return std::string(code);
}

}  // namespace

std::string canonicalLanguageCode(std::string_view code) { return replaced(kLanguageReplacements, code); }
std::string canonicalCountryCode(std::string_view code) { return replaced(kRegionReplacements, code); }

ValueMap Locale::toMap() const {
  ValueMap map;
  map.set("language_code", Value(canonicalLanguageCode(languageCode)));
  map.set("country_code", countryCode ? Value(canonicalCountryCode(*countryCode)) : Value());
  map.set("script_code", scriptCode ? Value(*scriptCode) : Value());
  return map;
}

std::string Locale::toString() const {
  std::string out = languageCode;
  if (scriptCode) out += "_" + *scriptCode;
  if (countryCode) out += "_" + *countryCode;
  return out;
}

std::optional<Locale> parseLocale(const Value& value) {
  if (!value.isMap()) return std::nullopt;
  return Locale{optionalCode(value["language_code"]).value_or("und"), optionalCode(value["country_code"]),
                optionalCode(value["script_code"])};
}

std::optional<Locale> getLocale(const Control& control, std::string_view name) {
  return parseLocale(rawProperty(control, name));
}

bool isLocaleSupportedByLocalizations(const Locale& locale) {
  const std::string language = canonicalLanguageCode(locale.languageCode);
  return std::find(std::begin(kLocalizedLanguages), std::end(kLocalizedLanguages), language) !=
         std::end(kLocalizedLanguages);
}

std::optional<LocaleConfiguration> parseLocaleConfiguration(const Value& value, const LocaleSupport& supported) {
  if (!value.isMap()) return std::nullopt;
  LocaleConfiguration config;
  if (const ValueList* list = value["supported_locales"].asList())
    for (const Value& item : *list)
      if (auto locale = parseLocale(item); locale && (!supported || supported(*locale)))
        config.supportedLocales.push_back(*locale);
  if (config.supportedLocales.empty()) config.supportedLocales.push_back(Locale{"en", "US", std::nullopt});
  config.currentLocale = parseLocale(value["current_locale"]);
  return config;
}

std::optional<LocaleConfiguration> getLocaleConfiguration(const Control& control, const LocaleSupport& supported,
                                                          std::string_view name) {
  return parseLocaleConfiguration(rawProperty(control, name), supported);
}

}  // namespace tundel
