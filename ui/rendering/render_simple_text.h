// A deliberately small text leaf (one style, word wrap, QPainter::drawText)
// so that layouts, the gallery and text finders have real glyphs until the
// text layer brings paragraphs, spans and editing. Baselines are real.
#pragma once

#include "ui/foundation/color.h"
#include "ui/rendering/render_box.h"

#include <QFont>
#include <QString>

namespace ui {

struct SimpleTextStyle {
  double fontSize = 14;
  Color color = Color(0xFF000000);
  int fontWeight = 400;  // 100..900
  std::string fontFamily = {};
  bool operator==(const SimpleTextStyle&) const = default;
};

class RenderSimpleText final : public RenderBox {
 public:
  RenderSimpleText(std::string text, SimpleTextStyle style);
  void setText(std::string text, SimpleTextStyle style);
  void paint(PaintingContext& context, Offset offset) override;

 protected:
  void performLayout() override;
  double computeMinIntrinsicWidth(double height) override;
  double computeMaxIntrinsicWidth(double height) override;
  double computeMinIntrinsicHeight(double width) override;
  double computeMaxIntrinsicHeight(double width) override;
  std::optional<double> computeDistanceToActualBaseline(TextBaseline baseline) override;
  bool hitTestSelf(Offset) override { return true; }

 private:
  QFont font() const;
  Size measure(double maxWidth) const;
  QString text_;
  SimpleTextStyle style_;
};

}  // namespace ui
