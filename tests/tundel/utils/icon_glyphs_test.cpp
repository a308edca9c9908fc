// The icon fonts really draw the glyphs the codes select: each code's text,
// shaped in its font, becomes one glyph (the ligature), not a run of letters.
// Writes a page of them to <temp>/ombex_icon_page.png for a look.
#include "tests/test_paths.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFont>
#include <QGlyphRun>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QTextLayout>

#include "tundel/utils/icon_tables.h"
#include "tundel/utils/icons.h"
#include "ui/text/font_registry.h"

namespace tundel {
namespace {

int glyphCount(const ui::IconData& icon) {
  QFont font(ui::FontRegistry::instance().resolve(icon.fontFamily));
  font.setPixelSize(24);
  QTextLayout layout(QString::fromStdString(icon.glyphText), font);
  layout.beginLayout();
  layout.createLine();
  layout.endLayout();
  int count = 0;
  for (const QGlyphRun& run : layout.glyphRuns()) count += int(run.glyphIndexes().size());
  return count;
}

TEST(IconGlyphs, EveryCodeShapesIntoOneGlyphOfItsOwnFont) {
  // A style's font lacks some names of the others: a name drawn in the wrong
  // style's font comes out as a run of letters.
  const auto loaded = ui::FontRegistry::instance().loadIconFonts(sourcePath("third_party/fonts"));
  ASSERT_EQ(loaded.size(), 5u) << "icon fonts missing: run ./dev setup";
  std::vector<int64_t> codes;
  for (size_t i = 0; i < kMaterialIconCount; ++i) codes.push_back(iconCode(IconSet::material, int(i)));
  for (size_t i = 0; i < kIosIconCount; ++i)
    if (kIosIconTable[i].ligature) codes.push_back(iconCode(IconSet::ios, int(i)));
  for (int64_t code : codes) {
    const auto icon = iconDataForCode(code);
    ASSERT_TRUE(icon) << std::hex << code;
    EXPECT_EQ(glyphCount(*icon), 1) << icon->fontFamily << " " << icon->glyphText;
  }

  // A page of a few for a look.
  const int64_t shown[] = {iconCode(IconSet::material, 0),    iconCode(IconSet::material, 1),
                           iconCode(IconSet::material, 2),    iconCode(IconSet::material, 3),
                           iconCode(IconSet::material, 8824), iconCode(IconSet::ios, 3),
                           iconCode(IconSet::ios, 500),       iconCode(IconSet::ios, 1321)};
  const int cell = 48;
  QImage page(cell * 8, cell, QImage::Format_ARGB32_Premultiplied);
  page.fill(Qt::white);
  QPainter painter(&page);
  for (size_t i = 0; i < std::size(shown); ++i) {
    const auto icon = iconDataForCode(shown[i]);
    QFont font(ui::FontRegistry::instance().resolve(icon->fontFamily));
    font.setPixelSize(32);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(QRect(int(i) * cell, 0, cell, cell), Qt::AlignCenter, QString::fromStdString(icon->glyphText));
  }
  painter.end();
  page.save(QDir::temp().filePath(QStringLiteral("ombex_icon_page.png")));
}

TEST(IconGlyphs, CommittedNameListsMatchTheFonts) {
  QProcess check;
  check.start(pythonPath(), {sourcePath("tools/icon_ligatures.py"), QStringLiteral("check"),
                             sourcePath("third_party/fonts")});
  ASSERT_TRUE(check.waitForFinished(120000));
  EXPECT_EQ(check.exitCode(), 0) << check.readAllStandardOutput().toStdString()
                                 << check.readAllStandardError().toStdString();
}

}  // namespace
}  // namespace tundel
