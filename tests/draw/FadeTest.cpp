/*
 * Checks DDFadeIn and DDFadeOut in every drawing mode. Each step redraws the screen in palette
 * number kPicture and advances the fade 6 degrees, so 90 degrees takes 16 calls. Shown reads one
 * pixel of the composed frame. Expected works out the colour from the quarter-sine level of each
 * mode: plain modes scale each channel by level / 256, while Direct3D mixes against black with
 * alpha. In 16-bit modes the colour first goes through RGB565.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "DrawTestSupport.h"

namespace vh::draw::test {
namespace {

constexpr int kPicture = 200;       // palette number of the test picture
constexpr int kLaterPicture = 17;  // what the screen shows once the picture has changed

double Sin(double degrees) { return std::sin(degrees * std::numbers::pi / 180.0); }

// finish = 1 asks the fade to complete on this call.
bool Step(DrawDevice& dd, bool in, int finish = 0) {
  // Scenes draw their screen before every fade step.
  DDClear(dd, dd.BackBuffer, kPicture);
  Palette& shown = dd.ShownPalette;
  return in ? DDFadeIn(dd, shown, kPalFirst, kPalLast, 0, 0, 0, 6.0, dd.TruePalette, finish)
            : DDFadeOut(dd, shown, kPalFirst, kPalLast, 0, 0, 0, 6.0, dd.TruePalette, finish);
}

// Returns the number of the call that reported completion, or -1 if none did within 100 calls.
int CallsToComplete(DrawDevice& dd, bool in) {
  for (int call = 1; call <= 100; ++call)
    if (Step(dd, in)) return call;
  return -1;
}

// What the screen shows at a fade angle, from the definitions of each mode.
uint32_t Expected(const DrawDevice& dd, double angle) {
  const PaletteEntry& e = dd.TruePalette[kPicture];
  Rgb c{e.red, e.green, e.blue};
  // A 16-bit mode can only hold the RGB565 form of the colour, so the expected value starts from
  // that.
  if (dd.BytesPerPixel == 2) c = UnpackRgb565(PackRgb565(c.red, c.green, c.blue));
  auto scale = [&](auto f) { return Rgb{f(c.red), f(c.green), f(c.blue)}; };
  Rgb out;
  if (dd.Direct3D) {
    // At 0 degrees alpha is 255 and the channels fall to 0. At 90 degrees alpha is 0 and each
    // channel becomes (v * 255 + 127) / 255 = v.
    const int alpha = 255 - static_cast<int>(Sin(angle) * 255);
    out = scale([&](int v) { return uint8_t((v * (255 - alpha) + 127) / 255); });
  } else {
    const int level = static_cast<int>(Sin(angle) * 256);
    out = scale([&](int v) { return uint8_t((level * v) >> 8); });
  }
  return ShownColor(dd, out);
}

// The whole screen is one colour, so a single pixel of the 640-wide frame stands for all of it.
uint32_t Shown(const DrawDevice& dd) { return ComposeFrame(dd)[123 * 640 + 321]; }

TEST(Fade, CompletesOnTheSixteenthCallInEveryModeAndAgain) {
  for (const Mode& mode : kAllModes) {
    SCOPED_TRACE(mode.name);
    TestDevice t(mode);
    ASSERT_TRUE(t.ready);
    DrawDevice& dd = *t.dd;
    for (int round = 0; round < 2; ++round) {
      // Call k shows the angle 6(k - 1), so the sixteenth call reaches 90 and reports completion.
      // The second round shows that a finished fade starts cleanly again.
      EXPECT_EQ(CallsToComplete(dd, true), 16);
      EXPECT_EQ(Shown(dd), Expected(dd, 90));
      EXPECT_EQ(CallsToComplete(dd, false), 16);
      EXPECT_EQ(Shown(dd), Expected(dd, 0));
    }
    // finish = 1 completes on the call that carries it.
    EXPECT_TRUE(Step(dd, true, 1));
    EXPECT_EQ(Shown(dd), Expected(dd, 90));
    // A new fade-out without finish does not complete on its first call.
    EXPECT_FALSE(Step(dd, false));
    EXPECT_TRUE(Step(dd, false, 1));
    EXPECT_EQ(Shown(dd), Expected(dd, 0));
  }
}

TEST(Fade, EachFrameShowsTheQuarterSineLevel) {
  for (const Mode& mode : kAllModes) {
    SCOPED_TRACE(mode.name);
    TestDevice t(mode);
    ASSERT_TRUE(t.ready);
    DrawDevice& dd = *t.dd;
    for (int call = 0; call < 16; ++call) {
      Step(dd, true);
      ASSERT_EQ(Shown(dd), Expected(dd, 6.0 * call)) << "fade-in call " << call + 1;
    }
    for (int call = 0; call < 16; ++call) {
      Step(dd, false);
      ASSERT_EQ(Shown(dd), Expected(dd, 90.0 - 6.0 * call)) << "fade-out call " << call + 1;
    }
  }
}

TEST(Fade, PlainPaletteFadeLeavesPixelsAndSnapshotFadeFreezesThePicture) {
  TestDevice t8(kPlain8);
  ASSERT_TRUE(t8.ready);
  // An 8-bit fade changes only ShownPalette, so the back buffer still holds palette number 200.
  Step(*t8.dd, false);
  Step(*t8.dd, false);
  EXPECT_EQ(PixelAt(t8.dd->BackBuffer, 0, 0), uint32_t(kPicture));
  EXPECT_NE(t8.dd->ShownPalette[kPicture].red, t8.dd->TruePalette[kPicture].red);

  TestDevice t32(kPlain32);
  ASSERT_TRUE(t32.ready);
  DrawDevice& dd = *t32.dd;
  // In 32-bit mode the first fade-out step keeps a picture of the screen, so the later clear to 17
  // does not show. The second step shows kPicture at 90 - 6 = 84 degrees.
  Step(dd, false);  // snapshot of palette number 200
  DDClear(dd, dd.BackBuffer, kLaterPicture);
  DDFadeOut(dd, dd.ShownPalette, kPalFirst, kPalLast, 0, 0, 0, 6.0, dd.TruePalette, 0);
  EXPECT_EQ(Shown(dd), Expected(dd, 84));
}

// A fade completed at once must show the live picture, not the snapshot of
// an earlier fade.
TEST(Fade, FinishingAtOnceShowsTheCurrentPicture) {
  TestDevice t(kPlain32);
  ASSERT_TRUE(t.ready);
  DrawDevice& dd = *t.dd;
  // The completed fade leaves a snapshot behind, which finishing the next fade at once must not
  // show.
  ASSERT_EQ(CallsToComplete(dd, true), 16);
  DDClear(dd, dd.BackBuffer, kLaterPicture);
  EXPECT_TRUE(DDFadeIn(dd, dd.ShownPalette, kPalFirst, kPalLast, 0, 0, 0, 6.0, dd.TruePalette, 1));
  EXPECT_EQ(Shown(dd), ShownPalNum(dd, kLaterPicture));
}

}  // namespace
}  // namespace vh::draw::test
