// The editor's icons on the generated accessory sheet: where the shared
// header puts them, and that each one is a distinct, keyed picture ringed in
// black, so it reads on a grey button and never bleeds into its neighbours.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "draw/BmpReader.h"
#include "draw/EditorIcons.h"
#include "draw/PaletteNumbers.h"
#include "platform/PathMapping.h"

namespace vh {
namespace {

using draw::EditorIcon;

TEST(EditorIcons, RectanglesRunEightToARowBelowTheInterfacePieces) {
  struct Case {
    EditorIcon icon;
    int x, y;
  };
  const Case cases[] = {
      {EditorIcon::ArrowLeft, 0, 144},   {EditorIcon::DoubleArrowDown, 112, 144},
      {EditorIcon::Menu, 0, 160},        {EditorIcon::Wrench, 16, 176},
      {EditorIcon::ItemLayer, 64, 192},  {EditorIcon::PageNext, 96, 192},
  };
  for (const Case& c : cases) {
    const draw::Rect r = draw::EditorIconRect(c.icon);
    EXPECT_EQ(r.x, c.x) << static_cast<int>(c.icon);
    EXPECT_EQ(r.y, c.y) << static_cast<int>(c.icon);
    EXPECT_EQ(r.w, 16);
    EXPECT_EQ(r.h, 16);
  }
  EXPECT_EQ(draw::kEditorIconCount, 31);
  EXPECT_EQ(draw::kEditorIconBottom, 208);
}

class GeneratedSheet : public ::testing::Test {
 protected:
  void SetUp() override {
    const draw::BmpResult bmp = draw::LoadBmpFile(platform::MapPath(VH_GAME_DIR, "bmp\\Accessory.bmp"));
    ASSERT_TRUE(bmp.ok) << bmp.error;
    sheet = bmp.image;
  }

  // Outside the icon's own cell counts as the key colour, so a drawn pixel
  // on the cell's border needs its outline too.
  int At(const draw::Rect& cell, int x, int y) const {
    if (x < 0 || y < 0 || x >= cell.w || y >= cell.h) return draw::kPalTransmit;
    return sheet.indices[static_cast<size_t>(cell.y + y) * sheet.width + cell.x + x];
  }

  draw::BmpImage sheet;
};

TEST_F(GeneratedSheet, EndsBelowTheLastIcon) {
  EXPECT_EQ(sheet.width, 128);
  EXPECT_EQ(sheet.height, draw::kEditorIconBottom);
}

TEST_F(GeneratedSheet, EveryIconIsColouredKeyedAndRingedInBlack) {
  for (int i = 0; i < draw::kEditorIconCount; ++i) {
    const draw::Rect cell = draw::EditorIconRect(static_cast<EditorIcon>(i));
    int keyed = 0, coloured = 0;
    for (int y = 0; y < cell.h; ++y) {
      for (int x = 0; x < cell.w; ++x) {
        const int c = At(cell, x, y);
        if (c == draw::kPalTransmit) {
          ++keyed;
          continue;
        }
        if (c == draw::kPalBlack) continue;
        ++coloured;
        const bool touchesKey = At(cell, x - 1, y) == draw::kPalTransmit || At(cell, x + 1, y) == draw::kPalTransmit ||
                                At(cell, x, y - 1) == draw::kPalTransmit || At(cell, x, y + 1) == draw::kPalTransmit;
        EXPECT_FALSE(touchesKey) << "icon " << i << " at " << x << "," << y;
      }
    }
    EXPECT_GT(keyed, 0) << "icon " << i;
    EXPECT_GT(coloured, 16) << "icon " << i;
  }
}

TEST_F(GeneratedSheet, NoTwoIconsAreAlike) {
  std::set<std::vector<int>> seen;
  for (int i = 0; i < draw::kEditorIconCount; ++i) {
    const draw::Rect cell = draw::EditorIconRect(static_cast<EditorIcon>(i));
    std::vector<int> pixels;
    for (int y = 0; y < cell.h; ++y)
      for (int x = 0; x < cell.w; ++x) pixels.push_back(At(cell, x, y));
    EXPECT_TRUE(seen.insert(pixels).second) << "icon " << i;
  }
}

}  // namespace
}  // namespace vh
