/*
 * Checks ColorFilter's per-colour apply() for its blend-mode, matrix and gamma forms against
 * hand-worked results, then applyTo() on whole images. A table of cases drives one loop, and each
 * result is compared channel by channel within a small tolerance. The image test also checks that
 * pixels are filtered in premultiplied form and that other formats are converted first.
 */
#include "ui/painting/color_filter.h"

#include "tests/ui/painting/paint_test_support.h"

#include <gtest/gtest.h>

namespace ui {
namespace {

// Compares all four channels separately within tol and tags every failure with what, so a failing
// table row names itself.
void expectColor(QColor got, QColor want, int tol, const char* what) {
  EXPECT_NEAR(got.red(), want.red(), tol) << what;
  EXPECT_NEAR(got.green(), want.green(), tol) << what;
  EXPECT_NEAR(got.blue(), want.blue(), tol) << what;
  EXPECT_NEAR(got.alpha(), want.alpha(), tol) << what;
}

TEST(ColorFilter, FiltersColours) {
  // Each colour row weights R, G and B by 0.2126, 0.7152 and 0.0722, and the alpha row passes
  // alpha through. Opaque red gives 0.2126 * 255 = 54.2, which rounds to 54 in every channel.
  const std::array<float, 20> greyscale = {0.2126f, 0.7152f, 0.0722f, 0, 0, 0.2126f, 0.7152f, 0.0722f, 0, 0,
                                           0.2126f, 0.7152f, 0.0722f, 0, 0, 0,       0,       0,       1, 0};
  // The fifth column of each row is an offset in 0..255 units, not 0..1. Input (55, 0, 255)
  // becomes (255 - 55, 255 - 0, 255 - 255) = (200, 255, 0).
  const std::array<float, 20> invertWithOffset = {-1, 0, 0,  0, 255, 0, -1, 0, 0, 255,
                                                  0,  0, -1, 0, 255, 0, 0,  0, 1, 0};
  // Only the alpha row is scaled, by 0.5, so alpha 200 becomes 100 and the colour channels stay
  // unchanged.
  const std::array<float, 20> halfAlpha = {1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0.5f, 0};
  struct Case {
    const char* name;
    ColorFilter filter;
    QColor in, want;
  };
  // For srcOver, red at alpha 128/255 over opaque blue gives red 255 * 128/255 = 128 and blue 255
  // * (1 - 128/255) = 127. For modulate, (200, 100, 50) times (128, 255, 0)/255 gives (100, 100,
  // 0). For sRGB to linear, 0.04 lies below the sRGB curve's linear segment, so it is divided by
  // 12.92.
  const Case cases[] = {
      {"none", ColorFilter(), QColor(10, 20, 30), QColor(10, 20, 30)},
      {"srcIn tints keeping alpha", ColorFilter::mode(Qt::red, BlendMode::srcIn), QColor(0, 0, 255, 128),
       QColor(255, 0, 0, 128)},
      {"srcOver of a translucent colour", ColorFilter::mode(QColor(255, 0, 0, 128), BlendMode::srcOver),
       QColor(0, 0, 255), QColor(128, 0, 127)},
      {"modulate", ColorFilter::mode(QColor(128, 255, 0), BlendMode::modulate), QColor(200, 100, 50),
       QColor(100, 100, 0)},
      {"dst keeps the colour", ColorFilter::mode(Qt::red, BlendMode::dst), QColor(1, 2, 3), QColor(1, 2, 3)},
      {"greyscale matrix", ColorFilter::matrix(greyscale), QColor(255, 0, 0), QColor(54, 54, 54)},
      {"matrix offsets are in 0..255", ColorFilter::matrix(invertWithOffset), QColor(55, 0, 255),
       QColor(200, 255, 0)},
      {"matrix on alpha", ColorFilter::matrix(halfAlpha), QColor(10, 20, 30, 200), QColor(10, 20, 30, 100)},
      {"linear to sRGB", ColorFilter::linearToSrgbGamma(), QColor::fromRgbF(0.5f, 0.0f, 1.0f),
       QColor::fromRgbF(0.7354f, 0.0f, 1.0f)},
      {"sRGB to linear", ColorFilter::srgbToLinearGamma(), QColor::fromRgbF(0.5f, 0.04f, 1.0f),
       QColor::fromRgbF(0.2140f, 0.04f / 12.92f, 1.0f)},
  };
  // A tolerance of 1 absorbs the rounding to 8-bit channels that happens in each filter.
  for (const Case& c : cases) expectColor(c.filter.apply(c.in), c.want, 1, c.name);

  // The two gamma curves undo each other.
  const QColor c(37, 128, 211);
  // The intermediate colour is quantised to 8 bits between the two passes, so the round trip only
  // has to land within 1 of the start.
  expectColor(ColorFilter::srgbToLinearGamma().apply(ColorFilter::linearToSrgbGamma().apply(c)), c, 1, "round trip");
}

TEST(ColorFilter, ImagesAreFilteredPerPixelInPremultipliedForm) {
  QImage image = test::makeImage(2, 1);
  image.setPixelColor(0, 0, QColor(0, 0, 255, 128));
  image.setPixelColor(1, 0, QColor(0, 0, 0, 0));
  ColorFilter::mode(Qt::red, BlendMode::srcIn).applyTo(image);
  // Tolerance 2: the pixel is stored premultiplied at alpha 128 and unpremultiplied again when
  // read, which loses some precision.
  expectColor(image.pixelColor(0, 0), QColor(255, 0, 0, 128), 2, "tinted");
  EXPECT_EQ(image.pixelColor(1, 0).alpha(), 0) << "srcIn over nothing stays nothing";

  // Formats other than premultiplied ARGB are converted first.
  QImage rgb(1, 1, QImage::Format_RGB32);
  rgb.fill(QColor(255, 255, 255));
  // Modulating by opaque black multiplies every colour channel by 0 and alpha by 1.
  ColorFilter::mode(QColor(0, 0, 0), BlendMode::modulate).applyTo(rgb);
  // applyTo() changes the image's format in place, so callers see premultiplied ARGB afterwards.
  EXPECT_EQ(rgb.format(), QImage::Format_ARGB32_Premultiplied);
  expectColor(rgb.pixelColor(0, 0), QColor(0, 0, 0), 1, "modulated to black");
}

}  // namespace
}  // namespace ui
