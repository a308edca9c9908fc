/*
 * Checks Color, a packed 0xAARRGGBB value: channel reads, opacity changes, clamped construction,
 * round trips to QColor and hex, lerp, alpha blending and luminance.
 */
#include "ui/foundation/color.h"

#include <gtest/gtest.h>

namespace ui {
namespace {

TEST(Color, ChannelsOpacityAndConversion) {
  const Color c(0x80FF4020);
  EXPECT_EQ(c.alpha(), 0x80);
  EXPECT_EQ(c.red(), 0xFF);
  EXPECT_EQ(c.withOpacity(1.0).alpha(), 255);
  EXPECT_EQ(c.withOpacity(2.0).alpha(), 255);  // clamped
  // 0.5 × 255 = 127.5 gives 128; scaleOpacity multiplies the current alpha, 128 × 0.5 = 64.
  EXPECT_EQ(c.withOpacity(0.5).alpha(), 128);
  EXPECT_EQ(c.scaleOpacity(0.5).alpha(), 64);
  // Channels are clamped into 0–255: 300 → 0xFF and −5 → 0.
  EXPECT_EQ(Color::fromARGB(300, -5, 7, 8), Color(0xFF000708));
  EXPECT_EQ(Color::fromQColor(c.toQColor()), c);
  EXPECT_EQ(c.toQColor().alpha(), 0x80);  // not premultiplied
  EXPECT_EQ(c.toHex(), "#80FF4020");
}

TEST(Color, LerpAndBlend) {
  EXPECT_EQ(Color::lerp(Color(0xFF000000), Color(0xFFFFFFFF), 0.5), Color(0xFF808080));
  EXPECT_EQ(Color::lerp(Color(0x00FF0000), Color(0xFF0000FF), 0.0), Color(0x00FF0000));
  // Half-transparent white over black gives mid grey 0x80.
  EXPECT_EQ(Color::alphaBlend(Color(0x80FFFFFF), Color(0xFF000000)), Color(0xFF808080));
  EXPECT_EQ(Color::alphaBlend(Color(0x00FFFFFF), Color(0xFF123456)), Color(0xFF123456));
  EXPECT_NEAR(Color::white().computeLuminance(), 1.0, 1e-9);
}

}  // namespace
}  // namespace ui
