/*
 * Tests the Image, SvgPicture and RawImage widgets by pumping a widget tree into a TestHost. Most
 * tests then render a frame and probe pixel colours; others look up widgets or state through
 * finders. halves gives an image whose two colours show where each part lands, at pins a widget to
 * the top-left so everything outside it stays white, and near absorbs the colour blending that
 * filtering adds at edges. The fixture clears the shared ImageCache around each test. settle runs
 * the event loop and pumps frames, so network loads finish and the widget rebuilds with their
 * result.
 */
#include "tests/test_paths.h"
#include "tests/ui/images/encoded_image.h"
#include "tests/ui/images/local_http_server.h"
#include "ui/framework/error_widget.h"
#include "ui/hosts/test_host.h"
#include "ui/widgets/images/image.h"
#include "ui/widgets/images/raw_image.h"
#include "ui/widgets/images/svg_picture.h"
#include "ui/widgets/layout/align.h"
#include "ui/widgets/text/text.h"

#include <QFile>
#include <QPainter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace ui {
namespace {

using testing::LocalHttpServer;
using testing::solidImage;
using testing::waitUntil;

// An image of `size` pixels, red on its left half and blue on its right.
QByteArray halves(QSize size = {2, 1}) {
  QImage image(size, QImage::Format_ARGB32);
  image.fill(Qt::red);
  // For {2,1} the blue rectangle starts at x = 1 and is 1 wide, so the right pixel is blue. For
  // {40,20} the right 20 columns are blue.
  QPainter(&image).fillRect(QRect(size.width() / 2, 0, size.width() / 2, size.height()), Qt::blue);
  return testing::encodeImage(image);
}

// The top-left Align lets the child take its own size instead of the host's whole area, so pixels
// past the child stay the white background the tests probe for.
WidgetRef at(WidgetRef child) { return make<Align>({.alignment = Alignment::topLeft(), .child = std::move(child)}); }

// Near a colour within a small tolerance (filtering blends edges).
bool near(QColor a, QColor b) {
  // Each colour channel may differ by up to 39; alpha is not compared.
  return std::abs(a.red() - b.red()) < 40 && std::abs(a.green() - b.green()) < 40 &&
         std::abs(a.blue() - b.blue()) < 40;
}

class ImageWidgetTest : public ::testing::Test {
 protected:
  void SetUp() override { ImageCache::instance().clear(); }
  void TearDown() override { ImageCache::instance().clear(); }
  // Pumps frames until the image's load finished and the result is built.
  void settle(TestHost& host, const std::function<bool()>& done) {
    // Each wait step pumps the host so that a finished load can rebuild the tree; the pump after
    // the wait builds the frame that follows the moment done turned true.
    waitUntil([&] {
      host.pump();
      return done();
    });
    host.pump();
  }
};

TEST_F(ImageWidgetTest, ShowsImagesFromEverySource) {
  QTemporaryDir dir;
  {
    QFile f(dir.filePath("red.png"));
    f.open(QIODevice::WriteOnly);
    f.write(solidImage(Qt::red));
  }
  LocalHttpServer server;
  server.serve("/red.png", {200, solidImage(Qt::red)});
  struct Case {
    const char* name;
    ImageSource source;
  };
  const Case cases[] = {
      {"bytes", ImageSource::fromBytes(solidImage(Qt::red))},
      {"base64",
       *ImageSource::fromBase64("data:image/png;base64," + QString::fromLatin1(solidImage(Qt::red).toBase64()))},
      {"file", ImageSource::fromFile(dir.filePath("red.png"))},
      {"asset", ImageSource::fromAsset("red.png", dir.path())},
      {"url", ImageSource::fromUrl(server.url("/red.png"))},
  };
  // Each source yields a 20x20 red image: (10,10) lies inside it and (30,10) lies past its right
  // edge, where the background stays white.
  for (const Case& c : cases) {
    TestHost host({100, 100});
    bool loaded = false;
    host.pumpWidget(at(make<Image>({.source = c.source,
                                    .settings = {.width = 20, .height = 20, .fit = BoxFit::fill},
                                    .onLoaded = [&](bool) { loaded = true; }})));
    settle(host, [&] { return loaded; });
    ASSERT_TRUE(loaded) << c.name;
    EXPECT_TRUE(near(host.pixelAt({10, 10}, host.render()), Qt::red)) << c.name;
    EXPECT_EQ(host.pixelAt({30, 10}, host.render()), QColor(Qt::white)) << c.name;
  }
}

TEST_F(ImageWidgetTest, PlaceholderWhileLoadingThenErrorBuilderOnFailure) {
  LocalHttpServer server;
  struct Case {
    const char* name;
    ImageSource source;
    const char* error;  // part of the message the error builder gets
  };
  const Case cases[] = {
      {"404", ImageSource::fromUrl(server.url("/missing.png")), "404"},
      {"bad bytes", ImageSource::fromBytes("this is not an image"), "decode"},
      {"missing file", ImageSource::fromFile("/nonexistent/dir/x.png"), "cannot open"},
  };
  for (const Case& c : cases) {
    TestHost host;
    std::string reported;
    host.pumpWidget(at(make<Image>(
        {.source = c.source,
         .placeholder = make<Text>({.data = "loading"}),
         .errorBuilder = [](BuildContext&, const std::string& e) { return make<Text>({.data = "failed: " + e}); },
         .onError = [&](const std::string& e) { reported = e; }})));
    // Only the network case is still loading at this point; byte and file failures are reported
    // during pumpWidget itself, so no placeholder appears for them.
    if (c.source.kind() == ImageSource::Kind::network) {
      EXPECT_TRUE(host.exists(Finder::byText("loading"))) << c.name;
    }
    settle(host, [&] { return !reported.empty(); });
    EXPECT_NE(reported.find(c.error), std::string::npos) << c.name << ": " << reported;
    // The error builder must receive the same message that onError reported, and the placeholder
    // must be gone.
    EXPECT_TRUE(host.exists(Finder::byText("failed: " + reported))) << c.name;
    EXPECT_FALSE(host.exists(Finder::byText("loading"))) << c.name;
  }
}

TEST_F(ImageWidgetTest, WithoutAnErrorBuilderAFailureShowsTheErrorMark) {
  TestHost host;
  // The bytes fail to decode at once, so no settle is needed before looking for the ErrorWidget.
  host.pumpWidget(at(make<Image>({.source = ImageSource::fromBytes("nope")})));
  EXPECT_EQ(host.findAll(Finder::byType<RawImage>()).size(), 0u);
  EXPECT_EQ(host.findAll(Finder::byType<ErrorWidget>()).size(), 1u);
}

TEST_F(ImageWidgetTest, FitAndRepeatPlaceThePixels) {
  const ImageSource img = ImageSource::fromBytes(halves({2, 1}));
  const QColor red(Qt::red), blue(Qt::blue), white(Qt::white);
  struct Probe {
    Offset at;
    QColor color;
  };
  struct Case {
    const char* name;
    Size box;
    ImagePaintSettings settings;
    std::vector<Probe> probes;
  };
  // Traces for the 2x1 image in a 40x40 box: contain draws it 40x20 centred, at y 10 to 30; cover
  // draws it 80x40 and shows its middle, red at x 0 to 20 and blue at x 20 to 40; fitHeight in
  // 40x10 draws it 20x10 at x 10 to 30. With scale 0.1 the image is drawn 20x10, red at x 0 to 10
  // and blue at 10 to 20, so repeatX gives red at 25 and white at y 15.
  const std::vector<Case> cases = {
      {"fill", {40, 40}, {.fit = BoxFit::fill}, {{{10, 35}, red}, {{30, 5}, blue}}},
      {"contain letterboxes",
       {40, 40},
       {.fit = BoxFit::contain},
       {{{10, 5}, white}, {{10, 20}, red}, {{30, 20}, blue}, {{30, 35}, white}}},
      {"cover crops the sides", {40, 40}, {.fit = BoxFit::cover}, {{{2, 2}, red}, {{38, 38}, blue}}},
      {"fitHeight",
       {40, 10},
       {.fit = BoxFit::fitHeight},
       {{{5, 5}, white}, {{15, 5}, red}, {{25, 5}, blue}, {{35, 5}, white}}},
      {"aligned right",
       {40, 40},
       {.fit = BoxFit::none, .alignment = Alignment::bottomRight()},
       {{{39.5, 39.5}, blue}, {{38.5, 39.5}, red}, {{20, 20}, white}}},
      {"repeat along x",
       {40, 40},
       {.scale = 0.1, .fit = BoxFit::none, .alignment = Alignment::topLeft(), .repeat = ImageRepeat::repeatX},
       {{{5, 5}, red}, {{15, 5}, blue}, {{25, 5}, red}, {{35, 5}, blue}, {{5, 15}, white}}},
      {"repeat both ways",
       {40, 40},
       {.scale = 0.1, .fit = BoxFit::none, .alignment = Alignment::topLeft(), .repeat = ImageRepeat::repeat},
       {{{25, 35}, red}, {{35, 25}, blue}}},
  };
  for (const Case& c : cases) {
    TestHost host({100, 100});
    ImagePaintSettings s = c.settings;
    s.width = c.box.width;
    s.height = c.box.height;
    // Disabling filtering keeps each image pixel a sharp block, so probes next to a colour
    // boundary, such as x 38.5 and 39.5, read pure colours.
    s.filterQuality = FilterQuality::none;
    host.pumpWidget(at(make<Image>({.source = img, .settings = s})));
    const QImage frame = host.render();
    for (const Probe& p : c.probes)
      EXPECT_TRUE(near(host.pixelAt(p.at, frame), p.color))
          << c.name << " at " << p.at.dx << "," << p.at.dy << ": " << host.pixelAt(p.at, frame).name().toStdString();
  }
}

TEST_F(ImageWidgetTest, SizeFollowsTheImageAspectRatio) {
  TestHost host;
  // With only the width given, the 40x20 image gets height 80 × 20 / 40 = 40.
  host.pumpWidget(at(make<Image>({.source = ImageSource::fromBytes(halves({40, 20})), .settings = {.width = 80}})));
  EXPECT_EQ(host.renderBox(Finder::byType<RawImage>()).size(), (Size{80, 40}));
}

TEST_F(ImageWidgetTest, ColourBlendOpacityAndRoundedCorners) {
  TestHost host({100, 100});
  host.pumpWidget(at(make<Image>({.source = ImageSource::fromBytes(solidImage(Qt::red)),
                                  .settings = {.width = 40,
                                               .height = 40,
                                               .fit = BoxFit::fill,
                                               .color = Color(0xFF00FF00),
                                               .colorBlendMode = BlendMode::srcIn,
                                               .borderRadius = BorderRadius::circular(20)}})));
  QImage frame = host.render();
  EXPECT_TRUE(near(host.pixelAt({20, 20}, frame), Qt::green));
  EXPECT_EQ(host.pixelAt({1, 1}, frame), QColor(Qt::white));  // outside the rounded corner

  host.pumpWidget(at(make<Image>({.source = ImageSource::fromBytes(solidImage(Qt::black)),
                                  .settings = {.width = 40, .height = 40, .fit = BoxFit::fill, .opacity = 0.5}})));
  frame = host.render();
  // Black at 0.5 opacity over white gives about 255 × 0.5 ≈ 128 in each channel.
  EXPECT_NEAR(host.pixelAt({20, 20}, frame).red(), 128, 3);
}

TEST_F(ImageWidgetTest, AnimatedImagesAdvanceFrames) {
  QFile f(sourcePath("tests/ui/images/fixtures/two_frames.gif"));
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  TestHost host({100, 100});
  host.pumpWidget(at(make<Image>({.source = ImageSource::fromBytes(f.readAll()),
                                  .settings = {.width = 20, .height = 20, .fit = BoxFit::fill},
                                  .key = ValueKey(std::string("gif"))})));
  EXPECT_TRUE(near(host.pixelAt({10, 10}, host.render()), Qt::red));
  host.state<ImageState>(Finder::byKey(ValueKey(std::string("gif")))).advanceFrame();
  host.pump();
  EXPECT_TRUE(near(host.pixelAt({10, 10}, host.render()), Qt::blue));
  // The view's clock drives it, one frame delay per frame.
  const int delay =
      host.state<ImageState>(Finder::byKey(ValueKey(std::string("gif")))).stream()->image()->frames[1].durationMs;
  // Delays of 10 ms or less are replaced with 100 ms. One millisecond short of the delay, the
  // frame stays blue; the final millisecond reaches it, and the extra pump builds the new frame.
  const auto frameDelay = std::chrono::milliseconds(delay > 10 ? delay : 100);
  host.pump(frameDelay - std::chrono::milliseconds(1));
  EXPECT_TRUE(near(host.pixelAt({10, 10}, host.render()), Qt::blue));
  host.pump(std::chrono::milliseconds(1));
  host.pump();
  EXPECT_TRUE(near(host.pixelAt({10, 10}, host.render()), Qt::red));
  // Hidden, it waits; shown again, it goes on.
  host.view().tickers().setMuted(true);
  // Three delays is an odd count, so a running clock would have ended on blue; staying red shows
  // that no frame advanced while muted.
  host.pump(frameDelay * 3);
  EXPECT_TRUE(near(host.pixelAt({10, 10}, host.render()), Qt::red));
  host.view().tickers().setMuted(false);
  host.pump();
  EXPECT_TRUE(near(host.pixelAt({10, 10}, host.render()), Qt::blue));
}

TEST_F(ImageWidgetTest, GaplessPlaybackKeepsTheOldImageWhileTheNewOneLoads) {
  LocalHttpServer server;
  server.serve("/blue.png", {200, solidImage(Qt::blue)});
  for (bool gapless : {true, false}) {
    // Clearing the cache on each pass makes the blue URL load over the network again, so both
    // passes really have a loading gap instead of a cache hit.
    ImageCache::instance().clear();
    TestHost host({100, 100});
    auto build = [&](ImageSource s) {
      return at(make<Image>({.source = std::move(s),
                             .settings = {.width = 20, .height = 20, .fit = BoxFit::fill},
                             .gaplessPlayback = gapless}));
    };
    host.pumpWidget(build(ImageSource::fromBytes(solidImage(Qt::red))));
    host.pumpWidget(build(ImageSource::fromUrl(server.url("/blue.png"))));
    const QColor during = host.pixelAt({10, 10}, host.render());
    // While blue is loading, the red image remains only in gapless mode.
    EXPECT_EQ(near(during, Qt::red), gapless) << during.name().toStdString();
    settle(host, [&] { return near(host.pixelAt({10, 10}, host.render()), Qt::blue); });
    EXPECT_TRUE(near(host.pixelAt({10, 10}, host.render()), Qt::blue));
  }
}

// A 10x10 blue square with a matching viewBox.
const std::string kSquare = R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10" viewBox="0 0 10 10">)"
                            R"(<rect x="0" y="0" width="10" height="10" fill="#0000ff"/></svg>)";

TEST_F(ImageWidgetTest, SvgIsFittedContainedByDefaultAndTinted) {
  TestHost host({100, 100});
  host.pumpWidget(
      at(make<SvgPicture>({.source = SvgPicture::fromString(kSquare), .settings = {.width = 40, .height = 20}})));
  QImage frame = host.render();
  // With the default contain fit, the 40x20 box shows a centred 20x20 square at x 10 to 30, so x 5
  // and x 35 are white.
  EXPECT_TRUE(near(host.pixelAt({20, 10}, frame), Qt::blue));
  EXPECT_EQ(host.pixelAt({5, 10}, frame), QColor(Qt::white));  // contained: a centred square
  EXPECT_EQ(host.pixelAt({35, 10}, frame), QColor(Qt::white));

  host.pumpWidget(at(make<SvgPicture>({.source = SvgPicture::fromString(kSquare),
                                       .settings = {.width = 40, .height = 20, .color = Color(0xFFFF0000)}})));
  frame = host.render();
  EXPECT_TRUE(near(host.pixelAt({20, 10}, frame), Qt::red));
  EXPECT_EQ(host.pixelAt({5, 10}, frame), QColor(Qt::white));

  host.pumpWidget(at(make<SvgPicture>(
      {.source = SvgPicture::fromString(kSquare), .settings = {.width = 40, .height = 20, .fit = BoxFit::fill}})));
  // With fill the square stretches over the whole box, so x 2 turns blue.
  EXPECT_TRUE(near(host.pixelAt({2, 10}, host.render()), Qt::blue));
}

TEST_F(ImageWidgetTest, SvgFromFileAndUrlAndErrors) {
  QTemporaryDir dir;
  {
    QFile f(dir.filePath("sq.svg"));
    f.open(QIODevice::WriteOnly);
    f.write(QByteArray::fromStdString(kSquare));
  }
  LocalHttpServer server;
  server.serve("/sq.svg", {200, QByteArray::fromStdString(kSquare)});
  server.serve("/bad.svg", {200, "<svg nonsense"});
  auto errorText = [](BuildContext&, const std::string& e) { return make<Text>({.data = "svg error: " + e}); };
  for (const ImageSource& s :
       {ImageSource::fromFile(dir.filePath("sq.svg")), ImageSource::fromUrl(server.url("/sq.svg"))}) {
    TestHost host({100, 100});
    host.pumpWidget(
        at(make<SvgPicture>({.source = s, .settings = {.width = 20, .height = 20}, .errorBuilder = errorText})));
    // File and URL SVGs load asynchronously here, so the test waits until an SvgLeaf is built.
    settle(host, [&] { return host.exists(Finder::byType<SvgLeaf>()); });
    EXPECT_TRUE(near(host.pixelAt({10, 10}, host.render()), Qt::blue)) << s.key();
  }
  for (const ImageSource& s :
       {ImageSource::fromUrl(server.url("/bad.svg")), ImageSource::fromUrl(server.url("/none.svg")),
        SvgPicture::fromString("<svg nonsense")}) {
    TestHost host;
    host.pumpWidget(at(make<SvgPicture>({.source = s, .errorBuilder = errorText})));
    settle(host, [&] {
      return !host.findAll(Finder::byPredicate("error",
                                               [](const Element& e) {
                                                 auto* t = dynamic_cast<const Text*>(&e.widget());
                                                 // rfind with position 0 checks only whether the text
                                                 // starts with "svg error: ".
                                                 return t && t->props.data.rfind("svg error: ", 0) == 0;
                                               }))
                  .empty();
    });
    // Covered here: malformed SVG from a URL, a 404, and a malformed string; none of them may
    // leave an SvgLeaf.
    EXPECT_FALSE(host.exists(Finder::byType<SvgLeaf>())) << s.key();
  }
}

}  // namespace
}  // namespace ui
