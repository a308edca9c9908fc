#include "ui/painting/gaussian_blur.h"

#include "tests/ui/painting/paint_test_support.h"

#include <gtest/gtest.h>

#include <cmath>

namespace ui {
namespace {

QImage alphaImage(int w, int h, uchar fill = 0) {
  QImage image(w, h, QImage::Format_Alpha8);
  image.fill(fill);
  return image;
}

long alphaSum(const QImage& image) {
  long sum = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) sum += image.constScanLine(y)[x];
  return sum;
}

TEST(GaussianBlur, SigmaFromRadius) {
  struct Case {
    double radius, sigma;
  };
  for (const Case c : {Case{0, 0}, Case{-3, 0}, Case{1, 1.07735}, Case{10, 6.2735}, Case{24, 14.35640}})
    EXPECT_NEAR(blurSigmaFromRadius(c.radius), c.sigma, 1e-6) << c.radius;
}

TEST(GaussianBlur, ProfileOfALineFollowsTheGaussian) {
  // A one-pixel vertical line blurred along x spreads as the normal curve.
  for (double sigma : {2.0, 5.0, 9.0}) {
    QImage image = alphaImage(121, 3);
    for (int y = 0; y < 3; ++y) image.scanLine(y)[60] = 255;
    const QImage out = gaussianBlur(image, sigma, 0);
    const uchar* row = out.constScanLine(1);
    const double peak = 255 / (sigma * std::sqrt(2 * M_PI));
    EXPECT_NEAR(row[60], peak, 1.0) << sigma;
    for (double k : {1.0, 2.0}) {
      const int d = int(std::lround(k * sigma));
      const double want = peak * std::exp(-d * d / (2 * sigma * sigma));
      EXPECT_NEAR(row[60 + d], want, 1.0) << "sigma " << sigma << " at " << d;
      EXPECT_EQ(row[60 + d], row[60 - d]) << "symmetric";
    }
    EXPECT_LE(row[60 + blurExtent(sigma) + 1], 0) << "nothing past three sigma";
    // The columns stay as they were: no blur along y.
    EXPECT_EQ(out.constScanLine(0)[60], row[60]);
  }
}

TEST(GaussianBlur, LargeSigmasStayCloseToTheGaussian) {
  // Past the exact range the blur runs on a downsampled copy; the profile of
  // a wide bar (high values, so rounding does not hide the shape) stays
  // within a few percent.
  for (double sigma : {16.0, 40.0}) {
    const int w = 601, mid = 300;
    QImage image = alphaImage(w, 2);
    for (int y = 0; y < 2; ++y)
      for (int x = mid - 2; x <= mid + 2; ++x) image.scanLine(y)[x] = 255;
    QImage spread = gaussianBlur(image, sigma, 0);
    const double peak = 5 * 255 / (sigma * std::sqrt(2 * M_PI));
    const uchar* row = spread.constScanLine(1);
    EXPECT_NEAR(row[mid], peak, peak * 0.06 + 1) << sigma;
    const int d = int(sigma);
    EXPECT_NEAR(row[mid + d], peak * std::exp(-0.5), peak * 0.06 + 1) << sigma;
    EXPECT_NEAR(row[mid - 2 * d], peak * std::exp(-2.0), peak * 0.06 + 1) << sigma;
    EXPECT_NEAR(double(alphaSum(spread)) / alphaSum(image), 1.0, 0.05) << sigma;
  }
}

TEST(GaussianBlur, KeepsTheEnergyOfAnInteriorShape) {
  QImage image = alphaImage(80, 80);
  for (int y = 30; y < 50; ++y)
    for (int x = 30; x < 50; ++x) image.scanLine(y)[x] = 200;
  const QImage out = gaussianBlur(image, 4, 4);
  EXPECT_NEAR(double(alphaSum(out)) / alphaSum(image), 1.0, 0.01);
  // Half-way across an edge the blur has half the height.
  EXPECT_NEAR(out.constScanLine(40)[30] / 200.0, 0.5, 0.06);
  // The centre is 2.5 sigma from every edge: erf(2.5 / sqrt 2)^2 of the height.
  EXPECT_NEAR(out.constScanLine(40)[40], 200 * 0.9752, 1.5);
}

TEST(GaussianBlur, EdgeModesDecideWhatLiesBeyondTheImage) {
  struct Case {
    TileMode mode;
    double edgeFraction;  // of the uniform value, at the image's edge pixel
  };
  for (const Case c : {Case{TileMode::decal, 0.5}, Case{TileMode::clamp, 1.0}, Case{TileMode::repeated, 1.0},
                       Case{TileMode::mirror, 1.0}}) {
    const QImage out = gaussianBlur(alphaImage(40, 40, 240), 3, 3, c.mode);
    EXPECT_NEAR(out.constScanLine(20)[0] / 240.0, c.edgeFraction, 0.07) << int(c.mode);
    EXPECT_NEAR(out.constScanLine(20)[20], 240, 1) << int(c.mode);
  }
  // Repeated wraps the far side round: a bright right edge bleeds into the left.
  QImage stripe = alphaImage(40, 4);
  for (int y = 0; y < 4; ++y) stripe.scanLine(y)[39] = 255;
  EXPECT_GT(gaussianBlur(stripe, 2, 0, TileMode::repeated).constScanLine(1)[0], 20);
  EXPECT_EQ(gaussianBlur(stripe, 2, 0, TileMode::decal).constScanLine(1)[0], 0);
}

TEST(GaussianBlur, PremultipliedColourNeverExceedsAlpha) {
  QImage image = test::makeImage(30, 30);
  for (int y = 10; y < 20; ++y)
    for (int x = 10; x < 20; ++x) image.setPixelColor(x, y, QColor(255, 40, 0, 180));
  const QImage out = gaussianBlur(image, 3, 3);
  ASSERT_EQ(out.format(), QImage::Format_ARGB32_Premultiplied);
  for (int y = 0; y < 30; ++y)
    for (int x = 0; x < 30; ++x) {
      const QRgb p = reinterpret_cast<const QRgb*>(out.constScanLine(y))[x];
      ASSERT_LE(qRed(p), qAlpha(p));
      ASSERT_LE(qGreen(p), qAlpha(p));
    }
  // The hue survives the spread: unpremultiplied it is still the same orange.
  const QColor c = out.pixelColor(8, 15);
  EXPECT_GT(c.alpha(), 0);
  EXPECT_NEAR(c.red(), 255, 3);
  EXPECT_NEAR(c.green(), 40, 6);
}

TEST(GaussianBlur, CacheReturnsEarlierResultsForTheSameInput) {
  clearBlurCache();
  QImage image = alphaImage(20, 20);
  image.scanLine(10)[10] = 255;
  const long before = blurComputeCount();
  const QImage a = gaussianBlurCached(image, 2, 2);
  const QImage b = gaussianBlurCached(image, 2, 2);
  EXPECT_EQ(blurComputeCount(), before + 1);
  EXPECT_EQ(a, b);
  gaussianBlurCached(image, 3, 3);
  EXPECT_EQ(blurComputeCount(), before + 2) << "another sigma is another blur";

  // Equal content drawn afresh hits through a caller's key.
  QImage again = image.copy();
  gaussianBlurCached(again, 2, 2, TileMode::decal, "dot");
  gaussianBlurCached(image.copy(), 2, 2, TileMode::decal, "dot");
  EXPECT_EQ(blurComputeCount(), before + 3);
}

TEST(GaussianBlur, ZeroSigmaAndEmptyImagesPassThrough) {
  QImage image = alphaImage(5, 5);
  image.scanLine(2)[2] = 99;
  EXPECT_EQ(gaussianBlur(image, 0, 0), image);
  EXPECT_EQ(gaussianBlur(image, -1, std::nan("")), image);
  EXPECT_TRUE(gaussianBlur(QImage(), 2, 2).isNull());
}

}  // namespace
}  // namespace ui
