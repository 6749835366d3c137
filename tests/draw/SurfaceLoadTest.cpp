/*
 * Tests how DDCreateSurfaceFromBitmapList turns BMP files into surfaces, and how DDCreateSurface
 * and DDReleaseSurface behave, mostly in every drawing mode. Each test writes a generated picture
 * under a slot's file name and loads it by slot. It then checks pixels: at 8 bits they hold
 * palette numbers, elsewhere the raw colour RawColor gives. The cases cover foreign colour tables,
 * true-colour input, RLE compression, mirror variants, damaged files, size limits and reloading.
 */
#include <gtest/gtest.h>

#include "DrawTestSupport.h"

namespace vh::draw::test {
namespace {

// The index depends on both x and y, so swapped or shifted rows and columns show up.
uint32_t SheetIndex(int x, int y) { return static_cast<uint32_t>((x * 7 + y * 3) % 256); }

TEST(SurfaceLoad, PalettePictureKeepsItsColoursAtEveryDepth) {
  for (const Mode& mode : kAllModes) {
    SCOPED_TRACE(mode.name);
    TestDevice t(mode);
    ASSERT_TRUE(t.ready);
    t.data.Write("Block.bmp", PalettePicture(37, 5, SheetIndex));
    ASSERT_TRUE(DDCreateSurfaceFromBitmapList(*t.dd, {kBmpBlock}));
    const SurfaceDesc& s = t.dd->SurfaceTable[kBmpBlock];
    ASSERT_EQ(s.width, 37);
    ASSERT_EQ(s.height, 5);
    EXPECT_EQ(s.bytesPerPixel, mode.bits / 8);
    EXPECT_EQ(s.colorKey, 1);
    EXPECT_EQ(s.szFileName, "bmp\\Block.bmp");
    for (int y = 0; y < 5; ++y)
      for (int x = 0; x < 37; ++x) {
        const uint32_t index = SheetIndex(x, y);
        // At 8 bits the surface keeps the index; other depths store the mode's raw form of the
        // palette colour.
        const uint32_t want = mode.bits == 8 ? index : RawColor(*t.dd, TestColor(int(index)));
        ASSERT_EQ(PixelAt(s, x, y), want) << x << "," << y;
      }
  }
}

TEST(SurfaceLoad, EightBitSurfacesMapOtherColoursToThePalette) {
  TestDevice t(kPlain8);
  ASSERT_TRUE(t.ready);
  // A picture with its own colour table (the palette reversed) and a
  // true-colour picture with one exact and one nearly exact palette colour.
  BmpLayout reversed;
  reversed.width = 3;
  // Index 10 + x in this file is TestColor(245 - x), which the 8-bit surface stores as palette
  // number 245 - x. For example, x = 2 gives 243.
  for (int i = 0; i < 256; ++i) reversed.colorTable.push_back(TestColor(255 - i));
  reversed.pixel = [](int x, int) { return static_cast<uint32_t>(10 + x); };
  t.data.Write("Block.bmp", BuildBmp(reversed));
  BmpLayout rgb;
  rgb.width = 2;
  rgb.bitCount = 24;
  rgb.pixel = [](int x, int) {
    const Rgb c = TestColor(100);
    // The second pixel is off by one in each channel, and it is expected to map to the same
    // palette number 100.
    return x == 0 ? PackXrgb(c.red, c.green, c.blue) : PackXrgb(c.red + 1, c.green + 1, c.blue + 1);
  };
  t.data.Write("Shot.bmp", BuildBmp(rgb));
  ASSERT_TRUE(DDCreateSurfaceFromBitmapList(*t.dd, {kBmpBlock, kBmpShot}));
  for (int x = 0; x < 3; ++x) EXPECT_EQ(PixelAt(t.dd->SurfaceTable[kBmpBlock], x, 0), uint32_t(245 - x));
  EXPECT_EQ(PixelAt(t.dd->SurfaceTable[kBmpShot], 0, 0), 100u);
  EXPECT_EQ(PixelAt(t.dd->SurfaceTable[kBmpShot], 1, 0), 100u);
}

// Rows top-down of a 6 x 3 picture and the same picture run-length encoded
// (bottom row first): a run, an absolute run, a run, a delta and a run.
uint32_t CompressedIndex(int x, int y) {
  const uint32_t rows[3][6] = {{3, 3, 0, 0, 4, 4}, {1, 2, 3, 4, 5, 6}, {9, 9, 9, 9, 9, 9}};
  return rows[y][x];
}

TEST(SurfaceLoad, CompressedPicturesLoadLikeTheirPlainTwins) {
  // In the RLE8 stream, 6,9 is a run of six 9s for the bottom row and 0,0 ends a line. Next, 0,6
  // is an absolute run of 1..6, then the top row has a run of two 3s, a delta 0,2,2,0 skipping two
  // pixels, a run of two 4s, and 0,1 ending the picture. The skipped pixels must read as index 0,
  // matching {3, 3, 0, 0, 4, 4}.
  struct Case {
    const char* name;
    uint32_t compression;
    int bitCount;
    std::vector<uint8_t> stream;
  } cases[] = {
      {"rle8", 1, 8, {6, 9, 0, 0, 0, 6, 1, 2, 3, 4, 5, 6, 0, 0, 2, 3, 0, 2, 2, 0, 2, 4, 0, 1}},
      {"rle4", 2, 4, {6, 0x99, 0, 0, 0, 6, 0x12, 0x34, 0x56, 0, 0, 0, 2, 0x33, 0, 2, 2, 0, 2, 0x44, 0, 1}},
  };
  for (const Mode& mode : kAllModes) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(mode.name) + " " + c.name);
      TestDevice t(mode);
      ASSERT_TRUE(t.ready);
      BmpLayout packed;
      packed.width = 6;
      packed.height = 3;
      packed.bitCount = c.bitCount;
      packed.compression = c.compression;
      packed.colorTable = TestPaletteTable();
      // The table is trimmed to 1 << bitCount entries: 16 for RLE4, 256 for RLE8.
      packed.colorTable.resize(size_t{1} << c.bitCount);
      packed.rle = c.stream;
      t.data.Write("Block.bmp", BuildBmp(packed));
      // The plain twin is loaded into another slot, so each pixel is checked against a real load
      // rather than a computed value.
      t.data.Write("Item.bmp", PalettePicture(6, 3, CompressedIndex));
      ASSERT_TRUE(DDCreateSurfaceFromBitmapList(*t.dd, {kBmpBlock, kBmpItem}));
      const SurfaceDesc& loaded = t.dd->SurfaceTable[kBmpBlock];
      ASSERT_EQ(loaded.width, 6);
      ASSERT_EQ(loaded.height, 3);
      for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 6; ++x)
          ASSERT_EQ(PixelAt(loaded, x, y), PixelAt(t.dd->SurfaceTable[kBmpItem], x, y)) << x << "," << y;
    }
  }
}

TEST(SurfaceLoad, UnusablePictureShowsTheLoadMessageAndStops) {
  struct Case {
    const char* name;
    std::vector<uint8_t> titleBytes;  // empty = no file
  };
  BmpLayout damaged;
  damaged.width = 4;
  damaged.compression = 1;
  damaged.colorTable = TestPaletteTable();
  // Four columns, but the run of 5 needs one more.
  damaged.rle = {5, 1, 0, 1};  // a run one pixel past the right edge
  const std::vector<uint8_t> rle = BuildBmp(damaged);
  std::vector<uint8_t> cut = PalettePicture(4, 4, [](int, int) { return 1u; });
  // Dropping the last three bytes cuts the pixel data short.
  cut.resize(cut.size() - 3);
  const Case cases[] = {{"missing", {}}, {"damaged_rle", rle}, {"truncated", cut}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TestDevice t(kPlain32);
    ASSERT_TRUE(t.ready);
    t.data.Write("Window.bmp", PalettePicture(4, 4, [](int, int) { return 3u; }));
    if (!c.titleBytes.empty()) t.data.Write("Title.bmp", c.titleBytes);
    // Loading stops at the failing Title: Window, listed before it, stays loaded, and Accessory
    // after it is never made.
    EXPECT_FALSE(DDCreateSurfaceFromBitmapList(*t.dd, {kBmpWindow, kBmpTitle, kBmpAccessory}));
    ASSERT_EQ(t.diag.errorBoxes.size(), 1u);
    // The exact message text is part of the contract.
    EXPECT_EQ(t.diag.errorBoxes[0], "bmp\\Title.bmp の読み込みに失敗！");
    EXPECT_TRUE(t.dd->SurfaceTable[kBmpWindow].Exists());
    EXPECT_FALSE(t.dd->SurfaceTable[kBmpTitle].Exists());
    EXPECT_FALSE(t.dd->SurfaceTable[kBmpAccessory].Exists());
  }
}

TEST(SurfaceLoad, MirrorVariantsAreMirroredCellByCell) {
  for (const Mode& mode : kAllModes) {
    SCOPED_TRACE(mode.name);
    TestDevice t(mode);
    ASSERT_TRUE(t.ready);
    // Three cells and a 10-pixel remainder: the remainder mirrors within itself.
    t.data.Write("Character1.bmp", PalettePicture(106, 40, SheetIndex));
    ASSERT_TRUE(DDCreateSurfaceFromBitmapList(
        *t.dd, {kBmpCharacter1, kBmpCharacter1Mirror, kBmpCharacter1System, kBmpCharacter1MirrorSystem}));
    const auto& table = t.dd->SurfaceTable;
    const SurfaceDesc& plain = table[kBmpCharacter1];
    const SurfaceDesc& mirror = table[kBmpCharacter1Mirror];
    EXPECT_EQ(mirror.mirrorCellWidth, 32);
    EXPECT_EQ(mirror.baseSlot, kBmpCharacter1);
    for (int y = 0; y < 40; ++y)
      for (int x = 0; x < 106; ++x) {
        // For x = 100 the cell starts at 96 and ends at 106, so x maps to 96 + (105 - 100) = 101.
        // For x = 5 it maps to 26.
        const int cell = x / 32 * 32;
        const int cellEnd = std::min(cell + 32, 106);
        const int mirrored = cell + (cellEnd - 1 - x);
        ASSERT_EQ(PixelAt(mirror, x, y), PixelAt(plain, mirrored, y)) << x << "," << y;
        // Both system slots are pixel-for-pixel copies of their plain and mirror counterparts.
        ASSERT_EQ(PixelAt(table[kBmpCharacter1MirrorSystem], x, y), PixelAt(mirror, x, y));
        ASSERT_EQ(PixelAt(table[kBmpCharacter1System], x, y), PixelAt(plain, x, y));
      }
  }
}

TEST(SurfaceLoad, EmptySurfacesAndLimits) {
  for (const Mode& mode : kAllModes) {
    SCOPED_TRACE(mode.name);
    TestDevice t(mode);
    ASSERT_TRUE(t.ready);
    DrawDevice& dd = *t.dd;
    ASSERT_TRUE(DDCreateSurfaceFromBitmapList(dd, {kBmpWork1}));  // listed as 0 x 0
    EXPECT_TRUE(dd.SurfaceTable[kBmpWork1].Exists());
    // An empty listed surface gets the file name "E".
    EXPECT_EQ(dd.SurfaceTable[kBmpWork1].szFileName, "E");
    // A new empty surface shows palette number 0: the transmit colour with
    // the accelerated kind, entry 0 with the plain kind.
    ASSERT_TRUE(DDCreateSurface(dd, dd.SurfaceTable[kBmpWork2], 3, 2, 1, 0, 2, 0));
    const PaletteEntry& e0 = dd.TruePalette[kPalTransmit];
    const auto& tr = dd.transmit.rgbTransmit;
    const uint32_t want = mode.bits == 8 ? uint32_t{kPalTransmit}
                          : mode.direct3D ? RawColor(dd, {tr.rgbtRed, tr.rgbtGreen, tr.rgbtBlue})
                                          : RawColor(dd, {e0.red, e0.green, e0.blue});
    EXPECT_EQ(PixelAt(dd.SurfaceTable[kBmpWork2], 2, 1), want);
    // Width kMaxSurfaceSide + 1, 8192 x 8192 and a negative width are all refused, and the slot
    // stays empty.
    EXPECT_FALSE(DDCreateSurface(dd, dd.SurfaceTable[kBmpWork2], kMaxSurfaceSide + 1, 1, 1, 0, 2, 0));
    EXPECT_FALSE(DDCreateSurface(dd, dd.SurfaceTable[kBmpWork2], 8192, 8192, 1, 0, 2, 0));
    EXPECT_FALSE(DDCreateSurface(dd, dd.SurfaceTable[kBmpWork2], -1, 5, 1, 0, 2, 0));
    EXPECT_FALSE(dd.SurfaceTable[kBmpWork2].Exists());
  }
}

TEST(SurfaceLoad, LoadingAgainReplacesAndReleaseEmpties) {
  TestDevice t(kPlain16);
  ASSERT_TRUE(t.ready);
  t.data.Write("Item.bmp", PalettePicture(8, 8, [](int, int) { return 5u; }));
  ASSERT_TRUE(DDCreateSurfaceFromBitmapList(*t.dd, {kBmpItem}));
  t.data.Write("Item.bmp", PalettePicture(4, 2, [](int, int) { return 6u; }));
  // The second load replaces the 8 x 8 surface with the new 4 x 2 picture.
  ASSERT_TRUE(DDCreateSurfaceFromBitmapList(*t.dd, {kBmpItem}));
  SurfaceDesc& s = t.dd->SurfaceTable[kBmpItem];
  EXPECT_EQ(s.width, 4);
  EXPECT_EQ(PixelAt(s, 3, 1), RawColor(*t.dd, TestColor(6)));
  // Release both empties the slot and frees its pixel storage.
  DDReleaseSurface(s);
  EXPECT_FALSE(s.Exists());
  EXPECT_TRUE(s.pixels.empty());
  // kSlotCount is past the last slot, so the list fails.
  EXPECT_FALSE(DDCreateSurfaceFromBitmapList(*t.dd, {kSlotCount}));
}

}  // namespace
}  // namespace vh::draw::test
