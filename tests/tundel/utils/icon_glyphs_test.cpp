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

TEST(IconGlyphs, EveryStyleShapesItsNameIntoOneGlyph) {
  const auto loaded = ui::FontRegistry::instance().loadIconFonts(sourcePath("third_party/fonts"));
  ASSERT_EQ(loaded.size(), 5u) << "icon fonts missing: run ./dev setup";

  std::vector<int64_t> codes;
  for (int i : {0, 1, 2, 3, 4, 5, 6, 7, 1000, 1001, 1002, 1003, 4000, 6000, 8000})
    codes.push_back(iconCode(IconSet::material, i));
  codes.push_back(iconCode(IconSet::material, int(kMaterialIconCount) - 1));
  codes.push_back(*iconCodeForName(IconSet::material, "ten_k"));
  codes.push_back(*iconCodeForName(IconSet::material, "home_rounded"));
  for (int i : {0, 1, 100, 500, 900}) codes.push_back(iconCode(IconSet::ios, i));
  codes.push_back(iconCode(IconSet::ios, int(kIosIconCount) - 1));

  const int cell = 48;
  QImage page(cell * 8, cell * int((codes.size() + 7) / 8), QImage::Format_ARGB32_Premultiplied);
  page.fill(Qt::white);
  QPainter painter(&page);
  for (size_t i = 0; i < codes.size(); ++i) {
    const auto icon = iconDataForCode(codes[i]);
    ASSERT_TRUE(icon);
    EXPECT_EQ(glyphCount(*icon), 1) << icon->fontFamily << " " << icon->glyphText;
    QFont font(ui::FontRegistry::instance().resolve(icon->fontFamily));
    font.setPixelSize(32);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(QRect(int(i % 8) * cell, int(i / 8) * cell, cell, cell), Qt::AlignCenter,
                     QString::fromStdString(icon->glyphText));
  }
  painter.end();
  page.save(QDir::temp().filePath(QStringLiteral("ombex_icon_page.png")));
}

}  // namespace
}  // namespace tundel
