/*
 * Draws runtime objects at given screen positions. Character sprites, shots and items read their
 * cell from the object's animation cursor and map it to a sprite sheet slot and cell through the
 * sprite helpers. A giantScale of 2 or more stretches the unscaled cell over the object's draw
 * size. Defeats draw the base-size picture split into four quarters that spread with the defeat
 * timer, and HP bars are stacked 2-pixel strips from the Accessory picture. Transparent or
 * out-of-range objects draw nothing.
 */
#include "game/view/ObjectDrawing.h"

#include "draw/BitmapList.h"
#include "draw/Blit.h"
#include "draw/Effects.h"
#include "draw/Sprites.h"
#include "objects/Character.h"
#include "objects/Trunc.h"

namespace vh::game::view {

using namespace draw::sprites;
namespace {

constexpr int kColorKey = 1;
// The distance the defeat quarters spread per frame of the defeat timer: 10 pixels for the player
// and 4 for other characters.
constexpr int kPlayerSpreadStep = 10;
constexpr int kEnemySpreadStep = 4;
constexpr int kBarWidth = 50;
constexpr int kBarHeight = 2;
// The y rows in the Accessory picture of the bar's frame, long, short, lost and gained strips.
constexpr int kBarFrameY = 64, kBarLongY = 80, kBarShortY = 96, kBarLostY = 112, kBarGainedY = 128;
// Remaining bars of 16 pixels or less use the short strip.
constexpr int kShortBar = 16;

bool Invincible(const objects::Character& c) { return c.def.hp == objects::kInvincibleHp; }
bool Scaled(int giantScale) { return giantScale >= 2; }

// Unscaled sprites copy their cell; scaled ones stretch the unscaled cell
// over the scaled sprite.
void DrawSprite(draw::DrawDevice& dd, draw::SurfaceDesc& dst, const objects::GameObject& o,
                objects::ScreenPos at, int slot, draw::Point from, bool scaled) {
  // SpriteSlot picks the sheet for the scaled or unscaled drawing.
  const draw::SurfaceDesc& src = dd.SurfaceTable[SpriteSlot(dd, slot, scaled)];
  if (!scaled) {
    draw::DDBlt(dd, dst, {at.left, at.top}, src, {from.x, from.y, o.drawWidth, o.drawHeight}, kColorKey);
    return;
  }
  // The cell is read at the base size and stretched to the object's current draw size.
  draw::DDBltEx(dd, dst, {at.left, at.top, o.drawWidth, o.drawHeight}, src,
                {from.x, from.y, o.baseDrawWidth, o.baseDrawHeight}, kColorKey);
}

void DrawCharacterSprite(draw::DrawDevice& dd, draw::SurfaceDesc& dst, const objects::Character& c,
                         objects::ScreenPos at, bool alternate) {
  // Characters that are transparent, now or always, are not drawn.
  if (c.transparentNow != 0 || c.alwaysTransparent != 0) return;
  const auto sprite = CharacterSprite(c.graphic, c.facing, c.anim.Cell(), alternate, Invincible(c));
  // The sprite helper returns nothing for a combination it has no cell for, and then nothing is
  // drawn.
  if (!sprite) return;
  DrawSprite(dd, dst, c, at, sprite->slot, sprite->at, Scaled(c.def.giantScale));
}

void BarStrip(draw::DrawDevice& dd, draw::SurfaceDesc& dst, draw::Point to, int stripY, int width) {
  if (width <= 0) return;
  draw::DDBlt(dd, dst, to, dd.SurfaceTable[draw::kBmpAccessory], {0, stripY, width, kBarHeight}, kColorKey);
}

}  // namespace

void DrawPlayer(draw::DrawDevice& dd, draw::SurfaceDesc& dst, const objects::Player& p,
                objects::ScreenPos at) {
  // Only graphic 1 while flying uses the alternate cells.
  DrawCharacterSprite(dd, dst, p, at, p.graphic == 1 && p.flying != 0);
}

void DrawEnemy(draw::DrawDevice& dd, draw::SurfaceDesc& dst, const objects::Enemy& e, objects::ScreenPos at) {
  // Enemies that become a block use the alternate cells.
  DrawCharacterSprite(dd, dst, e, at, e.def.becomesBlock == 1);
}

void DrawDeath(draw::DrawDevice& dd, draw::SurfaceDesc& dst, const objects::Character& c,
               objects::ScreenPos at, bool isPlayer) {
  // An always-transparent enemy shows no defeat; the player always does.
  if (!isPlayer && c.alwaysTransparent != 0) return;
  const auto sprite = DeathSprite(c.graphic, c.facing, Invincible(c), c.def.becomesBlock == 1);
  if (!sprite) return;
  const int step = isPlayer ? kPlayerSpreadStep : kEnemySpreadStep;
  // Timer values of 0 and 1 give no spread. At timer 3 the spread is 20 for the player and 8 for
  // an enemy.
  const int spread = (c.deathTimer > 0 ? c.deathTimer - 1 : 0) * step;
  // The base-size picture is centred on the drawn sprite. A sprite 64 wide with a base of 32 at
  // left 100 starts at 116.
  const draw::Point to{at.left + (c.drawWidth >> 1) - (c.baseDrawWidth >> 1),
                       at.top + (c.drawHeight >> 1) - (c.baseDrawHeight >> 1)};
  draw::DDBltSplit4(dd, dst, to, dd.SurfaceTable[SpriteSlot(dd, sprite->slot, false)],
                    {sprite->at.x, sprite->at.y, c.baseDrawWidth, c.baseDrawHeight}, spread, kColorKey);
}

void DrawHpBar(draw::DrawDevice& dd, draw::SurfaceDesc& dst, const objects::Character& c,
               objects::ScreenPos at) {
  // The 50-pixel bar is centred on the sprite, and its 2-pixel strips start 3 pixels above the
  // sprite's top.
  const draw::Point to{at.left + (c.drawWidth >> 1) - kBarWidth / 2, at.top - 3};
  const int length = c.hpBar.length;
  BarStrip(dd, dst, to, kBarFrameY, kBarWidth);
  // A length of 0 or less draws no remaining strip, because BarStrip skips widths of 0 or less.
  BarStrip(dd, dst, to, length > kShortBar ? kBarLongY : kBarShortY, length);
  const double d = c.hpBar.delta;
  // A loss lies just right of the remaining part. With length 30 and delta -5.7, a strip 5 pixels
  // wide is drawn at x + 30.
  if (d < 0) {
    BarStrip(dd, dst, {to.x + length, to.y}, kBarLostY, objects::Trunc(-d));
    return;
  }
  // A gain overdraws the last pixels of the remaining part. With length 30 and delta 4.2, a strip
  // 4 pixels wide is drawn at x + 26.
  const int gained = objects::Trunc(d);
  BarStrip(dd, dst, {to.x + length - gained, to.y}, kBarGainedY, gained);
}

void DrawShot(draw::DrawDevice& dd, draw::SurfaceDesc& dst, const objects::Shot& s, objects::ScreenPos at) {
  const int cell = s.anim.Cell();
  if (cell < 0) return;  // the swing's last frame: it is removed with it
  const draw::Point from = ShotCell(s.isProjectile != 0, s.graphic, cell, s.facing);
  DrawSprite(dd, dst, s, at, draw::kBmpShot, from, Scaled(s.shotDef.giantScale));
}

void DrawItem(draw::DrawDevice& dd, draw::SurfaceDesc& dst, const objects::Item& item,
              objects::ScreenPos at) {
  // Items marked transparent, or with a graphic outside 1 to kLastGraphic, are not drawn.
  if (item.itemDef.transparent == 1 || item.graphic <= 0 || item.graphic > kLastGraphic) return;
  const int cell = item.anim.Cell();
  // Only cell 1 selects the second picture; every other cell value shows the first.
  const draw::Point from = ItemCell(item.graphic, cell == 1 ? 1 : 0);
  draw::DDBlt(dd, dst, {at.left, at.top}, dd.SurfaceTable[SpriteSlot(dd, draw::kBmpItem, false)],
              {from.x, from.y, kCell, kCell}, kColorKey);
}

void DrawItemMark(draw::DrawDevice& dd, draw::SurfaceDesc& dst, int graphic, int picture,
                  objects::ScreenPos at, int width) {
  if (graphic <= 0 || graphic > kLastGraphic) return;
  const draw::Point from = ItemMark(graphic, picture);
  // The mark is 16 x 16, centred on the sprite and ending 3 pixels above its top.
  draw::DDBlt(dd, dst, {at.left + width / 2 - 8, at.top - 19},
              dd.SurfaceTable[SpriteSlot(dd, draw::kBmpItem, false)], {from.x, from.y, 16, 16}, kColorKey);
}

}  // namespace vh::game::view
