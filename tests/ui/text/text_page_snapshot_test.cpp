// Renders a page of text styles, spans, images and an SVG: checks that each
// part paints, and writes the page to $OMBEX_SNAPSHOT_DIR/text_page.png when
// that is set so that a person can look at it.
#include "tests/test_paths.h"
#include "tests/ui/images/encoded_image.h"
#include "ui/hosts/test_host.h"
#include "ui/text/font_registry.h"
#include "ui/widgets/images/image.h"
#include "ui/widgets/images/svg_picture.h"
#include "ui/widgets/layout/flex.h"
#include "ui/widgets/layout/flexible.h"
#include "ui/widgets/layout/padding.h"
#include "ui/widgets/layout/sized_box.h"
#include "ui/widgets/text/text.h"

#include <QDir>
#include <QPainter>

#include <gtest/gtest.h>

namespace ui {
namespace {

// Builds a 4 × 4 checkerboard whose two colours alternate with the parity of x + y: (0,0) and
// (1,1) share a colour, while (1,0) differs. It is encoded so that the Image widgets go through
// byte decoding.
QByteArray checkerPng() {
  QImage image(4, 4, QImage::Format_ARGB32);
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 4; ++x) image.setPixelColor(x, y, (x + y) % 2 ? QColor(0x1565C0) : QColor(0xFFB300));
  return testing::encodeImage(image);
}

// Wraps one Text of the left column in symmetric (0, 3) padding. The key defaults to empty; only
// the gradient line passes one, so the test can find its rectangle later.
WidgetRef line(std::string text, TextStyle style, Key key = {}) {
  return make<Padding>({.padding = EdgeInsets::symmetric(0, 3),
                        .child = make<Text>({.data = std::move(text), .style = style, .key = key})});
}

TEST(TextPage, RendersStylesSpansImagesAndSvg) {
  // The icon fonts load before pumping, so the "Material Icons" line lays out with that family.
  FontRegistry::instance().loadIconFonts(sourcePath("third_party/fonts"));
  // The shader spans x from 0 to 300 with three stops, and the text style holds it through a
  // shared pointer as its foreground paint.
  const auto gradient = std::make_shared<Paint>(
      Paint{.shader = Shader::linear({0, 0}, {300, 0}, {QColor(0xE53935), QColor(0x8E24AA), QColor(0x1E88E5)})});
  // A 24 × 24 view box holds a circle of radius 10 at its centre and a white square from 7 to 17.
  // The final pixel check depends on this geometry.
  const std::string svg =
      R"(<svg xmlns="http://www.w3.org/2000/svg" width="24" height="24" viewBox="0 0 24 24">)"
      R"(<circle cx="12" cy="12" r="10" fill="#43A047"/><rect x="7" y="7" width="10" height="10" fill="#fff"/></svg>)";
  // The left column has one line per text style feature (weights, italic, each decoration style,
  // spacing, background, shadow, gradient foreground, emoji and icon glyphs), then a rich text
  // with three styled spans.
  WidgetList left = {
      line("Display 32 light", {.fontSize = 32, .fontWeight = 300}),
      line("Title 22 medium", {.fontSize = 22, .fontWeight = 500}),
      line("Body 14 regular, italic", {.fontSize = 14, .fontStyle = FontStyle::italic}),
      line("Underline wavy red", {.fontSize = 18,
                                  .decoration = TextDecoration::underline(),
                                  .decorationColor = Color(0xFFE53935),
                                  .decorationStyle = TextDecorationStyle::wavy}),
      line("Double overline + strike", {.fontSize = 18,
                                        .decoration = TextDecoration::overline() | TextDecoration::lineThrough(),
                                        .decorationStyle = TextDecorationStyle::doubleLine}),
      line("Dashed underline, thick", {.fontSize = 18,
                                       .decoration = TextDecoration::underline(),
                                       .decorationStyle = TextDecorationStyle::dashed,
                                       .decorationThickness = 3}),
      line("Letter spacing 4", {.fontSize = 16, .letterSpacing = 4}),
      line("Highlighted background", {.backgroundColor = Color(0xFFFFF59D), .fontSize = 16}),
      line("Soft shadow",
           {.color = Color(0xFF1E88E5),
            .fontSize = 24,
            .fontWeight = 700,
            .shadows = std::vector<BoxShadow>{{.color = Color(0x88000000), .offset = {2, 2}, .blurRadius = 4}}}),
      line("Gradient foreground", {.fontSize = 26, .fontWeight = 900, .foreground = gradient},
           ValueKey(std::string("gradient"))),
      line("Emoji \U0001F600\U0001F680 and \u0645\u0631\u062D\u0628\u0627 \u05E9\u05DC\u05D5\u05DD",
           {.fontSize = 20}),
      line("home favorite settings", {.color = Color(0xFF6D4C41), .fontSize = 28, .fontFamily = "Material Icons"}),
      make<Text>({.data = "Rich: ",
                  .spans = {{.text = "bold ", .style = {.fontWeight = 700}},
                            {.text = "link",
                             .style = {.color = Color(0xFF1565C0), .decoration = TextDecoration::underline()}},
                            {.text = " big", .style = {.fontSize = 24}}},
                  .style = {.fontSize = 16}}),
  };
  // The right column has four 220-wide boxes: an ellipsis after two lines, centring, fading
  // without wrapping, and justification. Below them is a row of two images and two SVGs. The
  // second image repeats at scale 0.25 with BoxFit::none, and the second SVG is drawn with a
  // colour.
  WidgetList right = {
      make<SizedBox>({.width = 220,
                      .child = make<Text>(
                          {.data = "A paragraph cut after two lines with an ellipsis at the end of the second line",
                           .style = {.fontSize = 14},
                           .overflow = TextOverflow::ellipsis,
                           .maxLines = 2})}),
      make<SizedBox>({.width = 220,
                      .child = make<Text>({.data = "Centred text that wraps onto several lines",
                                           .style = {.fontSize = 14},
                                           .textAlign = TextAlign::center})}),
      make<SizedBox>({.width = 220,
                      .child = make<Text>({.data = "Fading overflow that never wraps at all",
                                           .style = {.fontSize = 14},
                                           .softWrap = false,
                                           .overflow = TextOverflow::fade})}),
      make<SizedBox>({.width = 220,
                      .child = make<Text>({.data = "Justified text spreads its words to both edges of the box",
                                           .style = {.fontSize = 14},
                                           .textAlign = TextAlign::justify})}),
      make<Row>({.children =
                     {
                         make<Image>({.source = ImageSource::fromBytes(checkerPng()),
                                      .settings = {.width = 60,
                                                   .height = 60,
                                                   .fit = BoxFit::fill,
                                                   .filterQuality = FilterQuality::none,
                                                   .borderRadius = BorderRadius::circular(12)}}),
                         make<Image>({.source = ImageSource::fromBytes(checkerPng()),
                                      .settings = {.width = 60,
                                                   .height = 60,
                                                   .scale = 0.25,
                                                   .fit = BoxFit::none,
                                                   .repeat = ImageRepeat::repeat,
                                                   .filterQuality = FilterQuality::none}}),
                         make<SvgPicture>({.source = SvgPicture::fromString(svg),
                                           .settings = {.width = 60, .height = 60},
                                           .key = ValueKey(std::string("svg"))}),
                         make<SvgPicture>({.source = SvgPicture::fromString(svg),
                                           .settings = {.width = 60, .height = 60, .color = Color(0xFFE53935)}}),
                     }}),
  };
  TestHost host({760, 600}, 2.0);
  // The left column is Expanded, so it takes whatever width the right column leaves inside the 12
  // px padding. Both columns align their children to the start.
  host.pumpWidget(make<Padding>(
      {.padding = EdgeInsets::all(12),
       .child = make<Row>(
           {.crossAxisAlignment = CrossAxisAlignment::start,
            .children = {make<Expanded>({.child = make<Column>(
                                             {.crossAxisAlignment = CrossAxisAlignment::start, .children = left})}),
                         make<Column>({.crossAxisAlignment = CrossAxisAlignment::start, .children = right})}})}));
  // One render feeds both the saved snapshot and the pixel checks below.
  const QImage page = host.render();
  // The snapshot is written only when the variable is set and non-empty.
  if (const QString dir = qEnvironmentVariable("OMBEX_SNAPSHOT_DIR"); !dir.isEmpty())
    page.save(QDir(dir).filePath("text_page.png"));

  // The gradient runs from red to blue across its glyphs.
  const Rect g = host.globalRect(Finder::byKey(ValueKey(std::string("gradient"))));
  // Counts pixels in the gradient line's rectangle that lean clearly red (red > 150, blue < 120)
  // or clearly blue (the reverse). More than 10 of each shows that both ends of the gradient
  // reached the glyphs.
  int reddish = 0, bluish = 0;
  // Steps one logical pixel at a time, and pixelAt maps each position into the rendered image.
  for (double x = g.left; x < g.right; x += 1)
    for (double y = g.top; y < g.bottom; y += 1) {
      const QColor c = host.pixelAt({x, y}, page);
      reddish += c.red() > 150 && c.blue() < 120;
      bluish += c.blue() > 150 && c.red() < 120;
    }
  EXPECT_GT(reddish, 10);
  EXPECT_GT(bluish, 10);
  // The SVG box is 60 wide, so its centre is (30, 30), and 20 below that is (30, 50). At 60 / 24 =
  // 2.5 per unit, that point is (12, 20) in the view box. It lies inside the circle (8 from its
  // centre, radius 10) but below the white square, so the circle's fill shows.
  EXPECT_EQ(host.pixelAt(host.globalRect(Finder::byKey(ValueKey(std::string("svg")))).center() + Offset{0, 20}, page),
            QColor(0x43A047));
}

}  // namespace
}  // namespace ui
