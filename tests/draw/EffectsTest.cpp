/*
 * Checks the effect blits of the drawing layer on an 8-bit device, where each back-buffer pixel
 * holds the palette number drawn there. Each assertion can therefore tell which source or colour
 * reached a pixel. Screen brings up the device and clears it to kBackground. Solid creates a
 * surface in a SurfaceTable slot and fills it with one palette number. Span reports which columns
 * of a row changed. The tests cover the card spin, the four-way split, circle spans, numbers,
 * frames, windows and window text.
 */
#include <gtest/gtest.h>

#include "DrawTestSupport.h"

namespace vh::draw::test {
namespace {

constexpr int kBackground = 1;  // what the screen shows where nothing was drawn

// An 8-bit screen with a few solid source surfaces: what a pixel shows names
// the palette number it was drawn with.
struct Screen {
  // Members are built in declaration order, so the device must come before the references that
  // read it.
  TestDevice t{kPlain8};
  DrawDevice& dd = *t.dd;
  SurfaceDesc& dst = dd.BackBuffer;

  Screen() {
    EXPECT_TRUE(t.ready);
    DDClear(dd, dst, kBackground);
  }
  SurfaceDesc& Solid(int slot, int w, int h, int palNum, int colorKey = 0) {
    SurfaceDesc& s = dd.SurfaceTable[slot];
    EXPECT_TRUE(DDCreateSurface(dd, s, w, h, colorKey, 0, 0, 0));
    DDFillRect(dd, s, {0, 0, w, h}, palNum);
    return s;
  }
  // On this 8-bit device the raw pixel is the palette number itself.
  int At(int x, int y) const { return int(PixelAt(dst, x, y)); }
  // The drawn columns of one row: [first, end), or {-1, -1} when none.
  std::pair<int, int> Span(int y) const {
    int first = -1, end = -1;
    for (int x = 0; x < dst.width; ++x)
      if (At(x, y) != kBackground) {
        if (first < 0) first = x;
        end = x + 1;
      }
    return {first, end};
  }
};

struct SpinCase {
  int phase;
  int inset;  // how far each edge has moved in
  bool back;
};

// Sixteen phases make a full turn, so phase 16 looks like phase 0, and phase 100, which is 4
// modulo 16, shows the back inset by 3. Phases 0 to 3 narrow the front by one pixel per edge each
// step, 4 to 7 widen the back, 8 to 11 narrow it, and 12 to 15 widen the front.
TEST(Effects, SpinPhasesTurnTheCard) {
  // A card 8 wide: the front narrows, the back widens, the back narrows, the front widens.
  const SpinCase cases[] = {
      {0, 0, false}, {1, 1, false}, {3, 3, false}, {4, 3, true},  {5, 2, true},  {7, 0, true},
      {8, 0, true},  {11, 3, true}, {12, 3, false}, {15, 0, false}, {16, 0, false}, {100, 3, true},
  };
  for (const int axis : {0, 1}) {
    for (const SpinCase& c : cases) {
      SCOPED_TRACE("axis " + std::to_string(axis) + " phase " + std::to_string(c.phase));
      Screen s;
      const SurfaceDesc& front = s.Solid(kBmpWork1, 8, 8, 50);
      const SurfaceDesc& back = s.Solid(kBmpWork2, 8, 8, 60);
      EXPECT_TRUE(DDBltSpin(s.dd, s.dst, {100, 200, 8, 8}, front, {0, 0}, back, {0, 0}, {8, 8}, 0, c.phase, axis));
      const int colour = c.back ? 60 : 50;
      for (int k = 0; k < 8; ++k) {
        const bool drawn = k >= c.inset && k < 8 - c.inset;
        // Axis 0 narrows the card across, so the middle row is checked. Axis 1 narrows it top to
        // bottom, so the middle column is checked.
        const int x = axis == 0 ? 100 + k : 103;
        const int y = axis == 0 ? 203 : 200 + k;
        ASSERT_EQ(s.At(x, y), drawn ? colour : kBackground) << k;
      }
    }
  }
  Screen s;
  const SurfaceDesc& card = s.Solid(kBmpWork1, 8, 8, 50);
  // Axis 2, a negative phase, and a destination 1 wide for an 8-wide card are each refused, and
  // the row check that follows shows they drew nothing.
  EXPECT_FALSE(DDBltSpin(s.dd, s.dst, {0, 0, 8, 8}, card, {0, 0}, card, {0, 0}, {8, 8}, 0, 3, 2));
  EXPECT_FALSE(DDBltSpin(s.dd, s.dst, {0, 0, 8, 8}, card, {0, 0}, card, {0, 0}, {8, 8}, 0, -1, 0));
  EXPECT_FALSE(DDBltSpin(s.dd, s.dst, {0, 0, 1, 8}, card, {0, 0}, card, {0, 0}, {8, 8}, 0, 3, 0));
  EXPECT_EQ(s.Span(0), std::make_pair(-1, -1));
}

// The 10 by 6 picture has four 5 by 3 quarters coloured 40 to 43, and distance 4 moves each
// quarter 4 pixels out on both axes. The top-right quarter, for example, goes from (55, 60) to
// (59, 56). Exactly 60 changed pixels, the picture's area, shows that nothing else was touched.
TEST(Effects, SplitPushesEachQuarterOutward) {
  Screen s;
  SurfaceDesc& pic = s.Solid(kBmpWork1, 10, 6, 40);
  DDFillRect(s.dd, pic, {5, 0, 5, 3}, 41);
  DDFillRect(s.dd, pic, {0, 3, 5, 3}, 42);
  DDFillRect(s.dd, pic, {5, 3, 5, 3}, 43);
  EXPECT_TRUE(DDBltSplit4(s.dd, s.dst, {50, 60}, pic, {0, 0, 10, 6}, 4, 0));
  struct Quarter {
    int x, y, colour;
  } quarters[] = {{46, 56, 40}, {59, 56, 41}, {46, 67, 42}, {59, 67, 43}};
  int drawn = 0;
  for (int y = 0; y < 480; ++y)
    for (int x = 0; x < 640; ++x) drawn += s.At(x, y) != kBackground;
  EXPECT_EQ(drawn, 60);
  for (const Quarter& q : quarters)
    for (int y = q.y; y < q.y + 3; ++y)
      for (int x = q.x; x < q.x + 5; ++x) ASSERT_EQ(s.At(x, y), q.colour) << x << "," << y;
}

TEST(Effects, CircleSpansFollowTheChord) {
  // Radius 5, one-row bands: half chords trunc(sqrt(25 - k * k)) for rows k = -4..4.
  const int half[] = {3, 4, 4, 4, 5, 4, 4, 4, 3};
  struct Case {
    const char* name;
    int rightClip, halfHeightLimit;
  } cases[] = {{"whole", 640, 480}, {"right_clip", 102, 480}, {"half_height", 640, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Screen s;
    const SurfaceDesc& disc = s.Solid(kBmpWork1, 10, 10, 70);
    CircleBlt b;
    b.dst = &s.dst;
    b.dx = 100;
    b.dy = 50;
    b.rightClip = c.rightClip;
    b.halfHeightLimit = c.halfHeightLimit;
    b.radius = 5;
    b.src = &disc;
    b.sx = 5;
    b.sy = 5;
    EXPECT_TRUE(DDBltCircle(s.dd, b));
    for (int k = -6; k <= 6; ++k) {
      // Row k is drawn over [100 - h, 100 + h), its end cut at rightClip. Only rows within
      // halfHeightLimit of the centre are drawn, so the limit of 2 keeps rows -2 to 2.
      const bool inBand = k >= -4 && k <= 4 && std::abs(k) <= c.halfHeightLimit;
      const int h = inBand ? half[k + 4] : 0;
      const int end = std::min(100 + h, c.rightClip);
      ASSERT_EQ(s.Span(50 + k), inBand ? std::make_pair(100 - h, end) : std::make_pair(-1, -1)) << k;
    }
  }
}

// A disc of transmit colour, radius 8, is cut into a black mask, which is then copied to the
// screen with transparency. On row 24 the chord spans [24, 40), so x = 25 shows the background and
// x = 23 stays black. On row 17 (k = -7) the half chord is trunc(sqrt(15)) = 3, so x = 24 stays
// black even though it lies inside the 16 by 16 square.
TEST(Effects, CircleCutsTheTransparentHoleOfTheDarknessMask) {
  Screen s;
  SurfaceDesc& mask = s.Solid(kBmpWork1, 64, 48, kPalBlack, 1);
  const SurfaceDesc& hole = s.Solid(kBmpWork2, 16, 16, kPalTransmit, 1);
  CircleBlt b{&mask, 32, 24, 64, 48, 8, 1, &hole, 8, 8, 0};
  EXPECT_TRUE(DDBltCircle(s.dd, b));
  DDBlt(s.dd, s.dst, {0, 0}, mask, {0, 0, 64, 48}, 1);
  EXPECT_EQ(s.At(32, 24), kBackground);  // seen through the hole
  EXPECT_EQ(s.At(25, 24), kBackground);
  EXPECT_EQ(s.At(23, 24), kPalBlack);  // just outside the chord
  EXPECT_EQ(s.At(24, 17), kPalBlack);  // corner of the square around the disc stays dark
  EXPECT_EQ(s.At(0, 0), kPalBlack);
}

struct NumberCase {
  uint32_t value;
  int fieldWidth, centre;
  int firstX;
  std::string digits;
};

TEST(Effects, DrawNumberAlignsInItsField) {
  const NumberCase cases[] = {
      {7, 3, 0, 208, "7"},      {7, 3, 1, 204, "7"},       {0, 0, 0, 200, "0"},
      {305, 5, 1, 204, "305"},  {1234, 2, 0, 200, "1234"}, {4294967295u, 0, 0, 200, "4294967295"},
  };
  for (const NumberCase& c : cases) {
    SCOPED_TRACE(c.value);
    Screen s;
    SurfaceDesc& glyphs = s.Solid(kBmpWork1, 40, 6, kPalTransmit, 1);
    // Digit d occupies columns 4d to 4d + 3 of the glyph strip and has palette number 100 + d.
    for (int d = 0; d < 10; ++d) DDFillRect(s.dd, glyphs, {4 * d, 0, 4, 6}, 100 + d);
    // With 4-pixel digits, 7 in a 3-digit field starts at 200 + 2 * 4 = 208 when aligned right and
    // 200 + 2 * 4 / 2 = 204 when centred. 305 centred in 5 digits starts at 204. A number longer
    // than its field, or with field width 0, starts at the field's left edge.
    EXPECT_TRUE(DDDrawNumber(s.dd, s.dst, {200, 30}, glyphs, {0, 0, 4, 6}, 1, c.value, c.fieldWidth, c.centre));
    // Row 32 lies inside the 6-row glyphs drawn from row 30.
    EXPECT_EQ(s.Span(32), std::make_pair(c.firstX, c.firstX + 4 * int(c.digits.size())));
    for (size_t i = 0; i < c.digits.size(); ++i)
      EXPECT_EQ(s.At(c.firstX + 4 * int(i) + 1, 30), 100 + (c.digits[i] - '0')) << i;
  }
}

TEST(Effects, FrameAndWindow) {
  Screen s;
  // The 8 by 7 rectangle at (10, 20) gets a band 2 pixels thick inside its edges. Its interior
  // [12, 16) by [22, 25) and the 2-pixel margin around it must keep the background.
  EXPECT_TRUE(DDFrameRect(s.dd, s.dst, {10, 20, 8, 7}, 2, 9));
  for (int y = 18; y < 29; ++y)
    for (int x = 8; x < 20; ++x) {
      const bool inRect = x >= 10 && x < 18 && y >= 20 && y < 27;
      const bool inBand = inRect && (x < 12 || x >= 16 || y < 22 || y >= 25);
      ASSERT_EQ(s.At(x, y), inBand ? 9 : kBackground) << x << "," << y;
    }

  Screen w;
  SurfaceDesc& picture = w.Solid(kBmpWindow, 30, 30, kPalTransmit, 1);
  DDFillRect(w.dd, picture, {0, 0, 6, 4}, 33);
  // The window shows the top-left 6 by 4 of its picture, and the frame colour covers the one-pixel
  // ring outside that rectangle. The diagonal points just beyond the ring must stay background.
  EXPECT_TRUE(DDDrawWindow(w.dd, w.dst, {100, 100, 6, 4}, picture, 1, kPalFrame));
  for (int y = 99; y < 105; ++y)
    for (int x = 99; x < 107; ++x) {
      const bool inside = x >= 100 && x < 106 && y >= 100 && y < 104;
      ASSERT_EQ(w.At(x, y), inside ? 33 : kPalFrame) << x << "," << y;
    }
  EXPECT_EQ(w.At(98, 99), kBackground);
  EXPECT_EQ(w.At(107, 105), kBackground);
}

TEST(Effects, WindowTextDrawsTheTextAtTheIndent) {
  Screen s;
  SurfaceDesc& picture = s.Solid(kBmpWindow, 40, 20, 33);
  SurfaceDesc& font = s.Solid(kBmpDebug, 128, 256, kPalTransmit, 1);
  // The font is 16 cells across, 8 by 16 each, so 'A' (65) sits in column 1 of cell row 4.
  DDFillRect(s.dd, font, {('A' & 15) * 8, ('A' >> 4) * 16, 8, 16}, 77);
  DDDrawWindowText(s.dd, s.dst, {10, 10, 40, 20}, picture, 2, kPalFrame, font, {8, 16}, "A", 12);
  // The text starts 12 pixels in from the left edge of the window, at x = 22. The pixel before it
  // and the pixel after its 8-pixel cell show the window picture, and (8, 8) lies in the 2-pixel
  // frame.
  EXPECT_EQ(s.At(22, 10), 77);
  EXPECT_EQ(s.At(21, 10), 33);
  EXPECT_EQ(s.At(30, 10), 33);
  EXPECT_EQ(s.At(8, 8), kPalFrame);
}

}  // namespace
}  // namespace vh::draw::test
