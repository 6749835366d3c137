// Where characters, shots, items and blocks are cut from their sheets, and
// the slot each back end draws from.
#include <gtest/gtest.h>

#include "ViewDevice.h"
#include "draw/Sprites.h"

namespace vh::game::view {
namespace {

using namespace draw::sprites;

TEST(Sprites, CharacterCellsBySheetFacingSetAndInvincibility) {
  struct Case {
    int graphic, facing, cell;
    bool alternate, invincible;
    int slot, x, y;
  };
  // Facing 1 picks the mirrored sheet. Graphics 1 and 12 come from sheet 1, 13 and 14 from sheet 2
  // and 51 from sheet 4. Cells are 32 pixels apart, so cell 3 of the invincible set lies at 128 +
  // 3 * 32 = 224.
  const Case cases[] = {
      {14, 1, 0, false, true, draw::kBmpCharacter2Mirror, 128, 32},  // invincible, second sheet, right
      {14, 1, 3, false, true, draw::kBmpCharacter2Mirror, 224, 32},
      {1, 0, 1, true, false, draw::kBmpCharacter1, 288, 32},  // the flying player's set
      {1, 1, 1, false, false, draw::kBmpCharacter1Mirror, 32, 32},
      {12, 0, 2, true, true, draw::kBmpCharacter1, 448, 384},  // alternate invincible set
      {13, 0, 0, false, false, draw::kBmpCharacter2, 0, 0},
      {51, 1, 0, false, false, draw::kBmpCharacter4Mirror, 0, 384},
  };
  for (const Case& c : cases) {
    const auto s = CharacterSprite(c.graphic, c.facing, c.cell, c.alternate, c.invincible);
    ASSERT_TRUE(s.has_value()) << c.graphic;
    EXPECT_EQ(s->slot, c.slot) << c.graphic << "/" << c.cell;
    EXPECT_EQ(s->at.x, c.x) << c.graphic << "/" << c.cell;
    EXPECT_EQ(s->at.y, c.y) << c.graphic << "/" << c.cell;
  }
  // Graphic 52 past the last, a negative graphic and a negative cell all give no sprite.
  EXPECT_FALSE(CharacterSprite(52, 0, 0, false, false).has_value());
  EXPECT_FALSE(CharacterSprite(-1, 0, 0, false, false).has_value());
  EXPECT_FALSE(CharacterSprite(3, 0, -4, false, false).has_value());
}

TEST(Sprites, DefeatPictureIsTheStandingCellOfItsSet) {
  // The two flags choose sets whose standing cells lie at 128, 256 and 384 across the sheet.
  EXPECT_EQ(DeathSprite(14, 1, true, false)->at.x, 128);
  EXPECT_EQ(DeathSprite(14, 1, false, true)->at.x, 256);
  EXPECT_EQ(DeathSprite(14, 1, true, true)->at.x, 384);
  EXPECT_EQ(DeathSprite(14, 0, false, false)->slot, draw::kBmpCharacter2);
}

TEST(Sprites, ShotItemAndBlockCells) {
  struct Case {
    draw::Point got, want;
  };
  // The cell functions run while the table is built, so the loop only compares results.
  const Case cases[] = {
      {ShotCell(false, 0, 2, 1), {64, 24}},  // swing facing right, third cell
      {ShotCell(true, 0, 0, 0), {0, 48}},    // first shot row from y 48
      {ShotCell(true, 5, 1, 1), {48, 128}},  // cells 2 and 3 face right
      {ItemCell(3, 1), {32, 96}},
      {ItemCell(14, 0), {64, 32}},
      {ItemMark(14, 1), {304, 16}},
      {BlockCell(1), {0, 32}},
      {BlockCell(27), {64, 32}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.got.x, c.want.x);
    EXPECT_EQ(c.got.y, c.want.y);
  }
}

TEST(Sprites, PlainKindFallsBackToSystemCopiesAndPrefersThemForScaling) {
  // ViewDevice's second argument picks the kind: accel passes 1, plain passes 0.
  test::ViewDevice accel(32, 1), plain(32, 0);
  ASSERT_TRUE(accel.ready && plain.ready);
  EXPECT_EQ(SpriteSlot(*accel.dd, draw::kBmpCharacter1, true), draw::kBmpCharacter1);
  // Only the video-memory sheets are loaded: unscaled and scaled use them.
  EXPECT_EQ(SpriteSlot(*plain.dd, draw::kBmpCharacter1, false), draw::kBmpCharacter1);
  EXPECT_EQ(SpriteSlot(*plain.dd, draw::kBmpCharacter1, true), draw::kBmpCharacter1);
  // Once the system copy of the sheet is loaded, the plain kind takes it for scaled drawing.
  ASSERT_TRUE(draw::DDCreateSurfaceFromBitmapList(*plain.dd, {draw::kBmpCharacter1System}));
  EXPECT_EQ(SpriteSlot(*plain.dd, draw::kBmpCharacter1, true), draw::kBmpCharacter1System);
  // With the video sheet of shots released, even unscaled drawing is given the system slot.
  draw::DDReleaseSurface(plain.dd->SurfaceTable[draw::kBmpShot]);
  EXPECT_EQ(SpriteSlot(*plain.dd, draw::kBmpShot, false), draw::kBmpShotSystem);
}

}  // namespace
}  // namespace vh::game::view
