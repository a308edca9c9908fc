/*
 * Tests the process-wide FontRegistry singleton. It covers loading a font from a file, from bytes
 * and over HTTP under a family name the caller picks, refusing bad input, loading the bundled icon
 * fonts, and laying text out again once a late font arrives. Every test shares
 * FontRegistry::instance(), so a family registered in one test stays registered for the tests
 * after it. For that reason the tests use distinct family names.
 */
#include "ui/text/font_registry.h"
#include "tests/test_paths.h"
#include "tests/ui/images/local_http_server.h"
#include "ui/text/paragraph.h"

#include <QCoroTask>
#include <QFile>
#include <QFontDatabase>
#include <QRawFont>

#include <gtest/gtest.h>

namespace ui {
namespace {

const QString kIosFont = sourcePath("third_party/fonts/ios/Framework7Icons-Regular.ttf");

// An unreadable path yields an empty QByteArray, because readAll on a file that failed to open
// returns no data.
QByteArray readFile(const QString& path) {
  QFile f(path);
  f.open(QIODevice::ReadOnly);
  return f.readAll();
}

TEST(FontRegistry, AFontLoadsUnderTheCallersFamilyName) {
  FontRegistry& r = FontRegistry::instance();
  ASSERT_TRUE(QFile::exists(kIosFont)) << "run ./dev setup to fetch the icon fonts";
  int notified = 0;
  // Counts change notifications; one successful load must notify exactly once. The listener is
  // removed at the end, before the captured counter goes out of scope.
  const ListenerId id = r.changes().addListener([&] { ++notified; });
  ASSERT_TRUE(r.loadFromFile("My Icons", kIosFont));
  EXPECT_EQ(notified, 1);
  EXPECT_TRUE(r.hasFamily("My Icons"));
  // Qt knows the font by the family written inside it.
  EXPECT_NE(r.resolve("My Icons"), "My Icons");
  EXPECT_TRUE(QFontDatabase::families().contains(r.resolve("My Icons")));
  // families() puts the resolved name of the requested family first, then the fallbacks passed in,
  // then the registry's own defaults, as the next two checks assert.
  const QStringList families = r.families(std::string("My Icons"), std::vector<std::string>{"Other"});
  EXPECT_EQ(families.front(), r.resolve("My Icons"));
  EXPECT_EQ(families.mid(1), (QStringList{"Other", "Roboto", "Noto Color Emoji"}));
  r.changes().removeListener(id);
}

TEST(FontRegistry, BadFontBytesAreRefused) {
  FontRegistry& r = FontRegistry::instance();
  // Garbage bytes, empty bytes and a missing file all fail. A failed load registers nothing, so
  // resolve hands the name back unchanged.
  EXPECT_FALSE(r.loadFromBytes("Broken", "not a font at all"));
  EXPECT_FALSE(r.loadFromBytes("Broken", {}));
  EXPECT_FALSE(r.loadFromFile("Broken", "/nonexistent/font.ttf"));
  EXPECT_FALSE(r.hasFamily("Broken"));
  EXPECT_EQ(r.resolve("Broken"), "Broken");
}

TEST(FontRegistry, FontsDownloadOverHttp) {
  testing::LocalHttpServer server;
  // The font comes from a local server, so the download needs no network; /none.ttf is never
  // registered with the server, so that load must fail.
  server.serve("/icons.ttf", {200, readFile(kIosFont)});
  FontRegistry& r = FontRegistry::instance();
  std::optional<bool> ok, missing;
  QObject context;
  // QCoro::connect runs each callback when its load task finishes, and context ties the callbacks'
  // lifetime to this test.
  QCoro::connect(r.loadFromUrl("Downloaded Icons", server.url("/icons.ttf")), &context, [&](bool v) { ok = v; });
  QCoro::connect(r.loadFromUrl("Missing Icons", server.url("/none.ttf")), &context, [&](bool v) { missing = v; });
  // Both loads are counted as pending right after starting. The count drops back to 0 once both
  // finish, whether they succeed or fail.
  EXPECT_EQ(r.pendingLoads(), 2);
  ASSERT_TRUE(testing::waitUntil([&] { return ok && missing; }));
  EXPECT_TRUE(*ok);
  EXPECT_FALSE(*missing);
  EXPECT_TRUE(r.hasFamily("Downloaded Icons"));
  EXPECT_FALSE(r.hasFamily("Missing Icons"));
  EXPECT_EQ(r.pendingLoads(), 0);
}

TEST(FontRegistry, IconFontsLoadByFamily) {
  // Each expected family only has to appear in the returned list; order and extra families don't
  // matter.
  const std::vector<std::string> loaded = FontRegistry::instance().loadIconFonts(sourcePath("third_party/fonts"));
  for (const char* family : {"Material Icons", "Material Icons Outlined", "Material Icons Round",
                             "Material Icons Sharp", "Framework7 Icons"})
    EXPECT_NE(std::find(loaded.begin(), loaded.end(), family), loaded.end()) << family;
}

TEST(FontRegistry, TextLaysOutAgainInALateFont) {
  // A paragraph in a family that arrives later measures differently after.
  Paragraph p;
  p.setText({.text = "home", .style = {.fontSize = 24, .fontFamily = "Late Icons"}});
  p.layout(0, kInfinity);
  // Before the family is registered, the text is measured in whatever font stands in for the
  // unknown name.
  const double before = p.width();
  ASSERT_TRUE(FontRegistry::instance().loadFromFile("Late Icons", kIosFont));
  // invalidate is called before the second layout so the text is shaped again with the newly
  // registered font.
  p.invalidate();
  p.layout(0, kInfinity);
  // The icon font draws the ligature "home" as one glyph.
  EXPECT_LT(p.width(), before);
}

}  // namespace
}  // namespace ui
