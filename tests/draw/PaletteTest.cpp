/*
 * Checks how the drawing device loads its palette, takes the transmit colour, rotates palette
 * ranges and fades them. Most tests build a TestDevice for each mode in kAllModes and write
 * generated BMP files into its data folder. They then call the DD functions and compare results
 * with TestColor(i), the reference palette used by the support pictures. The failure cases check
 * two things: the output palette or transmit colour stays as it was, and t.diag records a report.
 */
#include <gtest/gtest.h>

#include "DrawTestSupport.h"

namespace vh::draw::test {
namespace {

// Drops the flags byte, so an entry can be compared with an Rgb from TestColor.
Rgb EntryColor(const PaletteEntry& e) { return {e.red, e.green, e.blue}; }

// Which source the palette comes from in each mode, with the default 16 x 16
// Palette.bmp: the colour table, or the pixels as the device depth shows them.
TEST(Palette, LoadsFromTheColorTableOrThePixels) {
  for (const Mode& mode : kAllModes) {
    SCOPED_TRACE(mode.name);
    TestDevice t(mode);
    ASSERT_TRUE(t.ready);
    // Only the non-Direct3D 16-bit mode reads the default palette back from pixels. Its expected
    // colour is put through the same RGB565 pack and unpack, so the low bits it loses are lost on
    // both sides.
    const bool fromPixels16 = !mode.direct3D && mode.bits == 16;
    for (int i = 0; i < 256; ++i) {
      Rgb want = TestColor(i);
      if (fromPixels16) want = UnpackRgb565(PackRgb565(want.red, want.green, want.blue));
      ASSERT_EQ(EntryColor(t.dd->TruePalette[i]), want) << i;
      // Direct3D modes expect flags 255. Otherwise entries 0..9 and 246..255 expect 2 and the rest
      // expect 1. For example, i = 9 gives 2, i = 10 gives 1 and i = 246 gives 2.
      const int flags = mode.direct3D ? 255 : (i <= 9 || i >= 246) ? 2 : 1;
      ASSERT_EQ(t.dd->TruePalette[i].flags, flags) << i;
    }
  }
}

TEST(Palette, NarrowEightBitFileAlwaysGivesItsColorTable) {
  TestDevice t(kPlain16);
  ASSERT_TRUE(t.ready);
  // The picture is 8 x 32 and every pixel is index 0, yet the whole 256-entry colour table comes
  // back, even in a 16-bit mode.
  t.data.Write("Narrow.bmp", PalettePicture(8, 32, [](int, int) { return 0u; }));
  Palette p{};
  ASSERT_TRUE(DDLoadPaletteFromFile(*t.dd, p, "bmp\\Narrow.bmp"));
  for (int i = 0; i < 256; ++i) ASSERT_EQ(EntryColor(p[i]), TestColor(i)) << i;
}

TEST(Palette, TrueColorFileGivesItsTopLeftPixelsAndSmallOnesFail) {
  TestDevice t(kPlain32);
  ASSERT_TRUE(t.ready);
  BmpLayout s;
  s.width = 17;
  s.height = 16;
  s.bitCount = 24;
  // Pixel (x, y) holds TestColor(255 - (y * 16 + x) % 256). Reading the top-left 16 x 16 block row
  // by row therefore gives entry i = TestColor(255 - i); for example, pixel (3, 1) is entry 19 =
  // TestColor(236). Width 17 shows that the extra column is ignored.
  s.pixel = [](int x, int y) {
    const Rgb c = TestColor(255 - (y * 16 + x) % 256);
    return PackXrgb(c.red, c.green, c.blue);
  };
  t.data.Write("True.bmp", BuildBmp(s));
  Palette p{};
  ASSERT_TRUE(DDLoadPaletteFromFile(*t.dd, p, "bmp\\True.bmp"));
  for (int i = 0; i < 256; ++i) ASSERT_EQ(EntryColor(p[i]), TestColor(255 - i)) << i;

  // At 15 rows the top-left block holds only 240 pixels, fewer than 256 entries, so the load must
  // fail.
  s.height = 15;
  t.data.Write("Small.bmp", BuildBmp(s));
  // Kept to prove that neither failing load writes into p.
  const Palette before = p;
  EXPECT_FALSE(DDLoadPaletteFromFile(*t.dd, p, "bmp\\Small.bmp"));
  EXPECT_FALSE(DDLoadPaletteFromFile(*t.dd, p, "bmp\\Missing.bmp"));
  EXPECT_EQ(p, before);
  EXPECT_FALSE(t.diag.reports.empty());
}

// The transmit colour is the top-left pixel of the file, in every form.
TEST(Palette, TransmitColorIsTheTopLeftPixel) {
  for (const Mode& mode : kAllModes) {
    // Index 0 and a nonzero index are both tried. Every other pixel is 1, so reading any pixel but
    // the top-left one gives the wrong colour.
    for (const int topLeft : {0, 77}) {
      SCOPED_TRACE(std::string(mode.name) + " index " + std::to_string(topLeft));
      TestDevice t(mode);
      ASSERT_TRUE(t.ready);
      t.data.Write("Key.bmp", PalettePicture(2, 2, [topLeft](int x, int y) {
                     return x == 0 && y == 0 ? uint32_t(topLeft) : 1u;
                   }));
      ASSERT_TRUE(DDSetTransmit(*t.dd, "bmp\\Key.bmp"));
      const Rgb c = TestColor(topLeft);
      const TransmitColor& tr = t.dd->transmit;
      EXPECT_EQ(tr.rgbTransmit.rgbtRed, c.red);
      EXPECT_EQ(tr.rgbTransmit.rgbtGreen, c.green);
      EXPECT_EQ(tr.rgbTransmit.rgbtBlue, c.blue);
      // The 16-bit form is expected in every mode; the 32-bit and 8-bit forms are checked only in
      // their own depth.
      EXPECT_EQ(tr.wTransmit_16, PackRgb565(c.red, c.green, c.blue));
      if (mode.bits == 32) {
        EXPECT_EQ(tr.dwTransmit_32, PackXrgb(c.red, c.green, c.blue));
      }
      if (mode.bits == 8) {
        EXPECT_EQ(tr.byTransmit_8, topLeft);
      }
    }
  }
}

TEST(Palette, TransmitFromAnUnusableFileFails) {
  TestDevice t(kPlain32);
  ASSERT_TRUE(t.ready);
  const TransmitColor before = t.dd->transmit;
  EXPECT_FALSE(DDSetTransmit(*t.dd, "bmp\\Missing.bmp"));
  // Only the 32-bit form is compared, because the device is kPlain32.
  EXPECT_EQ(t.dd->transmit.dwTransmit_32, before.dwTransmit_32);
  ASSERT_FALSE(t.diag.reports.empty());
  // The exact report text is part of the contract.
  EXPECT_EQ(t.diag.reports.back(), "bmp\\Missing.bmp 作成失敗！");
}

// Entries named by their red byte.
Palette Numbered() {
  Palette p{};
  // Green and blue are 0 and flags are 1, so red alone tells which entry moved where.
  for (int i = 0; i < 256; ++i) p[i] = {uint8_t(i), 0, 0, 1};
  return p;
}

TEST(Palette, RotationInBothDirections) {
  struct Case {
    int count, direction;
    std::vector<int> range;  // entries 2..5 afterwards
  } cases[] = {
      {1, 0, {5, 2, 3, 4}}, {3, 0, {3, 4, 5, 2}}, {1, 1, {3, 4, 5, 2}}, {2, 1, {4, 5, 2, 3}},
      {0, 0, {2, 3, 4, 5}}, {4, 1, {2, 3, 4, 5}}, {5, 0, {5, 2, 3, 4}}, {-1, 0, {3, 4, 5, 2}},
      {1, 2, {2, 3, 4, 5}},
  };
  // Direction 0 moves each entry of 2..5 one place up, with entry 5 wrapping to 2; direction 1
  // moves them down. A count of 5 acts like 1 over the four entries, and counts 0 and 4 leave the
  // range as it was. A count of -1 in direction 0 equals 1 in direction 1, and direction 2 changes
  // nothing.
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.count) + " dir " + std::to_string(c.direction));
    const Palette source = Numbered();
    // The destination starts all zero, and entries outside 2..5 must come out equal to their
    // index. So the source is copied in full, not just the range.
    Palette shown{};
    DDRotatePalette(shown, 2, 5, c.count, c.direction, source);
    for (int i = 0; i < 256; ++i) {
      const int want = i >= 2 && i <= 5 ? c.range[i - 2] : i;
      ASSERT_EQ(shown[i].red, want) << i;
    }
    Palette inPlace = Numbered();
    // Using one palette as both destination and source must give the same result as two separate
    // palettes.
    DDRotatePalette(inPlace, 2, 5, c.count, c.direction, inPlace);
    EXPECT_EQ(inPlace, shown);
  }
}

TEST(Palette, RotationShowsOnlyAtEightBits) {
  for (const Mode& mode : kAllModes) {
    SCOPED_TRACE(mode.name);
    TestDevice t(mode);
    ASSERT_TRUE(t.ready);
    DrawDevice& dd = *t.dd;
    const int first = kPalCycleFirst;
    const int last = kPalCycleFirst + kPalCycleGroupSize - 1;
    // The back buffer is filled with the first entry of the cycling group. After one rotation in
    // direction 0 that entry holds the old colour of the last one.
    DDClear(dd, dd.BackBuffer, first);
    const uint32_t before = ComposeFrame(dd)[0];
    DDRotatePalette(dd.ShownPalette, first, last, 1, 0, dd.ShownPalette);
    const uint32_t after = ComposeFrame(dd)[0];
    // Only the 8-bit frame changes; at other depths the pixels already hold resolved colours.
    EXPECT_EQ(before == after, mode.bits != 8);
    if (mode.bits == 8) {
      EXPECT_EQ(after, ShownColor(dd, TestColor(last)));
    }
  }
}

TEST(Palette, FadePaletteBlendsTheRangeByLevel) {
  Palette in{};
  for (int i = 0; i < 256; ++i) in[i] = {10, 200, 30, 255};
  struct Case {
    int level;
    Rgb want;
  } cases[] = {{0, {255, 0, 100}}, {256, {10, 200, 30}}, {128, {132, 100, 65}}, {64, {193, 50, 82}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    Palette out{};
    // The range 3..250 is inclusive. Entries 2 and 251 stay zeroed, and the written entries get
    // flags 1 even though the input flags are 255.
    DDFadePalette(out, 3, 250, c.level, 255, 0, 100, in);
    EXPECT_EQ(EntryColor(out[3]), c.want);
    EXPECT_EQ(EntryColor(out[250]), c.want);
    EXPECT_EQ(out[3].flags, 1);
    EXPECT_EQ(out[2], PaletteEntry{});
    EXPECT_EQ(out[251], PaletteEntry{});
  }
}

}  // namespace
}  // namespace vh::draw::test
