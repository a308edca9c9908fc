/*
 * Checks the enum decoders that map wire names to toolkit enums. Matching ignores case but not
 * underscores or spaces, and input that is not a string never matches. Each decoder falls back
 * either to its own fixed default or to one the caller passes. The tests also cover wire names
 * spelled differently from the enum member, pointer device kinds read back from their payload
 * names, and the control forms that read a property from a control built through RecordingSession.
 */
#include <gtest/gtest.h>

#include "tests/tundel/models/model_test_support.h"
#include "tundel/utils/layout_enums.h"
#include "tundel/utils/painting_enums.h"
#include "tundel/utils/text_enums.h"
#include "tundel/utils/widget_enums.h"

namespace tundel {
namespace {

using test::wire;

TEST(EnumDecoders, NamesMatchIgnoringCaseButOtherwiseExactly) {
  const struct {
    const char* json;
    std::optional<ui::Clip> expected;
  } cases[] = {
      {"\"hardEdge\"", ui::Clip::hardEdge},
      {"\"HARDEDGE\"", ui::Clip::hardEdge},
      {"\"hardedge\"", ui::Clip::hardEdge},
      {"\"hard_edge\"", std::nullopt},
      {"\" hardEdge\"", std::nullopt},
      {"\"antiAliasWithSaveLayer\"", ui::Clip::antiAliasWithSaveLayer},
      {"\"none\"", ui::Clip::none},
      {"null", std::nullopt},
      {"1", std::nullopt},
      {"[\"none\"]", std::nullopt},
  };
  // With no default, parseClip gives nullopt for each miss. Any second argument replaces that
  // nullopt, as the bogus name shows.
  for (const auto& c : cases) EXPECT_EQ(parseClip(wire(c.json)), c.expected) << c.json;
  EXPECT_EQ(parseClip(wire("\"bogus\""), ui::Clip::antiAlias), ui::Clip::antiAlias);
}

// Each of these decoders gives its own member for a null or unknown input, without any default
// from the caller.
TEST(EnumDecoders, FixedDefaultsApplyWhenAbsentOrUnknown) {
  EXPECT_EQ(parseTextAffinity(Value()), ui::TextAffinity::downstream);
  EXPECT_EQ(parsePaintingStyle(wire("\"x\"")), ui::PaintingStyle::fill);
  EXPECT_EQ(parseStrokeJoin(Value()), ui::StrokeJoin::miter);
  EXPECT_EQ(parseBlurStyle(Value()), ui::BlurStyle::normal);
  EXPECT_EQ(parseBorderStyle(Value()), ui::BorderStyle::solid);
  EXPECT_EQ(parseLabelPosition(Value()), LabelPosition::right);
  EXPECT_EQ(parseWrapAlignment(Value()), ui::WrapAlignment::start);
  EXPECT_EQ(parseImageRepeat(Value()), ui::ImageRepeat::noRepeat);
  EXPECT_EQ(parseBoxShape(Value()), ui::BoxShape::rectangle);
  EXPECT_EQ(parseStackFit(Value()), ui::StackFit::loose);
  EXPECT_EQ(parseCardVariant(Value()), ui::CardVariant::elevated);
  EXPECT_EQ(parseCupertinoButtonSize(Value()), ui::CupertinoButtonSize::large);
  EXPECT_EQ(parseCupertinoDatePickerMode(Value()), ui::CupertinoDatePickerMode::dateAndTime);
  EXPECT_EQ(parseCupertinoTimerPickerMode(Value()), ui::CupertinoTimerPickerMode::hms);
  EXPECT_EQ(parseDatePickerEntryMode(Value()), ui::DatePickerEntryMode::calendar);
  EXPECT_EQ(parseDatePickerMode(Value()), ui::DatePickerMode::day);
  EXPECT_EQ(parseTimePickerEntryMode(Value()), ui::TimePickerEntryMode::dial);
  EXPECT_EQ(parseTargetPlatform(Value()), ui::TargetPlatform::windows);
  EXPECT_EQ(parseAssertiveness(Value()), ui::Assertiveness::polite);
  // Caller's default where the decoder has none of its own.
  EXPECT_EQ(parseBoxFit(Value()), std::nullopt);
  // parseAxis has no member of its own for null, so the vertical passed in comes back.
  EXPECT_EQ(parseAxis(Value(), ui::Axis::vertical), ui::Axis::vertical);
}

TEST(EnumDecoders, WireNamesThatDifferFromTheToolkitsSpelling) {
  // Names that clash with C++ keywords map to members with a trailing underscore: xor to xor_, and
  // auto to auto_ below. Case folding still applies, so SRCATOP finds srcATop.
  EXPECT_EQ(parseBlendMode(wire("\"xor\"")), ui::BlendMode::xor_);
  EXPECT_EQ(parseBlendMode(wire("\"SRCATOP\"")), ui::BlendMode::srcATop);
  EXPECT_EQ(parseBlendMode(wire("\"luminosity\"")), ui::BlendMode::luminosity);
  // The wire name double maps to the member doubleLine.
  EXPECT_EQ(parseTextDecorationStyle(wire("\"double\"")), ui::TextDecorationStyle::doubleLine);
  EXPECT_EQ(parseScrollMode(wire("\"auto\"")), ScrollMode::auto_);
  EXPECT_EQ(parseTargetPlatform(wire("\"ios\"")), ui::TargetPlatform::iOS);
  EXPECT_EQ(parseTargetPlatform(wire("\"macos\"")), ui::TargetPlatform::macOS);
  // Only repeated is accepted; repeat is not an alias for it.
  EXPECT_EQ(parseTileMode(wire("\"repeated\"")), ui::TileMode::repeated);
  EXPECT_EQ(parseTileMode(wire("\"repeat\"")), std::nullopt);
  EXPECT_EQ(parseImageRepeat(wire("\"repeatY\"")), ui::ImageRepeat::repeatY);
}

// The names payloads send come back as the same kind, so a list of allowed
// devices can name any kind an event reported.
TEST(EnumDecoders, PointerDeviceKindsReadTheNamesPayloadsSend) {
  for (ui::PointerDeviceKind kind : {ui::PointerDeviceKind::touch, ui::PointerDeviceKind::mouse,
                                     ui::PointerDeviceKind::stylus, ui::PointerDeviceKind::invertedStylus,
                                     ui::PointerDeviceKind::trackpad, ui::PointerDeviceKind::unknown}) {
    // The loop covers six kinds. Each kind's name from pointerDeviceKindName, fed back through the
    // decoder, must give the same kind.
    const std::string name(ui::pointerDeviceKindName(kind));
    EXPECT_EQ(parsePointerDeviceKind(Value(name)), kind) << name;
  }
  EXPECT_EQ(parsePointerDeviceKind(wire("\"INVERTEDSTYLUS\"")), ui::PointerDeviceKind::invertedStylus);
  // pen is not one of those names, so it gives nullopt.
  EXPECT_EQ(parsePointerDeviceKind(wire("\"pen\"")), std::nullopt);
  // A number is not a name, so the caller's mouse default is returned.
  EXPECT_EQ(parsePointerDeviceKind(wire("3"), ui::PointerDeviceKind::mouse), ui::PointerDeviceKind::mouse);
}

TEST(EnumDecoders, ControlFormsReadTheirUsualProperty) {
  test::RecordingSession session;
  // Each get* reads its usual key from the control: overflow, clip_behavior, text_align,
  // theme_mode and variant. getMainAxisAlignment is given the key main explicitly. The mixed-case
  // values show that the control forms fold case too.
  auto control = session.build(R"({"_c": "Text", "_i": 9, "overflow": "Ellipsis", "clip_behavior": 3,
      "text_align": "CENTER", "theme_mode": "dark", "main": "spaceEvenly", "variant": "outlined"})");
  EXPECT_EQ(getTextOverflow(*control), ui::TextOverflow::ellipsis);
  EXPECT_EQ(getClip(*control), std::nullopt);  // a number is not a name
  EXPECT_EQ(getTextAlign(*control), ui::TextAlign::center);
  EXPECT_EQ(getThemeMode(*control), ui::ThemeMode::dark);
  EXPECT_EQ(getMainAxisAlignment(*control, "main"), ui::MainAxisAlignment::spaceEvenly);
  EXPECT_EQ(getCardVariant(*control), ui::CardVariant::outlined);
  auto bare = session.build(R"({"_c": "Text", "_i": 10})");
  // The bare control has none of these properties, so each getter gives its decoder's fixed
  // default.
  EXPECT_EQ(getTextAlign(*bare), ui::TextAlign::start);
  EXPECT_EQ(getTextCapitalization(*bare), ui::TextCapitalization::none);
  EXPECT_EQ(getBoxShape(*bare), ui::BoxShape::rectangle);
}

}  // namespace
}  // namespace tundel
