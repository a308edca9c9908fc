/*
 * Checks the decoders that turn wire maps into gradients, box shadows, box decorations and
 * decoration images, and the gradient helpers for stop spacing, colour interpolation and rotation.
 * Each test builds a Value from JSON text with test::wire, passes a null second argument to the
 * parser, and compares the decoded fields with either the defaults or the values given. An unknown
 * kind or input that is not a map gives std::nullopt. A bad colour list raises DecodeError
 * instead.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "tests/tundel/models/model_test_support.h"
#include "tundel/utils/box_decoration.h"
#include "tundel/utils/decode_error.h"
#include "tundel/utils/gradients.h"
#include "tundel/utils/shadows.h"

namespace tundel {
namespace {

using test::wire;
using ui::Color;

// kRed and kBlue are the colours the tests expect the names "red" and "blue" to decode to; the
// linear case compares its decoded colour list with them directly.
constexpr Color kRed(0xFFF44336);
constexpr Color kBlue(0xFF2196F3);

// A linear gradient given only colours runs from centre-left to centre-right, with no stops, clamp
// tiling and no rotation.
TEST(GradientDecoders, KindsAndTheirDefaults) {
  auto linear = parseGradient(wire(R"({"_type": "linear", "colors": ["red", "blue"]})"), nullptr);
  ASSERT_TRUE(linear);
  EXPECT_EQ(linear->kind, ui::Gradient::Kind::linear);
  EXPECT_EQ(linear->begin, ui::AlignmentGeometry(ui::Alignment::centerLeft()));
  EXPECT_EQ(linear->end, ui::AlignmentGeometry(ui::Alignment::centerRight()));
  EXPECT_EQ(linear->colors, (std::vector<Color>{kRed, kBlue}));
  EXPECT_TRUE(linear->stops.empty());
  EXPECT_EQ(linear->tileMode, ui::TileMode::clamp);
  EXPECT_FALSE(linear->rotation);

  auto radial = parseGradient(wire(R"({"_type": "radial", "colors": ["red", "blue"], "radius": 0.8,
      "focal": {"x": 0.5}, "stops": [0, "x", 1], "tile_mode": "mirror", "rotation": 1.5})"),
                              nullptr);
  ASSERT_TRUE(radial);
  EXPECT_EQ(radial->kind, ui::Gradient::Kind::radial);
  // The radial case gives no center, so it defaults to the box centre.
  EXPECT_EQ(radial->center, ui::AlignmentGeometry(ui::Alignment::center()));
  EXPECT_EQ(radial->radius, 0.8);
  // A focal map that lacks y fills it with 0.
  EXPECT_EQ(radial->focal, ui::AlignmentGeometry(ui::Alignment{0.5, 0}));
  // The stop list keeps its numeric entries and drops the non-number "x", so [0, "x", 1] becomes
  // {0, 1}.
  EXPECT_EQ(radial->stops, (std::vector<double>{0, 1}));
  EXPECT_EQ(radial->tileMode, ui::TileMode::mirror);
  EXPECT_EQ(radial->rotation, 1.5);

  auto sweep = parseGradient(wire(R"({"_type": "sweep", "colors": ["red"], "start_angle": 1})"), nullptr);
  ASSERT_TRUE(sweep);
  EXPECT_EQ(sweep->startAngle, 1);
  // With only start_angle given, end_angle stays at a full turn, 2π.
  EXPECT_EQ(sweep->endAngle, 6.283185307179586);

  // An unknown _type and a bare string both give nullopt rather than an error, unlike the colour
  // failures in the next test.
  EXPECT_EQ(parseGradient(wire(R"({"_type": "conic", "colors": ["red"]})"), nullptr), std::nullopt);
  EXPECT_EQ(parseGradient(wire("\"linear\""), nullptr), std::nullopt);
}

TEST(GradientDecoders, BadColoursFailTheDecoding) {
  // Each case fails in its colour list: an unknown name, a string instead of a list, no colors key
  // at all, and a number among the names. Each must throw DecodeError rather than return nullopt.
  for (const char* json :
       {R"({"_type": "linear", "colors": ["red", "nocolour"]})", R"({"_type": "linear", "colors": "red"})",
        R"({"_type": "sweep"})", R"({"_type": "radial", "colors": ["red", 5]})"})
    EXPECT_THROW(parseGradient(wire(json), nullptr), DecodeError) << json;
}

TEST(GradientDecoders, SafeStopsAndInterpolation) {
  ui::Gradient g;
  g.colors = {kRed, kBlue, Color(0xFF000000)};
  // With no stops, three colours are spaced evenly: positions 0/2, 1/2 and 2/2 give 0, 0.5 and 1.
  EXPECT_EQ(getSafeColorStops(g), (std::vector<double>{0, 0.5, 1}));
  g.stops = {0, 0.2, 1};
  // Stops that were given come back as they are.
  EXPECT_EQ(getSafeColorStops(g), (std::vector<double>{0, 0.2, 1}));
  // A single colour with no stops cannot be spread, so getSafeColorStops throws DecodeError with
  // the message checked below.
  g.colors = {kRed};
  g.stops = {};
  try {
    getSafeColorStops(g);
    FAIL() << "one colour has no evenly spaced stops";
  } catch (const DecodeError& e) {
    EXPECT_STREQ(e.what(), "\"colors\" must have length > 1.");
  }

  const Color black(0xFF000000), white(0xFFFFFFFF);
  const struct {
    std::vector<double> stops;
    double t;
    Color expected;
  } cases[] = {
      {{0, 1}, -1, black},
      {{0, 1}, 0, black},
      {{0, 1}, 0.5, Color::lerp(black, white, 0.5)},
      {{0, 1}, 1, white},
      {{0, 1}, 2, white},
      {{0.5, 0.5}, 0.7, white},
      // Counts differ: stops become 1/2 and 2/2.
      {{}, 0.25, black},
      {{}, 0.75, Color::lerp(black, white, 0.5)},
  };
  // t below the first stop takes the first colour and t above the last stop takes the last, so -1
  // gives black and 2 gives white. With both stops at 0.5, t = 0.7 lies past them and gives white.
  // With no stops, 0.25 falls before 0.5 and gives black. 0.75 is (0.75 − 0.5) / (1 − 0.5) = 0.5
  // of the way between the stops, so it gives the midpoint mix.
  for (const auto& c : cases) EXPECT_EQ(lerpGradient({black, white}, c.stops, c.t), c.expected) << c.t;
  // With no colours at all the result is transparent, not a throw.
  EXPECT_EQ(lerpGradient({}, {}, 0.5), Color::transparent());
}

TEST(GradientDecoders, RotationMatrixTurnsAboutTheBoxCentre) {
  // A null rotation gives no matrix at all.
  EXPECT_EQ(parseRotationToMatrix4(Value(), ui::Rect::fromLTWH(0, 0, 10, 10)), std::nullopt);
  // A quarter turn, π/2, on a 100 by 50 box whose centre is (50, 25).
  auto m = parseRotationToMatrix4(Value(M_PI / 2), ui::Rect::fromLTWH(0, 0, 100, 50));
  ASSERT_TRUE(m);
  // Column-major: x' = m0 x + m4 y + m12. The centre (50, 25) stays put and
  // the top-left corner goes to (75, -25).
  const auto map = [&](double x, double y) {
    // Only the 2D part of the 4x4 matrix is read: entries 0, 1, 4 and 5 hold the turned axes, and
    // entries 12 and 13 hold the translation.
    return std::pair{(*m)[0] * x + (*m)[4] * y + (*m)[12], (*m)[1] * x + (*m)[5] * y + (*m)[13]};
  };
  EXPECT_NEAR(map(50, 25).first, 50, 1e-9);
  EXPECT_NEAR(map(50, 25).second, 25, 1e-9);
  // The corner's offset from the centre is (-50, -25). A quarter turn maps (x, y) to (-y, x),
  // giving (25, -50). Adding the centre back gives (75, -25).
  EXPECT_NEAR(map(0, 0).first, 75, 1e-9);
  EXPECT_NEAR(map(0, 0).second, -25, 1e-9);
}

TEST(ShadowDecoders, OneMapOrAList) {
  const ui::BoxShadow plain{};
  // An empty map decodes to a default-constructed BoxShadow.
  EXPECT_EQ(parseBoxShadow(wire("{}"), nullptr), plain);
  EXPECT_EQ(
      parseBoxShadow(wire(R"({"color": "red", "offset": [2, 3], "blur_radius": 4, "spread_radius": -1,
      "blur_style": "outer"})"),
                     nullptr),
      (ui::BoxShadow{
          .color = kRed, .offset = {2, 3}, .blurRadius = 4, .spreadRadius = -1, .blurStyle = ui::BlurStyle::outer}));
  // A single map is taken as a list of one shadow.
  EXPECT_EQ(parseBoxShadows(wire(R"({"blur_radius": 2})"), nullptr).size(), 1u);
  // In a list, entries that are not maps, here the 7, are skipped, while an empty map still counts
  // as a shadow.
  EXPECT_EQ(parseBoxShadows(wire(R"([{"blur_radius": 2}, 7, {}])"), nullptr).size(), 2u);
  // A string is neither a map nor a list and gives no shadows.
  EXPECT_TRUE(parseBoxShadows(wire("\"x\""), nullptr).empty());
}

TEST(BoxDecorationDecoders, CircleDropsRadiusAndBlendModeNeedsAFill) {
  const struct {
    const char* json;
    bool hasRadius;
    bool hasBlendMode;
  } cases[] = {
      {R"({"shape": "circle", "border_radius": 8, "bgcolor": "red", "blend_mode": "multiply"})", false, true},
      {R"({"shape": "rectangle", "border_radius": 8})", true, false},
      {R"({"blend_mode": "multiply"})", false, false},
      {R"({"blend_mode": "multiply", "gradient": {"_type": "linear", "colors": ["red", "blue"]}})", false, true},
  };
  // A circle shape drops border_radius even when one is given. blend_mode is kept only when the
  // decoration also has a bgcolor or a gradient to blend.
  for (const auto& c : cases) {
    auto decoded = parseBoxDecoration(wire(c.json), nullptr);
    ASSERT_TRUE(decoded) << c.json;
    EXPECT_EQ(decoded->decoration.borderRadius.has_value(), c.hasRadius) << c.json;
    EXPECT_EQ(decoded->decoration.backgroundBlendMode.has_value(), c.hasBlendMode) << c.json;
  }
  auto full = parseBoxDecoration(wire(R"({"bgcolor": "blue", "border": {"top": {"width": 2}},
      "shadows": [{"blur_radius": 3}], "shape": "circle"})"),
                                 nullptr);
  ASSERT_TRUE(full);
  EXPECT_EQ(full->decoration.color, kBlue);
  EXPECT_EQ(full->decoration.shape, ui::BoxShape::circle);
  EXPECT_EQ(full->decoration.border->top.width, 2);
  EXPECT_EQ(full->decoration.boxShadow.size(), 1u);
  // Input that is not a map gives nullopt.
  EXPECT_EQ(parseBoxDecoration(wire("3"), nullptr), std::nullopt);
}

TEST(BoxDecorationDecoders, DecorationImagesKeepTheirSource) {
  auto decoded = parseBoxDecoration(wire(R"({"image": {"src": "logo.png", "fit": "cover", "repeat": "repeatX",
      "opacity": 0.5, "scale": 0, "color_filter": {"color": "red", "blend_mode": "multiply"}}})"),
                                 nullptr);
  // The result keeps the raw src Value beside the built DecorationImage, and also fills
  // decoration.image.
  ASSERT_TRUE(decoded && decoded->image);
  EXPECT_EQ(decoded->image->source, Value("logo.png"));
  const ui::DecorationImage& image = decoded->image->image;
  EXPECT_EQ(image.fit, ui::BoxFit::cover);
  EXPECT_EQ(image.repeat, ui::ImageRepeat::repeatX);
  EXPECT_EQ(image.opacity, 0.5);
  EXPECT_EQ(image.scale, 1.0);  // a zero scale is no scale
  // filter_quality is not given, so the medium default applies.
  EXPECT_EQ(image.filterQuality, ui::FilterQuality::medium);
  EXPECT_EQ(image.colorFilter.kind(), ui::ColorFilter::Kind::mode);
  EXPECT_EQ(image.colorFilter.blendMode(), ui::BlendMode::multiply);
  ASSERT_TRUE(decoded->decoration.image);

  // An empty src, a missing src, a numeric src and a bare string all give no image.
  for (const char* json : {R"({"src": ""})", R"({"fit": "cover"})", R"({"src": 5})", "\"logo.png\""})
    EXPECT_FALSE(parseDecorationImage(wire(json), nullptr)) << json;
  // A color_filter with a colour but no blend_mode leaves the filter kind at none.
  EXPECT_EQ(parseDecorationImage(wire(R"({"src": "a.png", "color_filter": {"color": "red"}})"), nullptr)
                ->image.colorFilter.kind(),
            ui::ColorFilter::Kind::none);
}

}  // namespace
}  // namespace tundel
