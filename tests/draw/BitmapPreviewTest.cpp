/*
 * Loads a picture by its path from a temporary folder outside the data folder. The test then
 * checks what PreviewSurface returns at each display depth, with and without a colour key, and
 * that a truncated file is refused. Pixels are addressed in the preview as y * 20 + x on a
 * 20-pixel-wide picture.
 */
#include <gtest/gtest.h>

#include "DrawTestSupport.h"
#include "platform/TextEncoding.h"

namespace vh::draw::test {
namespace {

// A picture on disk outside the data folder, loaded by its path at every
// depth: colours as the game shows them, transparent pixels as a checkerboard.
TEST(BitmapPreview, ShowsColoursAndTheTransmitColourAsCheckerboard) {
  for (const Mode& mode : kAllModes) {
    for (const int colorKey : {0, 1}) {
      SCOPED_TRACE(std::string(mode.name) + " key " + std::to_string(colorKey));
      TestDevice t(mode);
      ASSERT_TRUE(t.ready);
      TempDataFolder elsewhere;
      // The non-ASCII file name checks that the path goes through the text encoding. The surface
      // keeps the name as the Shift-JIS form of the UTF-8 path.
      const std::filesystem::path file = elsewhere.root() / "ピクチャ.bmp";
      // The picture is 20×12, so 240 preview pixels. Colour 0 fills the block x >= 10, y < 8, and
      // colour 70 fills everything else.
      WriteFile(file, PalettePicture(20, 12, [](int x, int y) { return x >= 10 && y < 8 ? 0u : 70u; }));
      SurfaceDesc surface;
      ASSERT_EQ(CreateSurfaceFromPath(*t.dd, surface, file, colorKey, 0, 0), kCreateOk);
      EXPECT_EQ(surface.szFileName, platform::Utf8ToShiftJis(file.string()));
      const std::vector<uint32_t> preview = PreviewSurface(*t.dd, surface);
      ASSERT_EQ(preview.size(), 240u);
      EXPECT_EQ(preview[0], ShownPalNum(*t.dd, 70));
      const uint32_t key = ShownPalNum(*t.dd, 0);
      // With a key, transmit pixels are shown as checkerboard shades. Without one, they keep the
      // colour that palette number 0 is shown as.
      EXPECT_EQ(preview[10], colorKey ? kCheckerDark : key);        // (10, 0)
      EXPECT_EQ(preview[16], colorKey ? kCheckerLight : key);       // (16, 0)
      EXPECT_EQ(preview[7 * 20 + 17], colorKey ? kCheckerLight : key);  // (17, 7)
      // Pixel (17, 8) is just below the block, so it is colour 70 again.
      EXPECT_EQ(preview[8 * 20 + 17], ShownPalNum(*t.dd, 70));
    }
  }
}

TEST(BitmapPreview, DamagedFileOnDiskIsRefused) {
  TestDevice t(kPlain16);
  ASSERT_TRUE(t.ready);
  TempDataFolder elsewhere;
  const std::filesystem::path file = elsewhere.root() / "cut.bmp";
  std::vector<uint8_t> bytes = PalettePicture(20, 12, [](int, int) { return 1u; });
  // Halving the byte count cuts off part of the pixel data, and the load must fail.
  bytes.resize(bytes.size() / 2);
  WriteFile(file, bytes);
  SurfaceDesc surface;
  EXPECT_EQ(CreateSurfaceFromPath(*t.dd, surface, file, 1, 0, 0), kCreateLoadImageErr);
  // A failed load leaves no surface behind.
  EXPECT_FALSE(surface.Exists());
}

}  // namespace
}  // namespace vh::draw::test
