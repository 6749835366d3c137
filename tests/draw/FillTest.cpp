/*
 * Checks how DDFillRect turns a palette number into a stored pixel in each drawing mode, and that
 * the rectangle is cut to its surface.
 */
#include <gtest/gtest.h>

#include "DrawTestSupport.h"

namespace vh::draw::test {
namespace {

// A transmit colour that differs from palette entry 0, so palette number 0
// shows which one a mode uses.
constexpr Rgb kKey{8, 4, 248};

TEST(Fill, PaletteNumberColoursPerMode) {
  for (const Mode& mode : kAllModes) {
    SCOPED_TRACE(mode.name);
    TestDevice t(mode);
    ASSERT_TRUE(t.ready);
    DrawDevice& dd = *t.dd;
    BmpLayout key;
    key.bitCount = 24;
    // The key picture is a 1 by 1 24-bit picture whose only pixel is kKey, and it becomes the
    // transmit colour.
    key.pixel = [](int, int) { return PackXrgb(kKey.red, kKey.green, kKey.blue); };
    t.data.Write("Key.bmp", BuildBmp(key));
    ASSERT_TRUE(DDSetTransmit(dd, "bmp\\Key.bmp"));
    const Rgb keyShown = {dd.transmit.rgbTransmit.rgbtRed, dd.transmit.rgbTransmit.rgbtGreen,
                          dd.transmit.rgbTransmit.rgbtBlue};
    for (const int palNum : {0, 16, 255, 300, -1}) {
      SCOPED_TRACE(palNum);
      t.diag.debugLines.clear();
      ASSERT_TRUE(DDFillRect(dd, dd.BackBuffer, {3, 4, 5, 6}, palNum));
      // Numbers outside 0 to 255 are drawn as 0 and must add one debug line. Numbers inside the
      // range add none.
      const int n = palNum < 0 || palNum > 255 ? 0 : palNum;
      uint32_t want;
      // An 8-bit surface stores the number itself. With Direct3D, number 0 is stored as the
      // transmit colour. Otherwise the true palette colour is packed at the device's depth.
      if (mode.bits == 8)
        want = static_cast<uint32_t>(n);
      else if (mode.direct3D && n == 0)
        want = RawColor(dd, keyShown);
      else
        want = RawColor(dd, {dd.TruePalette[n].red, dd.TruePalette[n].green, dd.TruePalette[n].blue});
      EXPECT_EQ(PixelAt(dd.BackBuffer, 3, 4), want);
      EXPECT_EQ(PixelAt(dd.BackBuffer, 7, 9), want);
      EXPECT_EQ(t.diag.debugLines.size(), n == palNum ? 0u : 1u);
    }
    // The last number tried is -1, drawn as 0. In plain 16-bit mode it must stay palette entry 0,
    // not the transmit colour.
    if (mode.bits == 16 && !mode.direct3D) {
      EXPECT_NE(PixelAt(dd.BackBuffer, 3, 4), RawColor(dd, keyShown));
    }
  }
}

TEST(Fill, RectangleIsCutToTheSurface) {
  TestDevice t(kPlain8);
  ASSERT_TRUE(t.ready);
  DrawDevice& dd = *t.dd;
  DDClear(dd, dd.BackBuffer, 1);
  // The first rectangle keeps only [0, 5) on both axes, and the second keeps the last 5 columns
  // and rows. A rectangle starting at x = 640 or with zero width leaves nothing, so the call
  // returns false.
  EXPECT_TRUE(DDFillRect(dd, dd.BackBuffer, {-5, -5, 10, 10}, 9));
  EXPECT_TRUE(DDFillRect(dd, dd.BackBuffer, {635, 475, 100, 100}, 9));
  EXPECT_FALSE(DDFillRect(dd, dd.BackBuffer, {640, 0, 10, 10}, 9));
  EXPECT_FALSE(DDFillRect(dd, dd.BackBuffer, {0, 0, 0, 10}, 9));
  for (int y = 0; y < 480; ++y)
    for (int x = 0; x < 640; ++x) {
      const bool filled = (x < 5 && y < 5) || (x >= 635 && y >= 475);
      ASSERT_EQ(PixelAt(dd.BackBuffer, x, y), filled ? 9u : 1u) << x << "," << y;
    }
}

}  // namespace
}  // namespace vh::draw::test
