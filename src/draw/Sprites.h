// Where each picture of the game lies in its sheet: character cells, defeat
// pictures, shots, items and their marks, blocks; and which slot a sprite is
// drawn from on each back end.
#pragma once

#include <optional>

#include "draw/DrawDevice.h"
#include "draw/Geometry.h"

namespace vh::draw::sprites {

inline constexpr int kCell = 32;
inline constexpr int kGraphicsPerSheet = 13;
inline constexpr int kLastGraphic = 51;

// A picture of a sheet: the slot and the top-left corner of the picture.
struct SpriteSource {
  int slot = 0;
  Point at;
};

// The slot actually drawn from: the accelerated kind draws every slot
// itself; the plain kind falls back to the system-memory copy (slot + 9) for
// an empty slot, and prefers that copy for scaled drawing.
int SpriteSlot(const DrawDevice& dd, int slot, bool scaled);

// Animation cell `cell` of a character graphic (1..51) facing left (0) or
// right (1); `alternate` selects the flying or block set, `invincible` the
// set of a character of 255 hit points. Nothing for graphics out of range.
std::optional<SpriteSource> CharacterSprite(int graphic, int facing, int cell, bool alternate,
                                            bool invincible);
// The standing picture the defeat animation bursts.
std::optional<SpriteSource> DeathSprite(int graphic, int facing, bool invincible, bool becomesBlock);
// A sword swing (32 x 24) or a shot (16 x 16) in the shot sheet.
Point ShotCell(bool projectile, int graphic, int cell, int facing);
// Cell 0 or 1 of an item graphic in the item sheet.
Point ItemCell(int graphic, int cell);
// The 16 x 16 mark of an item graphic, its first or second picture.
Point ItemMark(int graphic, int picture);
// A block graphic in the block sheet.
Point BlockCell(int graphic);

}  // namespace vh::draw::sprites
