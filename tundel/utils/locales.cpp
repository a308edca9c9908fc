/*
 * Parses, canonicalises and matches locales. Locales come either from property maps (parseLocale,
 * parseLocaleConfiguration) or from system tags such as "de_DE.UTF-8" (localeFromLanguageTag).
 * Deprecated language and region codes are mapped to their replacements through fixed tables
 * before codes are compared or serialised. resolveLocale picks one supported locale for a list of
 * preferred ones, and isLocaleSupportedByLocalizations checks a language against those the
 * built-in localisations cover. Codes are otherwise compared as stored, case included.
 */
#include "tundel/utils/locales.h"

#include <algorithm>
#include <cctype>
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
// Keys are uppercase and matched exactly, so a lowercase "bu" is not replaced.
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

// Only space, tab, newline and carriage return count as blanks.
std::string_view trimmed(std::string_view text) {
  const auto space = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
  while (!text.empty() && space(text.front())) text.remove_prefix(1);
  while (!text.empty() && space(text.back())) text.remove_suffix(1);
  return text;
}

// A non-string, or text that is empty after trimming, gives nothing. For example, "  de " gives
// "de".
std::optional<std::string> optionalCode(const Value& value) {
  const std::string* s = value.asString();
  if (!s) return std::nullopt;
  const std::string_view code = trimmed(*s);
  if (code.empty()) return std::nullopt;
  return std::string(code);
}

// Each char goes through unsigned char so the <cctype> test never sees a negative value. Empty
// text passes.
bool allOf(std::string_view text, int (*test)(int)) {
  return std::all_of(text.begin(), text.end(), [test](unsigned char c) { return test(c) != 0; });
}

// Examples: cased("latn", true, false) gives "Latn", and cased("us", true, true) gives "US".
std::string cased(std::string_view text, bool upperFirst, bool upperRest) {
  std::string out(text);
  for (size_t i = 0; i < out.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(out[i]);
    out[i] = char((i == 0 ? upperFirst : upperRest) ? std::toupper(c) : std::tolower(c));
  }
  return out;
}

template <size_t N>
std::string replaced(const std::pair<std::string_view, std::string_view> (&table)[N], std::string_view code) {
  // A linear, case-sensitive scan; a code with no entry is returned unchanged, so "iw" becomes
  // "he" and "de" stays "de".
  for (const auto& [from, to] : table)
    if (from == code) return std::string(to);
  return std::string(code);
}

}  // namespace

std::string canonicalLanguageCode(std::string_view code) { return replaced(kLanguageReplacements, code); }
std::string canonicalCountryCode(std::string_view code) { return replaced(kRegionReplacements, code); }

ValueMap Locale::toMap() const {
  ValueMap map;
  // Language and country are canonicalised here but the script code is passed through as stored;
  // absent codes become null values.
  map.set("language_code", Value(canonicalLanguageCode(languageCode)));
  map.set("country_code", countryCode ? Value(canonicalCountryCode(*countryCode)) : Value());
  map.set("script_code", scriptCode ? Value(*scriptCode) : Value());
  return map;
}

std::string Locale::toString() const {
  // Order is language, script, country, using the codes as stored: {"sr", "RS", "Latn"} gives
  // "sr_Latn_RS".
  std::string out = languageCode;
  if (scriptCode) out += "_" + *scriptCode;
  if (countryCode) out += "_" + *countryCode;
  return out;
}

std::optional<Locale> parseLocale(const Value& value) {
  if (!value.isMap()) return std::nullopt;
  // A missing or blank language becomes "und", so every parsed locale has a language code.
  return Locale{optionalCode(value["language_code"]).value_or("und"), optionalCode(value["country_code"]),
                optionalCode(value["script_code"])};
}

std::optional<Locale> getLocale(const Control& control, std::string_view name) {
  return parseLocale(rawProperty(control, name));
}

bool isLocaleSupportedByLocalizations(const Locale& locale) {
  // Only the language is checked, after canonicalising, so "iw_IL" counts as supported through
  // "he".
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
  // An empty list, whether missing or fully filtered, becomes en_US, so supportedLocales is never
  // empty after parsing.
  if (config.supportedLocales.empty()) config.supportedLocales.push_back(Locale{"en", "US", std::nullopt});
  config.currentLocale = parseLocale(value["current_locale"]);
  return config;
}

std::optional<LocaleConfiguration> getLocaleConfiguration(const Control& control, const LocaleSupport& supported,
                                                          std::string_view name) {
  return parseLocaleConfiguration(rawProperty(control, name), supported);
}

}  // namespace tundel

namespace tundel {

std::optional<Locale> localeFromLanguageTag(std::string_view tag) {
  // The encoding or modifier after "." or "@" is cut off first, so "de_DE.UTF-8" is read as
  // "de_DE".
  tag = trimmed(tag.substr(0, tag.find_first_of(".@")));  // "de_DE.UTF-8", "sr_RS@latin"
  std::vector<std::string_view> parts;
  while (!tag.empty()) {
    const size_t end = tag.find_first_of("-_");
    parts.push_back(tag.substr(0, end));
    // Splitting on "-" or "_" keeps empty parts from doubled separators; such parts match neither
    // rule below and are skipped.
    tag = end == std::string_view::npos ? std::string_view() : tag.substr(end + 1);
  }
  // Languages have two or three letters (five to eight when registered); "C" and "POSIX" are not ones.
  if (parts.empty() || parts[0].size() < 2 || parts[0].size() > 8 || parts[0].size() == 4 ||
      !allOf(parts[0], std::isalpha) || parts[0] == "POSIX")
    return std::nullopt;
  // Example: "sr_latn_rs" gives language "sr", script "Latn" and country "RS"; "es-419" gives
  // country "419".
  Locale locale{cased(parts[0], false, false), std::nullopt, std::nullopt};
  for (size_t i = 1; i < parts.size(); ++i) {
    const std::string_view part = parts[i];
    // A script is taken only before any country; after the first script and country, further parts
    // are ignored.
    if (!locale.scriptCode && !locale.countryCode && part.size() == 4 && allOf(part, std::isalpha)) {
      locale.scriptCode = cased(part, true, false);
    } else if (!locale.countryCode &&
               ((part.size() == 2 && allOf(part, std::isalpha)) || (part.size() == 3 && allOf(part, std::isdigit)))) {
      locale.countryCode = cased(part, true, true);
    }
  }
  return locale;
}

Locale resolveLocale(const LocaleConfiguration& config, const std::vector<Locale>& preferred) {
  // An explicit current locale wins outright, without consulting preferences.
  if (config.currentLocale) return *config.currentLocale;
  const auto language = [](const Locale& l) { return canonicalLanguageCode(l.languageCode); };
  const auto country = [](const Locale& l) {
    return l.countryCode ? std::optional(canonicalCountryCode(*l.countryCode)) : std::nullopt;
  };
  // The passes go from strictest to loosest, so any exact match beats a language-only match. For
  // example, preferred [fr_CA, de_DE] against supported [de_DE, fr_FR] returns de_DE from the
  // first pass, before fr_FR could match by language alone.
  const std::function<bool(const Locale&, const Locale&)> matches[] = {
      [&](const Locale& a, const Locale& b) {
        return language(a) == language(b) && country(a) == country(b) && a.scriptCode == b.scriptCode;
      },
      [&](const Locale& a, const Locale& b) { return language(a) == language(b) && country(a) == country(b); },
      [&](const Locale& a, const Locale& b) { return language(a) == language(b); },
  };
  // Within one pass, preferred locales are tried in order, and for each of them the supported list
  // is tried in order.
  for (const auto& match : matches)
    for (const Locale& wanted : preferred)
      for (const Locale& supported : config.supportedLocales)
        if (match(wanted, supported)) return supported;
  // When nothing matches, the first supported locale is used; en_US is used only when that list is
  // empty.
  if (!config.supportedLocales.empty()) return config.supportedLocales.front();
  return Locale{"en", "US", std::nullopt};
}

}  // namespace tundel
