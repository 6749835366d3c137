/*
 * Locates each sprite in its sheet from a graphic number, and chooses the surface slot a sprite is
 * drawn from. Character, item and block graphics come in groups of kGraphicsPerSheet. graphic / 13
 * selects the sheet, or the column group in the shared item and block sheets, and graphic % 13
 * selects the row. Character sheets come in pairs, one for each facing.
 */
#include "draw/Sprites.h"

#include "draw/BitmapList.h"

namespace vh::draw::sprites {
namespace {

// This is the distance from a slot to its system-memory copy. SpriteSlot adds it to any slot it is
// given.
constexpr int kSystemCopyOffset = draw::kBmpCharacter1System - draw::kBmpCharacter1;
constexpr int kInvincibleOffset = 4 * kCell;
constexpr int kAlternateCells = 8;
constexpr int kShotCell = 16;

bool ValidGraphic(int graphic) { return graphic >= 0 && graphic <= kLastGraphic; }

int CharacterSheet(int graphic, int facing) {
  // Example: graphic 27 facing 1 gives kBmpCharacter1 + 2 * 2 + 1, and row 27 % 13 = 1, which is y
  // 32.
  return draw::kBmpCharacter1 + 2 * (graphic / kGraphicsPerSheet) + (facing == 1 ? 1 : 0);
}

}  // namespace

int SpriteSlot(const DrawDevice& dd, int slot, bool scaled) {
  // Any nonzero Direct3D value draws from the slot as given.
  if (dd.Direct3D != 0) return slot;
  const int copy = slot + kSystemCopyOffset;
  // A copy index past the slot table falls back to the slot itself.
  if (copy >= draw::kSlotCount) return slot;
  // Scaled drawing uses the copy only if it exists. Unscaled drawing uses the slot if it exists
  // and otherwise takes the copy, whether or not the copy exists.
  if (scaled) return dd.SurfaceTable[copy].Exists() ? copy : slot;
  return dd.SurfaceTable[slot].Exists() ? slot : copy;
}

std::optional<SpriteSource> CharacterSprite(int graphic, int facing, int cell, bool alternate,
                                            bool invincible) {
  if (!ValidGraphic(graphic) || cell < 0) return std::nullopt;
  // Example: cell 2, alternate and invincible gives (2 + 8) * 32 + 128 = 448.
  const int x = (cell + (alternate ? kAlternateCells : 0)) * kCell + (invincible ? kInvincibleOffset : 0);
  return SpriteSource{CharacterSheet(graphic, facing), {x, (graphic % kGraphicsPerSheet) * kCell}};
}

std::optional<SpriteSource> DeathSprite(int graphic, int facing, bool invincible, bool becomesBlock) {
  if (!ValidGraphic(graphic)) return std::nullopt;
  const int x = (invincible ? kInvincibleOffset : 0) + (becomesBlock ? kAlternateCells * kCell : 0);
  return SpriteSource{CharacterSheet(graphic, facing), {x, (graphic % kGraphicsPerSheet) * kCell}};
}

Point ShotCell(bool projectile, int graphic, int cell, int facing) {
  // Swing cells are 32 pixels wide, in rows 24 apart by facing. Shot cells are 16 pixels, two per
  // facing, in row graphic + 3.
  if (!projectile) return {cell * kCell, facing * 24};
  return {(cell + facing * 2) * kShotCell, (graphic + 3) * kShotCell};
}

Point ItemCell(int graphic, int cell) {
  return {(cell + (graphic / kGraphicsPerSheet) * 2) * kCell, (graphic % kGraphicsPerSheet) * kCell};
}

Point ItemMark(int graphic, int picture) {
  // Marks start at 32-pixel column graphic / 13 + 8 and are offset 16 per picture. Their rows are
  // 16 pixels tall.
  return {(graphic / kGraphicsPerSheet + 8) * kCell + picture * 16, (graphic % kGraphicsPerSheet) * 16};
}

Point BlockCell(int graphic) {
  return {(graphic / kGraphicsPerSheet) * kCell, (graphic % kGraphicsPerSheet) * kCell};
}

}  // namespace vh::draw::sprites
