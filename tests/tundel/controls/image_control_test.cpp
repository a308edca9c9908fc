// Image sources end to end: each kind drawn, and files outside the assets
// directory refused without being read.
#include "tests/tundel/widgets/control_harness.h"
#include "tests/ui/images/local_http_server.h"

#include "tundel/backend/tundel_backend.h"
#include "tundel/utils/image_sources.h"
#include "ui/images/image_cache.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace tundel::test {
namespace {

using ui::testing::waitUntil;

// Encodes an 8 x 8 image filled with one colour as PNG bytes. Each source kind is then told apart
// by the single colour found at the centre of the drawn image.
QByteArray png(QColor color) {
  QImage image(8, 8, QImage::Format_ARGB32);
  image.fill(color);
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "PNG");
  return bytes;
}

// Turns raw text into a JSON string literal for the control description. Backslashes are doubled
// first so the backslashes added for quotes are not doubled again, and newlines become spaces. For
// example, a"b becomes "a\"b", quotes included.
std::string jsonString(const QByteArray& text) {
  QByteArray escaped = text;
  escaped.replace("\\", "\\\\").replace("\"", "\\\"").replace("\n", " ");
  return "\"" + escaped.toStdString() + "\"";
}

// The rectangle covers the whole 8 x 8 canvas, so the centre pixel is green whatever the scaling.
constexpr const char* kGreenSvg =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8"><rect width="8" height="8" fill="#00ff00"/></svg>)";

class ImageControlTest : public ::testing::Test {
 protected:
  // The cache is cleared first so an image left from an earlier case cannot be drawn without its
  // source being read. Blue is written only to the file outside the assets directory, so blue on
  // screen means that file was read.
  void SetUp() override {
    ui::ImageCache::instance().clear();
    ASSERT_TRUE(assets.isValid() && outside.isValid());
    QFile in(assets.filePath("red.png"));
    ASSERT_TRUE(in.open(QIODevice::WriteOnly));
    in.write(png(Qt::red));
    in.close();
    QFile out(outside.filePath("secret.png"));
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(png(Qt::blue));
    out.close();
    // The link sits inside the assets directory but leads to the blue file outside it, for the
    // "link leading out" case below.
    QFile::link(outside.filePath("secret.png"), assets.filePath("link.png"));
  }
  // Cleared again so images decoded here do not reach later tests through the shared cache.
  void TearDown() override { ui::ImageCache::instance().clear(); }

  // Shows an Image 40 x 40 with `src` (JSON) and returns the colour at its
  // centre once it has loaded.
  QColor show(ControlHarness& h, const std::string& src, const std::string& extra = "") {
    // A new backend for each call, with the page URL on the local server and the temporary assets
    // directory, so relative and URL sources resolve against these two.
    h.backend = TundelBackend::create(
        {.pageUrl = server.url("/app/").toString().toStdString(), .assetsDir = assets.path().toStdString(),
         .extensions = {h.layouts}});
    // With "fill", the 8 x 8 image is stretched over the full 40 x 40 box, so (20, 20) shows its
    // colour. `extra` goes after src and before the closing brace, so it must start with a comma.
    h.show(R"({"_c": "Image", "_i": 1, "width": 40, "height": 40, "fit": "fill", "src": )" + src + extra + "}");
    QColor centre;
    // Polls until one of three outcomes appears: a pixel other than the white background, an error
    // box, or the error content's "no" text.
    waitUntil([&] {
      h.host.pump();
      centre = h.host.pixelAt({20, 20}, h.host.render(Qt::white));
      return centre != Qt::white || !h.errorBoxes().empty() || h.host.exists(ui::Finder::byText("no"));
    });
    return centre;
  }

  QTemporaryDir assets, outside;
  ui::testing::LocalHttpServer server;
};

TEST_F(ImageControlTest, DrawsEveryKindOfSource) {
  server.serve("/pics/yellow.png", {200, png(Qt::yellow)});
  const QByteArray cyan = png(Qt::cyan);
  // Builds a JSON array of the PNG's byte values. Each value is followed by a comma, and the last
  // comma is then overwritten: bytes 137, 80 give "[137,80," and then "[137,80]". This relies on
  // the PNG never being empty.
  std::string byteList = "[";
  for (char b : cyan) byteList += std::to_string(uint8_t(b)) + ",";
  byteList.back() = ']';
  const struct {
    const char* name;
    std::string src;
    QColor expected;
  } cases[] = {
      {"base64", jsonString(png(Qt::magenta).toBase64()), Qt::magenta},
      {"base64 with a data header", jsonString("data:image/png;base64," + png(Qt::black).toBase64()), Qt::black},
      {"a list of byte values", byteList, Qt::cyan},
      {"inline SVG", jsonString(kGreenSvg), Qt::green},
      {"URL", jsonString(server.url("/pics/yellow.png").toEncoded()), Qt::yellow},
      {"asset", R"("red.png")", Qt::red},
      {"asset with a leading separator", R"("/red.png")", Qt::red},
  };
  // A fresh 100 x 100 harness for each case, so no state is carried from one source kind to the
  // next.
  for (const auto& c : cases) {
    ControlHarness h({}, {100, 100});
    EXPECT_EQ(show(h, c.src), c.expected) << c.name;
    EXPECT_TRUE(h.errorBoxes().empty()) << c.name;
  }
}

TEST_F(ImageControlTest, FilesOutsideTheAssetsDirectoryAreRefused) {
  // Three ways to reach secret.png: a relative path with ".." computed from the assets directory,
  // its absolute path, and the link that lives inside the directory.
  const struct {
    const char* name;
    std::string src;
  } cases[] = {
      {"climbing out", "\"" + QDir(assets.path()).relativeFilePath(outside.filePath("secret.png")).toStdString() + "\""},
      {"absolute path", "\"" + outside.filePath("secret.png").toStdString() + "\""},
      {"link leading out", R"("link.png")"},
  };
  for (const auto& c : cases) {
    ControlHarness h({}, {100, 100});
    // The error content shows the "no" text in place of the image. The test expects that text to
    // appear and the blue secret never to be drawn.
    const QColor shown = show(h, c.src, R"(, "error_content": {"_c": "Probe", "_i": 2, "w": 40, "h": 40, "text": "no"})");
    EXPECT_NE(shown, QColor(Qt::blue)) << c.name;
    EXPECT_TRUE(h.host.exists(ui::Finder::byText("no"))) << c.name;
  }
}

// Each bad "src" must produce exactly one error box with exactly this message.
TEST_F(ImageControlTest, MissingSourceAndBadValuesShowTheirErrors) {
  const struct {
    std::string props;
    std::string error;
  } cases[] = {
      {R"("width": 10)", "Image must have \"src\" specified."},
      {R"("src": "   ")", "A valid src value must be specified."},
      {R"("src": {"a": 1})", "Error decoding src | Map is not a supported source type."},
  };
  for (const auto& c : cases) {
    ControlHarness h;
    h.show(R"({"_c": "Image", "_i": 1, )" + c.props + "}");
    EXPECT_EQ(h.errorBoxes(), std::vector<std::string>{c.error}) << c.props;
  }
}

// The expected classification, case by case: byte values and integer lists become bytes, and an
// empty list gives nothing. Strings are trimmed and kept as a URI unless they are valid base64,
// with or without a data header, in which case they are decoded. An empty string gives neither
// bytes nor a URI, and an integer is an error.
TEST(ResolvedAssetSource, ClassifiesTheWireValue) {
  const struct {
    Value value;
    std::optional<QByteArray> bytes;
    std::optional<std::string> uri;
    bool error;
  } cases[] = {
      {Value(QByteArray("abc")), QByteArray("abc"), {}, false},
      {Value(ValueList{Value(1), Value(2)}), QByteArray("\x01\x02"), {}, false},
      {Value(ValueList{}), {}, {}, false},
      {Value(" logo.png "), {}, "logo.png", false},
      {Value("https://x/y"), {}, "https://x/y", false},
      {Value("www.example"), {}, "www.example", false},
      {Value("aGVsbG8="), QByteArray("hello"), {}, false},
      {Value("data:text/plain;base64,aGVsbG8="), QByteArray("hello"), {}, false},
      {Value("not_base64!"), {}, "not_base64!", false},
      {Value(""), {}, {}, false},
      {Value(5), {}, {}, true},
  };
  for (const auto& c : cases) {
    // Each case checks all three outputs, so a value must land in exactly the expected field and
    // nowhere else.
    const ResolvedAssetSource s = ResolvedAssetSource::from(c.value);
    EXPECT_EQ(s.bytes, c.bytes) << c.value.debugString();
    EXPECT_EQ(s.uri, c.uri) << c.value.debugString();
    EXPECT_EQ(s.error.has_value(), c.error) << c.value.debugString();
  }
}

}  // namespace
}  // namespace tundel::test
