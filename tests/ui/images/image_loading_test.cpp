/*
 * Tests how image inputs become sources, how bytes are decoded, and how decoded results are
 * cached. ImageSource is built from base64 text, asset names under a directory, raw bytes, files
 * or URLs. decodeImage and imageFromRgba turn bytes into a DecodeResult that holds either an image
 * with its frames or an error string. ImageCache::instance() resolves a source into a shared
 * ImageStream. Because the cache is a process-wide singleton, the cache fixture clears it around
 * each test, and the network test runs the event loop through waitUntil until its streams finish.
 */
#include "tests/test_paths.h"
#include "tests/ui/images/encoded_image.h"
#include "tests/ui/images/local_http_server.h"
#include "ui/images/image_cache.h"
#include "ui/images/image_source.h"

#include <QFile>
#include <QImageWriter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace ui {
namespace {

using testing::LocalHttpServer;
using testing::solidImage;
using testing::waitUntil;

// Reads a checked-in fixture relative to the source tree through sourcePath; this is how the
// two-frame GIF is obtained, since solidImage only writes single-frame images.
QByteArray fixture(const char* name) {
  QFile f(sourcePath("tests/ui/images/fixtures/") + QLatin1String(name));
  f.open(QIODevice::ReadOnly);
  return f.readAll();
}

TEST(ImageSource, Base64WithOrWithoutADataHeader) {
  const QByteArray png = solidImage(Qt::red);
  const QString b64 = QString::fromLatin1(png.toBase64());
  struct Case {
    const char* name;
    QString text;
    bool decodes;
  };
  // The data-url and padded cases must decode to exactly the same bytes as the plain one, so
  // fromBase64 has to drop the "data:...;base64," header and the surrounding whitespace before
  // decoding.
  const Case cases[] = {
      {"plain", b64, true},
      {"data url", "data:image/png;base64," + b64, true},
      {"padded with spaces", "  " + b64 + "\n", true},
      {"not base64", "%%%not base64%%%", false},
      {"empty", "", false},
  };
  for (const Case& c : cases) {
    const auto s = ImageSource::fromBase64(c.text);
    EXPECT_EQ(s.has_value(), c.decodes) << c.name;
    // Bytes are compared only when the result and the expectation both say the text decoded, so a
    // has_value mismatch is reported once above and an empty optional is never dereferenced.
    if (s && c.decodes) {
      EXPECT_EQ(s->bytes(), png) << c.name;
    }
  }
}

TEST(ImageSource, AssetsResolveInsideTheirDirectoryOnly) {
  struct Case {
    const char* name;
    QString asset;
    QString expected;  // empty: refused
  };
  // The base has a trailing slash, yet each expected path has a single separator: "icons/a.png"
  // becomes "/srv/assets/icons/a.png". In "icons/../../secret.png" the first ".." cancels "icons"
  // and the second climbs above the base, so it is refused like "../secret.png".
  const Case cases[] = {
      {"plain", "icons/a.png", "/srv/assets/icons/a.png"},
      {"leading separator", "/icons/a.png", "/srv/assets/icons/a.png"},
      {"backslashes", "icons\\a.png", "/srv/assets/icons/a.png"},
      {"climbs out", "../secret.png", ""},
      {"climbs out midway", "icons/../../secret.png", ""},
      {"empty", "", ""},
  };
  for (const Case& c : cases) {
    const ImageSource s = ImageSource::fromAsset(c.asset, "/srv/assets/");
    EXPECT_EQ(s.isNull(), c.expected.isEmpty()) << c.name;
    if (!c.expected.isEmpty()) {
      EXPECT_EQ(s.path(), c.expected) << c.name;
    }
  }
}

TEST(ImageSource, SvgIsRecognisedByNamespaceOrName) {
  EXPECT_TRUE(ImageSource::fromBytes(R"(<svg xmlns="http://www.w3.org/2000/svg"/>)").looksLikeSvg());
  EXPECT_FALSE(ImageSource::fromBytes(solidImage(Qt::red)).looksLikeSvg());
  EXPECT_TRUE(ImageSource::fromFile("/a/b.svg").looksLikeSvg());
  // Name matching ignores the query string but not case: "y.svg?z=1" counts as SVG, while "y.SVG"
  // does not.
  EXPECT_TRUE(ImageSource::fromUrl(QUrl("http://x/y.svg?z=1")).looksLikeSvg());
  EXPECT_FALSE(ImageSource::fromUrl(QUrl("http://x/y.SVG")).looksLikeSvg());
}

TEST(ImageDecoder, DecodesFormatsAndReportsBadBytes) {
  struct Case {
    const char* name;
    QByteArray bytes;
    bool ok;
  };
  // "truncated png" keeps only the first 20 bytes, enough for the PNG signature but not the pixel
  // data. Each failing case must also come with a non-empty error string.
  const Case cases[] = {
      {"png", solidImage(Qt::red), true},
      {"jpeg", solidImage(Qt::red, {8, 8}, "JPEG"), true},
      {"bmp", solidImage(Qt::red, {8, 8}, "BMP"), true},
      {"gif", fixture("two_frames.gif"), true},
      {"garbage", "definitely not an image", false},
      {"truncated png", solidImage(Qt::red).left(20), false},
      {"empty", {}, false},
  };
  for (const Case& c : cases) {
    const DecodeResult r = decodeImage(c.bytes);
    EXPECT_EQ(r.image != nullptr, c.ok) << c.name;
    if (!c.ok) {
      EXPECT_FALSE(r.error.empty()) << c.name;
    }
  }
  // WebP is checked only when this Qt build can write it; otherwise solidImage would have no
  // encoder for the format. Reading the green channel at the centre (4,4) of the 8x8 image checks
  // the decoded colour, not just that decoding succeeded.
  if (QImageWriter::supportedImageFormats().contains("webp")) {
    const DecodeResult webp = decodeImage(solidImage(Qt::green, {8, 8}, "WEBP"));
    ASSERT_TRUE(webp.image);
    EXPECT_EQ(webp.image->first().pixelColor(4, 4).green(), 255);
  }
}

TEST(ImageDecoder, AnimatedGifKeepsEveryFrameWithItsDelay) {
  const DecodeResult r = decodeImage(fixture("two_frames.gif"));
  ASSERT_TRUE(r.image);
  ASSERT_EQ(r.image->frames.size(), 2u);
  EXPECT_TRUE(r.image->isAnimated());
  // Pixel (1,1) is red in frame 0 and blue in frame 1, which checks that the frames keep their
  // order. The 50 ms delay is read from the fixture.
  EXPECT_EQ(r.image->frames[0].image.pixelColor(1, 1), QColor(Qt::red));
  EXPECT_EQ(r.image->frames[1].image.pixelColor(1, 1), QColor(Qt::blue));
  EXPECT_EQ(r.image->frames[0].durationMs, 50);
}

TEST(ImageDecoder, CacheSizeDecodesSmallerKeepingTheAspectRatio) {
  // The second argument bounds the decoded size. The 40x20 image is scaled so its 40-pixel width
  // becomes 10, and the height follows at 20 × 10 / 40 = 5.
  const DecodeResult r = decodeImage(solidImage(Qt::red, {40, 20}), 10);
  ASSERT_TRUE(r.image);
  EXPECT_EQ(r.image->first().size(), QSize(10, 5));
}

TEST(ImageDecoder, RawRgbaFramesNeedTheExactByteCount) {
  QByteArray pixels;
  for (int i = 0; i < 6; ++i) pixels += QByteArray::fromHex("ff000080");  // red, half alpha
  // 3 × 2 pixels × 4 bytes = 24 bytes, which is exactly the six pixels built above. Pixel (2,1) is
  // the last pixel.
  const DecodeResult ok = imageFromRgba(3, 2, pixels);
  ASSERT_TRUE(ok.image);
  const QColor c = ok.image->first().pixelColor(2, 1);
  EXPECT_EQ(c.red(), 255);
  EXPECT_EQ(c.alpha(), 0x80);
  struct Case {
    quint32 w, h;
    qsizetype bytes;
  };
  // 3x3 needs 36 bytes but gets 24. A zero width or height is refused even though 0 bytes matches.
  // For 0xFFFFFFFF × 0xFFFFFFFF × 4 the byte count overflows even 64 bits, and the test still
  // requires refusal, with an error that mentions "bad raw frame".
  for (const Case& c : {Case{3, 3, 24}, Case{0, 2, 0}, Case{3, 0, 0}, Case{0xFFFFFFFF, 0xFFFFFFFF, 16}}) {
    const DecodeResult bad = imageFromRgba(c.w, c.h, pixels.left(c.bytes));
    EXPECT_FALSE(bad.image);
    EXPECT_NE(bad.error.find("bad raw frame"), std::string::npos);
  }
}

// ImageCache is a singleton shared by every test in the process, so clearing it both before and
// after each test stops entries from leaking between tests.
class ImageCacheTest : public ::testing::Test {
 protected:
  void SetUp() override { ImageCache::instance().clear(); }
  void TearDown() override { ImageCache::instance().clear(); }
};

TEST_F(ImageCacheTest, MemoryAndFileSourcesCompleteAtOnceAndAreShared) {
  QTemporaryDir dir;
  const QString path = dir.filePath("red.png");
  {
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write(solidImage(Qt::red));
  }
  // The asset case passes dir.path() without a trailing separator, so joining must add one. All
  // three sources decode the same red image.
  for (const ImageSource& source : {ImageSource::fromBytes(solidImage(Qt::red)), ImageSource::fromFile(path),
                                    ImageSource::fromAsset("red.png", dir.path())}) {
    auto stream = ImageCache::instance().resolve(source);
    ASSERT_EQ(stream->status(), ImageStream::Status::ready) << source.key();
    EXPECT_TRUE(stream->completedSynchronously());
    EXPECT_EQ(stream->image()->first().pixelColor(2, 2), QColor(Qt::red));
    // A second resolve of the same source must return the very same stream pointer, not an equal
    // copy.
    EXPECT_EQ(ImageCache::instance().resolve(source), stream);
  }
}

TEST_F(ImageCacheTest, FailuresAreReportedAndNotKept) {
  auto missing = ImageCache::instance().resolve(ImageSource::fromFile("/nonexistent/x.png"));
  EXPECT_EQ(missing->status(), ImageStream::Status::failed);
  EXPECT_NE(missing->error().find("cannot open"), std::string::npos);
  auto bad = ImageCache::instance().resolve(ImageSource::fromBytes("not an image"));
  EXPECT_EQ(bad->status(), ImageStream::Status::failed);
  // Neither failed source is counted, so failed streams are handed back to the caller without
  // being stored in the cache.
  EXPECT_EQ(ImageCache::instance().count(), 0u);
}

TEST_F(ImageCacheTest, LeastRecentlyUsedImagesGoFirst) {
  ImageCache& cache = ImageCache::instance();
  // Trace with a limit of 2: red (a) and green (b) fill the cache; re-resolving red makes b the
  // oldest; blue then evicts b; so red still returns a, while green comes back as a new stream.
  cache.setMaximumSize(2);
  auto a = cache.resolve(ImageSource::fromBytes(solidImage(Qt::red)));
  auto b = cache.resolve(ImageSource::fromBytes(solidImage(Qt::green)));
  EXPECT_EQ(cache.resolve(ImageSource::fromBytes(solidImage(Qt::red))), a);  // a is now the newest
  cache.resolve(ImageSource::fromBytes(solidImage(Qt::blue)));
  EXPECT_EQ(cache.count(), 2u);
  EXPECT_EQ(cache.resolve(ImageSource::fromBytes(solidImage(Qt::red))), a);
  EXPECT_NE(cache.resolve(ImageSource::fromBytes(solidImage(Qt::green))), b);  // b was dropped
  // Raises the limit again, because the singleton outlives this test.
  cache.setMaximumSize(1000);
}

TEST_F(ImageCacheTest, NetworkImagesLoadAsynchronouslyAndHttpErrorsFail) {
  LocalHttpServer server;
  server.serve("/red.png", {200, solidImage(Qt::red)});
  server.serve("/broken.png", {200, "garbage"});
  auto ok = ImageCache::instance().resolve(ImageSource::fromUrl(server.url("/red.png")));
  auto missing = ImageCache::instance().resolve(ImageSource::fromUrl(server.url("/missing.png")));
  auto broken = ImageCache::instance().resolve(ImageSource::fromUrl(server.url("/broken.png")));
  // Checked right after resolve, before any events are processed: a network source starts out
  // loading instead of completing at once.
  EXPECT_EQ(ok->status(), ImageStream::Status::loading);
  ASSERT_TRUE(waitUntil([&] { return ok->isDone() && missing->isDone() && broken->isDone(); }));
  EXPECT_EQ(ok->status(), ImageStream::Status::ready);
  EXPECT_FALSE(ok->completedSynchronously());
  EXPECT_EQ(ok->image()->first().pixelColor(1, 1), QColor(Qt::red));
  EXPECT_EQ(missing->status(), ImageStream::Status::failed);
  EXPECT_NE(missing->error().find("404"), std::string::npos) << missing->error();
  // "/broken.png" answers 200, so this failure comes from decoding the garbage body, not from
  // HTTP.
  EXPECT_EQ(broken->status(), ImageStream::Status::failed);
  // The cached one is not fetched again.
  const int served = server.requests();
  EXPECT_EQ(ImageCache::instance().resolve(ImageSource::fromUrl(server.url("/red.png"))), ok);
  // The server's request count stays the same, so resolving a cached URL does not start another
  // fetch.
  EXPECT_EQ(server.requests(), served);
}

}  // namespace
}  // namespace ui
