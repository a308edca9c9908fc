#include "tundel/utils/animations.h"

#include <gtest/gtest.h>

#include "tests/tundel/models/model_test_support.h"
#include "tundel/utils/locales.h"
#include "tundel/utils/mouse_cursor.h"

namespace tundel {
namespace {

using namespace std::chrono_literals;
using test::wire;

TEST(AnimationDecoders, CurvesByNameInAnyCase) {
  const struct {
    const char* json;
    ui::CurveRef expected;
  } cases[] = {
      {"\"easeInOut\"", ui::Curves::easeInOut},
      {"\"EASEINOUTCUBICEMPHASIZED\"", ui::Curves::easeInOutCubicEmphasized},
      {"\"fastOutSlowIn\"", ui::Curves::fastOutSlowIn},
      {"\"bounceOut\"", ui::Curves::bounceOut},
      {"\"elasticInOut\"", ui::Curves::elasticInOut},
      {"\"linear\"", ui::Curves::linear},
      {"\"ease_in\"", ui::Curves::decelerate},
      {"null", ui::Curves::decelerate},
      {"3", ui::Curves::decelerate},
  };
  for (const auto& c : cases) EXPECT_EQ(parseCurve(wire(c.json), ui::Curves::decelerate), c.expected) << c.json;
}

TEST(AnimationDecoders, ImplicitAnimations) {
  const struct {
    const char* json;
    std::optional<ui::Duration> duration;  // nothing: the default (none)
    ui::CurveRef curve;
  } cases[] = {
      {"true", 1s, ui::Curves::linear},
      {"300", 300ms, ui::Curves::linear},
      {R"({"duration": {"seconds": 1}, "curve": "easeInOut"})", 1s, ui::Curves::easeInOut},
      {R"({"duration": 250})", 250ms, ui::Curves::linear},
      {R"({"curve": "easeIn"})", 0ms, ui::Curves::easeIn},
      {"-300", 0ms, ui::Curves::linear},
      {"9223372036854775807", std::nullopt, nullptr},  // beyond the clock's range
      {"false", std::nullopt, nullptr},
      {"null", std::nullopt, nullptr},
      {"\"300\"", std::nullopt, nullptr},
  };
  for (const auto& c : cases) {
    auto a = parseAnimation(wire(c.json));
    ASSERT_EQ(a.has_value(), c.duration.has_value()) << c.json;
    if (!a) continue;
    EXPECT_EQ(a->duration, *c.duration) << c.json;
    EXPECT_EQ(a->curve, c.curve) << c.json;
  }
}

TEST(AnimationDecoders, AnimationStylesLeaveAbsentPartsUnset) {
  auto style = parseAnimationStyle(wire(R"({"duration": 200, "reverse_curve": "easeOut"})"));
  ASSERT_TRUE(style);
  EXPECT_EQ(style->duration, 200ms);
  EXPECT_EQ(style->reverseDuration, std::nullopt);
  EXPECT_EQ(style->curve, nullptr);
  EXPECT_EQ(style->reverseCurve, ui::Curves::easeOut);
  EXPECT_FALSE(parseAnimationStyle(Value()));
  EXPECT_FALSE(parseAnimationStyle(wire("200")));
}

TEST(MouseCursorDecoder, NamesInAnyCase) {
  EXPECT_EQ(parseMouseCursor(wire("\"Click\"")), ui::MouseCursor(ui::SystemMouseCursor::click));
  EXPECT_EQ(parseMouseCursor(wire("\"RESIZEUPLEFTDOWNRIGHT\"")),
            ui::MouseCursor(ui::SystemMouseCursor::resizeUpLeftDownRight));
  EXPECT_EQ(parseMouseCursor(wire("\"none\"")), ui::MouseCursor(ui::SystemMouseCursor::none));
  EXPECT_EQ(parseMouseCursor(wire("\"hand\"")), std::nullopt);
  EXPECT_EQ(parseMouseCursor(Value()), std::nullopt);
  test::RecordingSession session;
  EXPECT_EQ(getMouseCursor(*session.build(R"({"_c": "Container", "_i": 1, "mouse_cursor": "grab"})")),
            ui::MouseCursor(ui::SystemMouseCursor::grab));
}

TEST(LocaleDecoders, LocalesAndTheirWireMaps) {
  EXPECT_EQ(parseLocale(wire(R"({"language_code": "", "country_code": "US"})"))->toString(), "und_US");
  EXPECT_EQ(parseLocale(wire(R"({"country_code": ""})")), (Locale{"und", std::nullopt, std::nullopt}));
  EXPECT_EQ(parseLocale(wire(R"({"language_code": "zh", "script_code": "Hant", "country_code": "TW"})"))->toString(),
            "zh_Hant_TW");
  EXPECT_FALSE(parseLocale(wire("\"en_US\"")));
  EXPECT_EQ(parseLocale(wire(R"({"language_code": " de ", "country_code": " ", "script_code": " Latn  "})")),
            (Locale{"de", std::nullopt, "Latn"}))
      << "codes are trimmed; blank ones are none";

  const struct {
    Locale locale;
    const char* map;
  } cases[] = {
      {{"iw", "IL", std::nullopt}, R"({"language_code": "he", "country_code": "IL", "script_code": null})"},
      {{"in", std::nullopt, std::nullopt}, R"({"language_code": "id", "country_code": null, "script_code": null})"},
      {{"my", "BU", std::nullopt}, R"({"language_code": "my", "country_code": "MM", "script_code": null})"},
      {{"sr", "RS", "Latn"}, R"({"language_code": "sr", "country_code": "RS", "script_code": "Latn"})"},
  };
  for (const auto& c : cases) EXPECT_EQ(Value(c.locale.toMap()), wire(c.map)) << c.map;
}

TEST(LocaleDecoders, ConfigurationsDropUnsupportedLocales) {
  auto config = parseLocaleConfiguration(wire(R"({"supported_locales": [{"language_code": "de"}, 5,
      {"language_code": "xx"}, {"language_code": "iw", "country_code": "IL"}],
      "current_locale": {"language_code": "de"}})"));
  ASSERT_TRUE(config);
  ASSERT_EQ(config->supportedLocales.size(), 2u);
  EXPECT_EQ(config->supportedLocales[0].toString(), "de");
  EXPECT_EQ(config->supportedLocales[1].toString(), "iw_IL");
  EXPECT_EQ(config->currentLocale->toString(), "de");

  for (const char* json :
       {"{}", R"({"supported_locales": []})", R"({"supported_locales": [{"language_code": "xx"}]})"}) {
    auto only = parseLocaleConfiguration(wire(json));
    ASSERT_TRUE(only) << json;
    EXPECT_EQ(only->supportedLocales, (std::vector<Locale>{{"en", "US", std::nullopt}})) << json;
    EXPECT_FALSE(only->currentLocale) << json;
  }
  auto everything = parseLocaleConfiguration(wire(R"({"supported_locales": [{"language_code": "xx"}]})"),
                                             [](const Locale&) { return true; });
  EXPECT_EQ(everything->supportedLocales[0].languageCode, "xx");
}

TEST(LocaleDecoders, LanguageTagsOfTheSystem) {
  const struct {
    const char* tag;
    std::optional<Locale> locale;
  } cases[] = {
      {"de-CH", Locale{"de", "CH", std::nullopt}},
      {"zh_Hant_TW", Locale{"zh", "TW", "Hant"}},
      {"sr-latn", Locale{"sr", std::nullopt, "Latn"}},
      {"es-419", Locale{"es", "419", std::nullopt}},
      {"de_DE.UTF-8", Locale{"de", "DE", std::nullopt}},
      {"EN-us", Locale{"en", "US", std::nullopt}},
      {"en-US-u-ca-gregory", Locale{"en", "US", std::nullopt}},
      {"fr", Locale{"fr", std::nullopt, std::nullopt}},
      {"", std::nullopt},
      {"-US", std::nullopt},
      {"C.UTF-8", std::nullopt},
      {"POSIX", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(localeFromLanguageTag(c.tag), c.locale) << c.tag;
}

TEST(LocaleDecoders, TheShownLocaleFollowsTheConfigurationThenThePreferences) {
  const Locale de{"de", std::nullopt, std::nullopt}, deAT{"de", "AT", std::nullopt}, deCH{"de", "CH", std::nullopt};
  const Locale enUS{"en", "US", std::nullopt}, fr{"fr", std::nullopt, std::nullopt};
  const Locale srLatn{"sr", std::nullopt, "Latn"}, srCyrl{"sr", std::nullopt, "Cyrl"};
  const struct {
    const char* name;
    LocaleConfiguration config;
    std::vector<Locale> preferred;
    Locale shown;
  } cases[] = {
      {"the current locale wins", {{enUS, de}, fr}, {de}, fr},
      {"exact match", {{enUS, deAT, deCH}, {}}, {deCH}, deCH},
      {"a later exact match beats an earlier language match", {{enUS, de, fr}, {}}, {deCH, fr}, fr},
      {"language alone", {{enUS, deAT}, {}}, {deCH}, deAT},
      {"script matters before language", {{srCyrl, srLatn}, {}}, {srLatn}, srLatn},
      {"deprecated codes match their replacements",
       {{enUS, {"he", "IL", {}}}, {}},
       {{"iw", "IL", {}}},
       Locale{"he", "IL", {}}},
      {"nothing matches: the first supported", {{fr, de}, {}}, {enUS}, fr},
      {"nothing preferred: the first supported", {{de, fr}, {}}, {}, de},
  };
  for (const auto& c : cases) EXPECT_EQ(resolveLocale(c.config, c.preferred), c.shown) << c.name;
}

}  // namespace
}  // namespace tundel
